#!/usr/bin/env bash
# Runs a test under weston, nested as one window in the X server of DISPLAY: weston's X11 back
# end takes the X server's keys (XTest) to its focused Wayland window, and its output window
# can be read like any X window. The test learns that window from ZELVOR_WESTON_WINDOW, and the
# requests weston's clients made, window titles among them, from the log in ZELVOR_WESTON_LOG.
# Usage: RunUnderWeston.sh FOLDER TEST [ARGUMENTS...]; weston's runtime folder is made in FOLDER.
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
log=$runtime/weston.log
XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so --use-pixman --width=800 --height=600 \
    --socket=wayland-zelvor --config="$here/weston.ini" --logger-scopes=log,proto --log="$log" &
weston=$!
trap 'kill $weston 2>/dev/null; wait $weston 2>/dev/null; rm -rf "$runtime"' EXIT

window=
for _ in $(seq 100); do
    window=$(sed -n 's/.*x11 output .*, window id \([0-9]*\).*/\1/p' "$log" 2>/dev/null | head -1)
    [ -n "$window" ] && [ -S "$runtime/wayland-zelvor" ] && break
    kill -0 $weston 2>/dev/null || break
    sleep 0.1
done
if [ -z "$window" ] || [ ! -S "$runtime/wayland-zelvor" ]; then
    echo "weston did not start; its log:" >&2
    cat "$log" >&2 || true
    exit 1
fi

export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-zelvor
export ZELVOR_WESTON_WINDOW=$window ZELVOR_WESTON_LOG=$log
status=0
"$@" || status=$?
exit $status
