#!/usr/bin/env bash
# Started where no window can open, the game says so in one line and ends with status 1,
# not with an abort and a core dump.
set -uo pipefail
program="$1"
failures=0

expect_one_line() {
    local what="$1"
    shift
    local output status
    output=$("$@" 2>&1 >/dev/null)
    status=$?
    local lines
    lines=$(printf '%s\n' "$output" | grep -c .)
    if [[ $status -ne 1 || $lines -ne 1 || $output != zelvor:* ]]; then
        echo "FAIL $what: status $status, $lines lines:"
        printf '%s\n' "$output"
        failures=$((failures + 1))
    else
        echo "ok   $what: $output"
    fi
}

expect_one_line "no display" env -u DISPLAY QT_QPA_PLATFORM=xcb "$program"
# No X server listens on this display number.
expect_one_line "a display that is not there" env DISPLAY=:64999 QT_QPA_PLATFORM=xcb "$program"
expect_one_line "an unknown platform" env -u QT_QPA_PLATFORM "$program" -platform no-such-platform
exit $((failures > 0))
