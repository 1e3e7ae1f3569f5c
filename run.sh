#!/usr/bin/env bash
# Builds Orvane (64-bit) and starts it in the current directory.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/setup.sh"
if [ -f "$here/build/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$here/build/CMakeCache.txt"; then
  rm -rf "$here/build/CMakeCache.txt" "$here/build/CMakeFiles"
fi
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$here/build" Orvane
exec "$here/build/Orvane"
