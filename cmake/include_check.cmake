# A file that lacks an #include of its own still compiles wherever something
# before it supplies what it needs: a precompiled header, an earlier file of
# its unity batch, or the file that includes it. ORVANE_INCLUDE_CHECK=ON
# takes each of these away once, in one folder per system (test.sh turns it
# on in build-32/, whose layers compile without their precompiled header,
# and in build-win32/):
# - the sources of this system (*_windows.cpp, *_posix.cpp) are compiled
#   without the layers' precompiled header (see cmake/layers.cmake);
# - every header of src/ and tests/ is compiled alone, without a
#   precompiled header, unless a source compiled without one includes it
#   first, which checks it as well; in a Windows build only the headers
#   whose text differs there (*_windows.h, or naming _WIN32), the Linux
#   folder checking the others;
# - every test file of a unity batch is compiled alone too, with the test
#   programs' precompiled header, as it was before the batches.
# The checks generate no code (-fsyntax-only): they cost what parsing the
# files costs.
option(ORVANE_INCLUDE_CHECK "Compile every header and every test file alone, and this system's sources without the precompiled header, to show a missing #include" OFF)

# A target whose objects only check: -fsyntax-only, and a launcher that
# leaves the empty object ninja waits for.
function(orvane_syntax_only target)
  target_compile_options(${target} PRIVATE -fsyntax-only)
  set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/syntax-only.sh)
endfunction()

# The headers that a source compiled without a precompiled header includes
# first, before any other line for the preprocessor: that compile checks
# them alone already (about half of the headers of src/). Read when the
# folder is configured.
function(orvane_headers_included_first out)
  get_property(sources GLOBAL PROPERTY ORVANE_SOURCES_WITHOUT_PCH)
  set(headers "")
  foreach(source IN LISTS sources)
    file(STRINGS ${source} first_directive REGEX "^[ \t]*#" LIMIT_COUNT 1)
    if(first_directive MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      list(APPEND headers ${PROJECT_SOURCE_DIR}/src/${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# Every other header alone: a source per header, written into the build
# folder, that includes it and nothing else. The arguments are the compile
# definitions a test program gives its files.
function(orvane_check_headers)
  if(NOT ORVANE_INCLUDE_CHECK)
    return()
  endif()
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/tests/*.h)
  list(FILTER headers EXCLUDE REGEX "_${ORVANE_OTHER_SYSTEM}\\.h$")
  orvane_headers_included_first(checked_already)
  set(wrappers "")
  foreach(header IN LISTS headers)
    if(header IN_LIST checked_already)
      continue()
    endif()
    if(WIN32 AND NOT header MATCHES "_windows\\.h$")
      file(STRINGS ${header} names_windows REGEX "_WIN32" LIMIT_COUNT 1)
      if(NOT names_windows)
        continue()
      endif()
    endif()
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${header})
    set(wrapper ${CMAKE_BINARY_DIR}/include_check/${name}.cpp)
    file(CONFIGURE OUTPUT ${wrapper} CONTENT "#include \"${header}\"\n")
    list(APPEND wrappers ${wrapper})
  endforeach()
  if(NOT wrappers)
    return()
  endif()
  add_library(orvane_header_check OBJECT ${wrappers})
  target_include_directories(orvane_header_check PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(orvane_header_check PRIVATE ${ARGN})
  target_link_libraries(orvane_header_check PRIVATE GTest::gtest Boost::headers)
  orvane_warnings(orvane_header_check)
  orvane_syntax_only(orvane_header_check)
endfunction()

# The test files of `target` that a unity batch compiles, each alone, with
# the target's flags, folders and definitions (also those it is given
# later). Left out: the batch's first file, which nothing precedes; a file
# the target compiles alone already; the sources of src/ it takes, which the
# layers compile.
function(orvane_check_test_files target)
  if(NOT ORVANE_INCLUDE_CHECK OR NOT ORVANE_UNITY_TESTS)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(batched "")
  foreach(source IN LISTS sources)
    get_filename_component(source ${source} ABSOLUTE)
    get_source_file_property(alone ${source} SKIP_UNITY_BUILD_INCLUSION)
    if(source MATCHES "\\.cpp$" AND NOT alone)
      list(APPEND batched ${source})
    endif()
  endforeach()
  list(POP_FRONT batched)
  list(FILTER batched INCLUDE REGEX "^${PROJECT_SOURCE_DIR}/tests/")
  if(NOT batched)
    return()
  endif()
  add_library(${target}_alone OBJECT ${batched})
  target_compile_options(${target}_alone PRIVATE $<TARGET_PROPERTY:${target},COMPILE_OPTIONS>)
  target_compile_definitions(${target}_alone PRIVATE $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
  target_include_directories(${target}_alone PRIVATE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
  target_link_libraries(${target}_alone PRIVATE GTest::gtest Boost::headers)
  target_precompile_headers(${target}_alone REUSE_FROM orvane_test_pch)
  orvane_syntax_only(${target}_alone)
endfunction()
