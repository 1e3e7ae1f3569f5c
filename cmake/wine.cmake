# The Windows test programs run under Wine (Debian's wine64, whose program is
# /usr/lib/wine/wine64) through cmake/wine-run.sh. The tests share one fresh
# Wine prefix in a temporary folder for the length of a ctest run: the test
# `wine_prefix` makes it before the first test that needs it and
# `wine_prefix_removed` removes it after the last, so a run leaves nothing
# behind. A program started outside ctest gets a prefix of its own.
find_program(ORVANE_WINE64 wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
set(ORVANE_WINE_RUN ${PROJECT_SOURCE_DIR}/cmake/wine-run.sh)
set(ORVANE_WINE_PREFIX_FILE ${CMAKE_BINARY_DIR}/wine-prefix.path)
if(ORVANE_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVANE_WINE_RUN} ${ORVANE_WINE_PREFIX_FILE})
else()
  message(STATUS "wine64 not found: the Windows programs are built but their tests cannot run")
endif()

# Registers the fixture; tests that run a Windows program name it in
# FIXTURES_REQUIRED (see ORVANE_TEST_PROPERTIES).
function(orvane_wine_fixture)
  add_test(NAME wine_prefix COMMAND ${ORVANE_WINE_RUN} ${ORVANE_WINE_PREFIX_FILE} --create)
  add_test(NAME wine_prefix_removed COMMAND ${ORVANE_WINE_RUN} ${ORVANE_WINE_PREFIX_FILE} --remove)
  set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine TIMEOUT 120)
  set_tests_properties(wine_prefix_removed PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60)
endfunction()
