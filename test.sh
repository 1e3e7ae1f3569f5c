#!/usr/bin/env bash
# Builds both deliverables and a sanitizer build, then runs every test.
#   build/       the 64-bit program (release), the benchmarks, and the asm and
#                end-to-end cases against that program
#   build-32/    the 32-bit program (release), the unit tests, asm cases and,
#                through the harness of build/, the e2e cases
#   build-asan/  AddressSanitizer/UBSan (debug), the unit tests, asm and e2e cases
#   build-win64/ Orvane.exe for 64-bit Windows (mingw-w64), its unit tests, asm
#                cases and, through the harness of build/, the e2e cases, all
#                under Wine
#   build-win32/ OrvaneWin32.exe for 32-bit Windows, the same; its tests run
#                only where 32-bit Wine is installed (scripts/setup.sh installs
#                it where the kernel runs 32-bit programs), else the build
#                happens and its tests are reported as not run
# The unit tests run in the two builds that catch faults the release build
# cannot show (32-bit sizes, memory and undefined behaviour), not a third
# time. ORVANE_FORCE_QEMU=1 runs the 32-bit tests under qemu-i386 even where
# the kernel runs 32-bit programs, as on a machine that cannot.
# Each folder compiles while the tests of the one before run; the lines
# "--- <phase>: N s" say how long each phase took, "--- total" the whole.
# --no-host-skips (what .ci/run gives) fails every test that a machine
# without root, loop devices, mkfs, mount or user namespaces would skip
# (tests/support/host_lacks.h): CI cannot pass with them unseen.
set -euo pipefail
case "$*" in
"") ;;
--no-host-skips) export ORVANE_NO_HOST_SKIPS=1 ;;
*)
  echo "usage: $0 [--no-host-skips]" >&2
  exit 2 ;;
esac
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here"
scripts/setup.sh --tests

jobs="$(nproc)"
# ccache, where present, serves objects that another build or clone of the
# same sources has compiled already (paths are taken relative to the clone).
# Its settings go into the launcher, so that a later plain `ninja -C build-32`
# uses them too; without the sloppiness ccache caches no object that uses a
# precompiled header, that is no test object and, outside build-32/, no
# object of the layers. (An object compiled from a unity source, a test
# program's or a layer's outside build/ and build-32/, names its files by
# their full paths: it comes only from the same clone.)
launcher=""
if command -v ccache >/dev/null 2>&1; then
  launcher="env;CCACHE_BASEDIR=${CCACHE_BASEDIR:-$here};CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:+$CCACHE_SLOPPINESS,}pch_defines,time_macros;ccache"
fi
force_qemu=OFF
case "${ORVANE_FORCE_QEMU:-}" in 1|ON|on|yes|true) force_qemu=ON ;; esac

