# The Windows test programs run under Wine (Debian's wine64, whose program is
# /usr/lib/wine/wine64) through cmake/wine-run.sh. The tests share one fresh
# Wine prefix in a temporary folder for the length of a ctest run: the test
# `wine_prefix` makes it before the first test that needs it and
# `wine_prefix_removed` removes it after the last, so a run leaves nothing
# behind. A program started outside ctest gets a prefix of its own.
find_program(ORVANE_WINE64 wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
set(ORVANE_WINE_RUN ${PROJECT_SOURCE_DIR}/cmake/wine-run.sh)
set(ORVANE_WINE_PREFIX_FILE ${CMAKE_BINARY_DIR}/wine-prefix.path)
# wine64 runs a 32-bit program only with Wine's 32-bit half (Debian's
# wine32), whose loader is /usr/lib/wine/wine; a kernel that runs no 32-bit
# programs cannot have it.
set(ORVANE_WINE_RUNS_TESTS OFF)
if(NOT ORVANE_WINE64)
  message(STATUS "wine64 not found: the Windows program is built, its tests are not")
elseif(CMAKE_SIZEOF_VOID_P EQUAL 4 AND NOT EXISTS /usr/lib/wine/wine)
  message(STATUS "No 32-bit Wine (wine32): the 32-bit Windows program is built, its tests are not")
else()
  set(ORVANE_WINE_RUNS_TESTS ON)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVANE_WINE_RUN} ${ORVANE_WINE_PREFIX_FILE})
endif()
if(NOT ORVANE_WINE_RUNS_TESTS)
  set(ORVANE_TESTS OFF CACHE BOOL "" FORCE)
endif()

# Registers the fixture; tests that run a Windows program name it in
# FIXTURES_REQUIRED (see ORVANE_TEST_PROPERTIES).
function(orvane_wine_fixture)
  add_test(NAME wine_prefix COMMAND ${ORVANE_WINE_RUN} ${ORVANE_WINE_PREFIX_FILE} --create)
  add_test(NAME wine_prefix_removed COMMAND ${ORVANE_WINE_RUN} ${ORVANE_WINE_PREFIX_FILE} --remove)
  set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine TIMEOUT 120)
  set_tests_properties(wine_prefix_removed PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60)
endfunction()
