#!/usr/bin/env bash
# Runs a test under weston, nested as one window in an X server of its own: weston's X11 back
# end takes the X server's keys (XTest) to its focused Wayland window, and its output window
# can be read like any X window. The test learns that window from ZELVOR_WESTON_WINDOW, and the
# requests weston's clients made, window titles among them, from the log in ZELVOR_WESTON_LOG.
# Usage: RunUnderWeston.sh FOLDER TEST [ARGUMENTS...]; the runtime folder is made in FOLDER.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
if ! command -v weston >/dev/null; then
    echo "weston is not installed: bash scripts/test installs it" >&2
    exit 1
fi
mkdir -p "$1"
runtime=$(mktemp -d "$(realpath "$1")/weston.XXXXXX")
shift
chmod 700 "$runtime"
servers=()
# weston ends before its X server, which it would otherwise complain of losing.
finish() {
    for ((i = ${#servers[@]} - 1; i >= 0; i--)); do
        kill "${servers[i]}" 2>/dev/null || true
        wait "${servers[i]}" 2>/dev/null || true
    done
    rm -rf "$runtime"
}
trap finish EXIT

# Waits until the condition holds while the server started last runs; else shows its log and fails.
wait_for() {
    for _ in $(seq 100); do
        eval "$1" && return 0
        kill -0 "${servers[-1]}" 2>/dev/null || break
        sleep 0.1
    done
    echo "$2 did not start; its log:" >&2
    cat "$3" >&2 || true
    exit 1
}

# An X server of its own, on the first display from 200 on that no other holds: the server takes
# its lock file or stops, where xvfb-run -a only guesses a free one, and two tests started at
# once may guess the same. Left to pick a display itself, the server takes the lowest and
# writes no lock file; the screen-reader test, run beside it, then often found no game on its
# bus. Its clients need the cookie for that display.
export XAUTHORITY=$runtime/Xauthority
cookie=$(mcookie)
touch "$XAUTHORITY"
for display in $(seq 200 299); do
    xauth -q -f "$XAUTHORITY" add ":$display" MIT-MAGIC-COOKIE-1 "$cookie"
    Xvfb ":$display" -displayfd 3 -auth "$XAUTHORITY" -noreset -nolisten tcp \
        -screen 0 1024x768x24 3>"$runtime/display" 2>"$runtime/xvfb.log" &
    servers=($!)
    for _ in $(seq 100); do
        [ -s "$runtime/display" ] || ! kill -0 "${servers[0]}" 2>/dev/null && break
        sleep 0.1
    done
    [ -s "$runtime/display" ] && break
    wait "${servers[0]}" 2>/dev/null || true
    servers=()
done
if [ ${#servers[@]} -eq 0 ]; then
    echo "no X server started on a display from 200 to 299; the last one's log:" >&2
    cat "$runtime/xvfb.log" >&2 || true
    exit 1
fi
export DISPLAY=:$display

log=$runtime/weston.log
XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so --use-pixman --width=800 --height=600 \
    --socket=wayland-zelvor --config="$here/weston.ini" --logger-scopes=log,proto --log="$log" &
servers+=($!)
window=
wait_for 'window=$(sed -n "s/.*x11 output .*, window id \([0-9]*\).*/\1/p" "$log" 2>/dev/null |
    head -1); [ -n "$window" ] && [ -S "$runtime/wayland-zelvor" ]' weston "$log"

# The X pointer starts in the middle of the screen, inside weston's output, and weston draws its
# cursor there over whichever window it placed there, a game's glass as likely as not. Weston
# keeps drawing it where the pointer last was inside; in the output's last pixel it is hidden.
xdotool mousemove 799 599

export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-zelvor
export ZELVOR_WESTON_WINDOW=$window ZELVOR_WESTON_LOG=$log
status=0
"$@" || status=$?
exit $status
