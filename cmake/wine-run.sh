#!/bin/sh
# Runs a Windows program under wine64:
#   wine-run.sh <prefix file> <program.exe> [arguments...]
#   wine-run.sh <prefix file> --create   make a fresh prefix, note its folder in the file
#   wine-run.sh <prefix file> --remove   stop its server, remove it and the file
#   wine-run.sh <prefix file> --failed-starts   how often Wine failed to start
#                                        a test program since the last count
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
# The starts of test programs that Wine failed (see below), one line each,
# beside the prefix file; `--failed-starts` prints their count and starts
# the count afresh.
failed_starts="${prefix_file%.path}.failed-starts"
if [ "${1:-}" = --failed-starts ]; then
    count=0
    [ ! -f "$failed_starts" ] || count=$(($(wc -l <"$failed_starts")))
    rm -f "$failed_starts"
    echo "Wine failed $count starts of test programs since the last count"
    exit 0
fi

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
# printed anything, or ended otherwise, ends as it did. Each such start is
# noted, one line, in the file of failed starts (see --failed-starts).
#
# The output passes on as it comes, each stream to ours through a dd of its
# own: a test that ctest kills at its time limit shows what it printed until
# then, and the kill leaves nothing behind. Nothing is printed twice, as a
# run that printed anything is never started again. The dds' reports (a
# stream that got no byte reports "0+0 records in") and the run's status
# come back through the command substitution, which the run itself does not
# hold open.
case "${ORVANE_WINE_RETRYING:-} $* " in
" "*" --gtest_list_tests "* | " "*" --gtest_filter="*)
    exec 3>&1 4>&2
    try=1
    while :; do
        report="$(
            {
                {
                    {
                        ORVANE_WINE_RETRYING=1 "$0" "$prefix_file" "$@" 2>&1 1>&6 3>&- 4>&- 5>&- 6>&-
                        echo "status $?" >&5
                    } | dd bs=65536 2>&5 >&4 3>&- 4>&- 5>&- 6>&-
                } 6>&1 | dd bs=65536 2>&5 >&3 3>&- 4>&- 5>&-
            } 5>&1
        )"
        status="${report#*status }"
        [ "$status" != "$report" ] || { status=1; break; }
        status="${status%%[!0-9]*}"
        case "
$report" in
        *"
0+0 records in"*"
0+0 records in"*) ;;
        *) break ;;
        esac
        [ "$status" = 1 ] || break
        echo "$1" 2>/dev/null >>"$failed_starts"
        [ $try -le 2 ] || break
        echo "wine-run.sh: Wine did not start $1 (status 1, nothing printed), starting it again (try $try)" >&2
        try=$((try + 1))
        sleep 0.25
    done
    exit "$status"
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
