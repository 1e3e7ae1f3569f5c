#!/usr/bin/env bash
# Builds Orvane (64-bit) and starts it in the current directory.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/setup.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$here/build" --target Orvane -j"$(nproc)"
exec "$here/build/Orvane"
