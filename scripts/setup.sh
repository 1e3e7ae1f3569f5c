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
  # locales holds the sources from which the end-to-end cases build the
  # locale ja_JP.UTF-8 for Wine, which takes the user's language from it.
  packages+=(locales)
  # The writer's tests of full and nearly full volumes make btrfs and xfs
  # file systems in image files (mkfs.btrfs, mkfs.xfs), as they make ext2
  # ones with e2fsprogs.
  packages+=(e2fsprogs btrfs-progs xfsprogs)
fi
# One query for all of them: the names of those installed.
installed="$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${packages[@]}" 2>/dev/null | awk '$1 == "ii" {print $2}')" || true
missing=()
for p in "${packages[@]}"; do
  grep -qx -- "$p" <<<"$installed" || missing+=("$p")
done
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  sudo=(false)
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "${sudo[*]}" = false ]; then
    echo "Missing packages (${missing[*]}) and no way to install them as this user." >&2
    exit 1
  fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# 32-bit Wine runs the tests of OrvaneWin32.exe. It takes Debian's i386
# architecture (about 150 MB, half a minute) and a kernel that runs 32-bit
# programs: a small program built with -m32 (g++-multilib is there by now)
# shows whether it does. Elsewhere the 32-bit Windows program is still built
# and test.sh reports its tests as not run.
wine32_fits() {
  [ "${1:-}" = "--tests" ] && [ "$(dpkg --print-architecture)" = amd64 ] || return 1
  dpkg-query -W -f='${db:Status-Abbrev}' wine32:i386 2>/dev/null | grep -q '^ii' && return 1
  local probe status=1
  probe="$(mktemp -d)"
  printf 'int main(void) { return 0; }\n' >"$probe/probe.c"
  if gcc -m32 -o "$probe/probe" "$probe/probe.c" 2>/dev/null && "$probe/probe" 2>/dev/null; then
    status=0
  fi
  rm -rf "$probe"
  return $status
}
if wine32_fits "${1:-}" && [ "${sudo[*]}" != false ]; then
  echo "Installing: wine32:i386 (32-bit Wine)"
  "${sudo[@]}" dpkg --add-architecture i386
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends wine32:i386
fi
