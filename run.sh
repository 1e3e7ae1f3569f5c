#!/usr/bin/env bash
# Builds Orvane (64-bit) and starts it in the current directory.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$here/build"
# A configured folder goes straight to ninja: it rebuilds what changed and
# runs CMake again itself when a CMake file or a globbed folder changed.
# Only the first start installs packages and configures.
if [ ! -f "$build/build.ninja" ] || ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$build/CMakeCache.txt" 2>/dev/null; then
  "$here/scripts/setup.sh"
  if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$build/CMakeCache.txt"; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
  fi
  # The tests need packages the program does not; a folder that test.sh
  # configured keeps them.
  tests=()
  [ -f "$build/CMakeCache.txt" ] || tests=(-DORVANE_TESTS=OFF)
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${tests[@]}" >/dev/null
fi
ninja -C "$build" Orvane
exec "$build/Orvane"
