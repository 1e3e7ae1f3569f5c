#!/usr/bin/env bash
# Builds both deliverables and a sanitizer build, then runs every test.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here"
scripts/setup.sh

jobs="$(nproc)"
# ccache, where present, serves objects that another build or clone of the
# same sources has compiled already (paths are taken relative to the clone).
launcher=""
if command -v ccache >/dev/null 2>&1; then
  launcher=ccache
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}"
fi
configure() {  # build-dir, options...
  local dir="$1"; shift
  # A folder configured for another generator is configured afresh.
  if [ -f "$dir/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$dir/CMakeCache.txt"; then
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
  fi
  cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" -DCMAKE_C_COMPILER_LAUNCHER="$launcher" "$@" >/dev/null
}
configure build -DCMAKE_BUILD_TYPE=Release -DORVANE_BENCHMARKS=ON
configure build-32 -DCMAKE_BUILD_TYPE=Release -DORVANE_32BIT=ON
configure build-asan -DCMAKE_BUILD_TYPE=Debug -DORVANE_SANITIZE=ON

status=0
for dir in build build-32 build-asan; do
  echo "=== $dir"
  if ! ninja -C "$dir" -j"$jobs" >"$dir/build.log" 2>&1; then
    tail -n 60 "$dir/build.log"
    echo "Build failed in $dir" >&2
    status=1
    continue
  fi
  grep -E 'warning:' "$dir/build.log" || true
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$dir" --output-on-failure -j"$jobs" --timeout 300 || status=1
done
exit $status