run_started=$SECONDS
started=$SECONDS
phase() {  # what took the time since the last call
  echo "--- $1: $((SECONDS - started)) s"
  started=$SECONDS
}
configure() {  # build-dir, options...
  local dir="$1"; shift
  # A folder configured for another generator is configured afresh.
  if [ -f "$dir/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$dir/CMakeCache.txt"; then
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
  fi
  cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" -DCMAKE_C_COMPILER_LAUNCHER="$launcher" "$@" >/dev/null
}
configure build -DCMAKE_BUILD_TYPE=Release -DORVANE_TESTS=ON -DORVANE_BENCHMARKS=ON -DORVANE_UNIT_TESTS=OFF
harness="$here/build/tests/e2e/test_e2e"
configure build-32 -DCMAKE_BUILD_TYPE=Release -DORVANE_TESTS=ON -DORVANE_32BIT=ON -DORVANE_UNIT_TESTS=ON -DORVANE_FORCE_QEMU="$force_qemu" -DORVANE_E2E_HARNESS="$harness" -DORVANE_INCLUDE_CHECK=ON
configure build-asan -DCMAKE_BUILD_TYPE=Debug -DORVANE_TESTS=ON -DORVANE_SANITIZE=ON -DORVANE_UNIT_TESTS=ON -DORVANE_LAYER_UNITY=ON
configure build-win64 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release -DORVANE_TESTS=ON -DORVANE_UNIT_TESTS=ON -DORVANE_E2E_HARNESS="$harness" -DORVANE_LAYER_UNITY=ON
configure build-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake -DCMAKE_BUILD_TYPE=Release -DORVANE_TESTS=ON -DORVANE_UNIT_TESTS=ON -DORVANE_E2E_HARNESS="$harness" -DORVANE_INCLUDE_CHECK=ON -DORVANE_LAYER_UNITY=ON
phase configure

# One Wine prefix serves the tests of both Windows builds (cmake/wine-run.sh
# uses an exported WINEPREFIX as it is): made before their first test and
# removed at exit, with its Wine server, also when this script is cut short;
# so is a compilation still running (see compile_folders below).
wine_prefix_file="$(mktemp)"
compile_lane=""
clean_up() {
  [ -z "$compile_lane" ] || kill "$compile_lane" 2>/dev/null || true
  env -u WINEPREFIX cmake/wine-run.sh "$wine_prefix_file" --remove
  rm -f "$wine_prefix_file"
}
trap clean_up EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP
make_wine_prefix() {
  [ ! -s "$wine_prefix_file" ] || return 0
  env -u WINEPREFIX cmake/wine-run.sh "$wine_prefix_file" --create
  WINEPREFIX="$(cat "$wine_prefix_file")"
  export WINEPREFIX
  # A Wine server that stays until the removal above: one that a program
  # starts ends with the last program, and a program that connects just then
  # fails ("recvmsg: Connection reset by peer"). Its system processes
  # (services.exe, explorer.exe ...) then stay too; they are started here,
  # with no output to hold: started by a test, they would keep its output
  # pipe open, and ctest would wait for them until its time limit.
  local server=/usr/lib/wine/wineserver64
  [ -x "$server" ] || server=/usr/lib/wine/wineserver
  "$server" -p
  cmake/wine-run.sh "$wine_prefix_file" cmd /c exit </dev/null >/dev/null 2>&1 || true
  phase "wine prefix"
}

folders=(build build-32 build-asan build-win64 build-win32)
# A file that lacks an #include of its own fails the target include_check
# (cmake/include_check.cmake) of build-32/ for Linux and of build-win32/ for
# Windows. It runs no test and no folder needs it: it compiles last.
checked=(build-32 build-win32)

# The folders compile one after the other in the background, each while the
# tests of the one before run: many tests wait (for a child, a terminal, a
# signal, Wine), and the compiler takes the cores they leave. It runs at the
# lowest priority, so that the tests get the cores first and their timing is
# not the compiler's. For each folder it reports a line "folder status
# seconds" once its build has ended; its output goes to the folder's
# build.log, shown below with the folder's tests. The include checks follow,
# each reported the same way, its output in include_check.log.
compile_folders() {
  local dir ninja_pid
  trap 'kill "$ninja_pid" 2>/dev/null; exit 1' TERM
  compile() {  # folder, log, targets...
    local start=$SECONDS build_status=0
    nice -n 19 ninja -C "$1" -j"$jobs" "${@:3}" >"$1/$2" 2>&1 </dev/null &
    ninja_pid=$!
    wait "$ninja_pid" || build_status=$?
    echo "$1 $build_status $((SECONDS - start))"
  }
  for dir in "${folders[@]}"; do compile "$dir" build.log; done
  for dir in "${checked[@]}"; do compile "$dir" include_check.log include_check; done
}
exec {compiled}< <(compile_folders)
compile_lane=$!

# Waits for the compile lane's report on a folder and shows how it went, with
# the end of its log if it failed: returns 0 if it compiled, 1 if it failed,
# 2 if no report came.
await_compile() {  # folder, log, what was compiled
  local built_dir build_status build_seconds
  if ! read -r built_dir build_status build_seconds <&"$compiled" || [ "$built_dir" != "$1" ]; then
    echo "test.sh: the $3 of $1 did not report its end" >&2
    return 2
  fi
  if [ "$build_status" -ne 0 ]; then
    tail -n 60 "$1/$2"
    echo "${3^} failed in $1" >&2
    echo "--- $1 $3 (failed): $build_seconds s"
    return 1
  fi
  grep -E 'warning:' "$1/$2" || true
  echo "--- $1 $3: $build_seconds s"
}

status=0
for dir in "${folders[@]}"; do
  echo "=== $dir"
  compiled_status=0
  await_compile "$dir" build.log compile || compiled_status=$?
  [ $compiled_status -eq 0 ] || status=1
  [ $compiled_status -ne 2 ] || break
  [ $compiled_status -eq 0 ] || continue
  started=$SECONDS
  case "$dir" in
  build-win32)
    if [ ! -x /usr/lib/wine/wine ]; then
      echo "build-win32: tests not run: no 32-bit Wine (/usr/lib/wine/wine); scripts/setup.sh installs it only where the kernel runs 32-bit programs"
      phase "$dir tests (not run)"
      continue
    fi
    make_wine_prefix ;;
  build-win64) make_wine_prefix ;;
  esac
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$dir" --output-on-failure -j"$jobs" --timeout 300 || status=1
  case "$dir" in build-win*) cmake/wine-run.sh "$dir/wine-prefix.path" --failed-starts ;; esac
  phase "$dir tests"
done
for dir in "${checked[@]}"; do
  echo "=== $dir include check"
  await_compile "$dir" include_check.log "include check" || status=1
done
echo "--- total: $((SECONDS - run_started)) s"
[ $status -eq 0 ] || echo "test.sh: a build or a test failed" >&2
exit $status
