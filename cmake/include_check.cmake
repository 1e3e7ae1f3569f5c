# A file that lacks an #include of its own still compiles wherever something
# before it supplies what it needs: a precompiled header, an earlier file of
# its unity batch, or the file that includes it. ORVANE_INCLUDE_CHECK=ON
# adds the target include_check, which takes each of these away once:
# - every source of the layers is compiled alone, without the precompiled
#   header;
# - every header of src/ and tests/ is compiled alone, unless a source
#   checked above includes it first, which checks it as well;
# - every test file of a unity batch is compiled alone, with the test
#   programs' precompiled header, as it was before the batches.
# In a Windows build, only the files whose text differs there: *_windows.*
# and the headers that name _WIN32; a Linux folder checks the others
# (test.sh builds include_check in build-32/ and build-win32/).
# The checks generate no code (-fsyntax-only), so they cost what parsing
# the files costs, and no other target needs them: test.sh compiles them
# last, while the tests of the last folders run.
option(ORVANE_INCLUDE_CHECK "Add the target include_check, which compiles every source, header and test file alone to show a missing #include" OFF)
if(ORVANE_INCLUDE_CHECK)
  add_custom_target(include_check)
endif()

# A target of include_check whose objects only check: -fsyntax-only, and a
# launcher that leaves the empty object ninja waits for.
function(orvane_syntax_only target)
  set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/syntax-only.sh)
  target_compile_options(${target} PRIVATE -fsyntax-only)
  add_dependencies(include_check ${target})
endfunction()

# The files given, each compiled alone, with the flags, folders and
# definitions of `target` (also those it is given later).
function(orvane_check_alone target)
  add_library(${target}_alone OBJECT ${ARGN})
  target_compile_options(${target}_alone PRIVATE $<TARGET_PROPERTY:${target},COMPILE_OPTIONS>)
  target_compile_definitions(${target}_alone PRIVATE $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
  target_include_directories(${target}_alone PRIVATE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
  target_link_libraries(${target}_alone PRIVATE Boost::headers)
  orvane_syntax_only(${target}_alone)
endfunction()

# The sources of the layers, each alone. Those compiled without the
# precompiled header already (ORVANE_LAYER_PCH=OFF) are not compiled again.
# Each is listed in the global property ORVANE_SOURCES_CHECKED_ALONE.
function(orvane_check_layer_sources)
  if(NOT ORVANE_INCLUDE_CHECK)
    return()
  endif()
  foreach(layer IN LISTS ORVANE_LAYERS)
    if(NOT TARGET orvane_${layer})
      continue()
    endif()
    get_target_property(sources orvane_${layer} SOURCES)
    if(WIN32)
      list(FILTER sources INCLUDE REGEX "_windows\\.cpp$")
    endif()
    if(sources)
      set_property(GLOBAL APPEND PROPERTY ORVANE_SOURCES_CHECKED_ALONE ${sources})
      if(ORVANE_LAYER_PCH)
        orvane_check_alone(orvane_${layer} ${sources})
      endif()
    endif()
  endforeach()
endfunction()

# The headers that a source checked alone includes first, before any other
# line for the preprocessor: about half of the headers of src/. Read when
# the folder is configured.
function(orvane_headers_included_first out)
  get_property(sources GLOBAL PROPERTY ORVANE_SOURCES_CHECKED_ALONE)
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

# The test files of `target` that a unity batch compiles after another, each
# alone. Left out: the batch's first file, which nothing precedes; a file
# the target compiles alone already; the sources of src/ it takes, which
# the layers' check compiles.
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
  if(batched)
    orvane_check_alone(${target} ${batched})
    target_link_libraries(${target}_alone PRIVATE GTest::gtest)
    target_precompile_headers(${target}_alone REUSE_FROM orvane_test_pch)
  endif()
endfunction()
