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
# ORVANE_WINE64 puts a stand-in in Wine's place, for the test of this script.
wine="${ORVANE_WINE64:-/usr/lib/wine/wine64}"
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

# Now and then Wine fails to start a program at all: it ends at once with
# status 1, and neither output stream gets a byte. A test program (one of
# GoogleTest, which prints before it runs anything: the list of its tests, or
# the line "Running main() ...") never ends so by itself, and a listing that
# failed would fail every test of the program: such a run is started again,
# after a moment, at most twice, and says so on the error stream. The same
# rule as the e2e harness's for Orvane (tests/e2e/e2e_wine.h); a run that
# printed anything, or ended otherwise, ends as it did. Its output is held
# until it ends, the error stream after the console.
case "${ORVANE_WINE_RETRYING:-} $* " in
" "*" --gtest_list_tests "* | " "*" --gtest_filter="*)
    held="$(mktemp -d)" || exit 1
    trap 'rm -rf "$held"' EXIT
    trap 'exit 130' INT TERM HUP
    try=1
    while :; do
        ORVANE_WINE_RETRYING=1 "$0" "$prefix_file" "$@" >"$held/out" 2>"$held/err"
        status=$?
        [ $status -eq 1 ] && [ ! -s "$held/out" ] && [ ! -s "$held/err" ] && [ $try -le 2 ] || break
        echo "wine-run.sh: Wine did not start $1 (status 1, nothing printed), starting it again (try $try)" >&2
        try=$((try + 1))
        sleep 0.25
    done
    [ ! -s "$held/out" ] || cat "$held/out"
    [ ! -s "$held/err" ] || cat "$held/err" >&2
    exit $status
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
