# A small tmpfs on FOLDER for the Windows writer's tests on a full disk (the
# ctest fixture full_volume, see tests/CMakeLists.txt):
#   cmake -DFOLDER=<folder> -DACTION=mount -P full-volume.cmake
#   cmake -DFOLDER=<folder> -DACTION=unmount -P full-volume.cmake
# Only root may mount: elsewhere FOLDER stays a plain folder, which the tests
# tell from a small volume and are skipped for. A volume that a run cut
# short left there goes before the new one is mounted.
if(NOT FOLDER OR NOT ACTION MATCHES "^(mount|unmount)$")
  message(FATAL_ERROR "usage: cmake -DFOLDER=<folder> -DACTION=mount|unmount -P full-volume.cmake")
endif()
execute_process(COMMAND umount --lazy ${FOLDER} OUTPUT_QUIET ERROR_QUIET)
if(ACTION STREQUAL "mount")
  file(MAKE_DIRECTORY ${FOLDER})
  execute_process(COMMAND mount -t tmpfs -o size=1m,mode=0755 tmpfs ${FOLDER}
                  RESULT_VARIABLE mounted ERROR_VARIABLE why OUTPUT_QUIET)
  if(NOT mounted EQUAL 0)
    message(STATUS "No full volume on ${FOLDER}: ${why}")
  endif()
endif()
