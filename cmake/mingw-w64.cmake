# What the two Windows cross builds share: Debian's mingw-w64 for the
# processor the toolchain file names (POSIX-thread variant, so that
# std::thread and std::mutex work).
set(CMAKE_SYSTEM_NAME Windows)
set(orvane_mingw ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32)
set(CMAKE_C_COMPILER ${orvane_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${orvane_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${orvane_mingw}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${orvane_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
