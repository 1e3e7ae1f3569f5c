#!/bin/sh
# Runs a Windows program under wine64:
#   wine-run.sh <prefix file> <program.exe> [arguments...]
#   wine-run.sh <prefix file> --create   make a fresh prefix, note its folder in the file
#   wine-run.sh <prefix file> --remove   stop its server, remove it and the file
# A WINEPREFIX set by the caller (test.sh makes one per run) is used as it
# is, and neither made nor removed here. Otherwise, without a noted prefix,
# the program gets a fresh prefix of its own, removed when it ends. Wine's messages are off, and no window or add-on installer
# (Mono, Gecko) is started.
set -u
prefix_file="$1"
shift
wine=/usr/lib/wine/wine64
server=/usr/lib/wine/wineserver64
[ -x "$server" ] || server=/usr/lib/wine/wineserver
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
unset DISPLAY WAYLAND_DISPLAY

make_prefix() {
    WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/orvane-wine.XXXXXX")" || exit 1
    export WINEPREFIX
    "$wine" wineboot -i >/dev/null 2>&1
    "$server" -w
}
remove_prefix() {
    case "$WINEPREFIX" in
    */orvane-wine.*) WINEPREFIX="$WINEPREFIX" "$server" -k 2>/dev/null; rm -rf "$WINEPREFIX" ;;
    esac
}

# Listing a test program's tests is retried: now and then Wine fails to
# start a program at all (status 1, no output), and a failed listing would
# fail every test of the program.
# The last try is the plain run below.
case "${ORVANE_WINE_RETRYING:-} $* " in
" "*" --gtest_list_tests "*)
    for try in 1 2; do
        out="$(ORVANE_WINE_RETRYING=1 "$0" "$prefix_file" "$@")" && { printf '%s\n' "$out"; exit 0; }
        echo "wine-run.sh: listing failed (try $try), trying again" >&2
        sleep 1
    done
    ;;
esac

if [ -n "${WINEPREFIX:-}" ]; then
    case "${1:-}" in
    --create | --remove) exit 0 ;;
    esac
    exec "$wine" "$@"
fi

case "${1:-}" in
--create)
    if [ -f "$prefix_file" ]; then
        WINEPREFIX="$(cat "$prefix_file")"
        remove_prefix
    fi
    make_prefix
    echo "$WINEPREFIX" >"$prefix_file"
    exit 0
    ;;
--remove)
    [ -f "$prefix_file" ] || exit 0
    WINEPREFIX="$(cat "$prefix_file")"
    remove_prefix
    rm -f "$prefix_file"
    exit 0
    ;;
esac

if [ -f "$prefix_file" ] && [ -d "$(cat "$prefix_file")" ]; then
    WINEPREFIX="$(cat "$prefix_file")"
    export WINEPREFIX
    exec "$wine" "$@"
fi
make_prefix
trap remove_prefix EXIT
trap 'exit 130' INT TERM HUP
"$wine" "$@"
status=$?
exit $status
