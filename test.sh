#!/usr/bin/env bash
# Builds both deliverables and a sanitizer build, then runs every test.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here"
scripts/setup.sh

jobs="$(nproc)"
configure() {  # build-dir, options...
  local dir="$1"; shift
  cmake -S . -B "$dir" "$@" >/dev/null
}
configure build -DCMAKE_BUILD_TYPE=Release -DORVANE_BENCHMARKS=ON
configure build-32 -DCMAKE_BUILD_TYPE=Release -DORVANE_32BIT=ON
configure build-asan -DCMAKE_BUILD_TYPE=Debug -DORVANE_SANITIZE=ON

status=0
for dir in build build-32 build-asan; do
  echo "=== $dir"
  if ! cmake --build "$dir" -j"$jobs" >"$dir/build.log" 2>&1; then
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
