#!/usr/bin/env bash
# Builds both deliverables and a sanitizer build, then runs every test.
#   build/       the 64-bit program (release), the benchmarks, and the asm and
#                end-to-end cases against that program
#   build-32/    the 32-bit program (release), the unit tests, asm and e2e cases
#   build-asan/  AddressSanitizer/UBSan (debug), the unit tests, asm and e2e cases
# The unit tests run in the two builds that catch faults the release build
# cannot show (32-bit sizes, memory and undefined behaviour), not a third
# time. ORVANE_FORCE_QEMU=1 runs the 32-bit tests under qemu-i386 even where
# the kernel runs 32-bit programs, as on a machine that cannot.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here"
scripts/setup.sh --tests

jobs="$(nproc)"
# ccache, where present, serves objects that another build or clone of the
# same sources has compiled already (paths are taken relative to the clone).
# Its settings go into the launcher, so that a later plain `ninja -C build-32`
# uses them too; without the sloppiness ccache caches no object that uses the
# precompiled header, that is no test object.
launcher=""
if command -v ccache >/dev/null 2>&1; then
  launcher="env;CCACHE_BASEDIR=${CCACHE_BASEDIR:-$here};CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:+$CCACHE_SLOPPINESS,}pch_defines,time_macros;ccache"
fi
force_qemu=OFF
case "${ORVANE_FORCE_QEMU:-}" in 1|ON|on|yes|true) force_qemu=ON ;; esac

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
configure build-32 -DCMAKE_BUILD_TYPE=Release -DORVANE_TESTS=ON -DORVANE_32BIT=ON -DORVANE_UNIT_TESTS=ON -DORVANE_FORCE_QEMU="$force_qemu"
configure build-asan -DCMAKE_BUILD_TYPE=Debug -DORVANE_TESTS=ON -DORVANE_SANITIZE=ON -DORVANE_UNIT_TESTS=ON
phase configure

status=0
for dir in build build-32 build-asan; do
  echo "=== $dir"
  if ! ninja -C "$dir" -j"$jobs" >"$dir/build.log" 2>&1; then
    tail -n 60 "$dir/build.log"
    echo "Build failed in $dir" >&2
    status=1
    phase "$dir compile (failed)"
    continue
  fi
  grep -E 'warning:' "$dir/build.log" || true
  phase "$dir compile"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$dir" --output-on-failure -j"$jobs" --timeout 300 || status=1
  phase "$dir tests"
done
[ $status -eq 0 ] || echo "test.sh: a build or a test failed" >&2
exit $status
