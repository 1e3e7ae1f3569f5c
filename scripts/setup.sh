#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
#   scripts/setup.sh          what building and starting the program needs
#   scripts/setup.sh --tests  and what the tests and benchmarks need
set -euo pipefail

packages=(cmake ninja-build g++ libboost-dev)
if [ "${1:-}" = "--tests" ]; then
  # g++-multilib builds the 32-bit program; qemu-user runs the 32-bit tests
  # on kernels that cannot run 32-bit programs; libgtest-dev serves the
  # 64-bit builds and googletest's sources the 32-bit one; ccache serves
  # objects compiled before by another build of the same sources.
  # mingw-w64 (its POSIX-thread compilers) builds the two Windows programs
  # and wine64 runs their tests (/usr/lib/wine/wine64; it needs no
  # recommended package for that).
  packages+=(g++-multilib googletest libgtest-dev libbenchmark-dev qemu-user ccache)
  packages+=(g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine64)
fi
# One query for all of them: the names of those installed.
installed="$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${packages[@]}" 2>/dev/null | awk '$1 == "ii" {print $2}')" || true
missing=()
for p in "${packages[@]}"; do
  grep -qx -- "$p" <<<"$installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "Missing packages (${missing[*]}) and no way to install them as this user." >&2
  exit 1
fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
