#!/usr/bin/env bash
# Runs a test of the Windows game under Wine in an X server of its own. The Wine prefix lives in
# the build directory and is made on first use by the given loader, for its architecture: a
# 32-bit loader makes a 32-bit Windows. No network, no installer dialogs.
# ZELVOR_WINE_DPI, if set, is the new prefix's display density. ZELVOR_WINE_UNMANAGED, if set,
# leaves the new prefix's windows to no window manager: the X server runs none, and Wine would
# wait two seconds for one each time a window hides.
# Usage: RunUnderWine.sh LOADER PREFIX TEST [ARGUMENTS...]
set -euo pipefail
loader=$1
prefix=$(realpath -m "$2")
shift 2

fail() {
    echo "RunUnderWine: $*" >&2
    exit 1
}

[ -f "$loader" ] || fail "Wine's loader $loader is missing (the 32-bit one comes from" \
    "wine32:i386, which bash scripts/test installs)"
# The ELF class byte: 1 for a 32-bit program, 2 for a 64-bit one.
class=$(od -An -tu1 -j4 -N1 "$loader" | tr -d ' ')
if [ "$class" = 1 ]; then
    status=0
    output=$("$loader" --version 2>&1) || status=$?
    # The kernel answers a program of an architecture it cannot run with "Exec format error".
    [ $status -ne 126 ] || fail "this machine cannot run 32-bit programs (its kernel refuses" \
        "$loader), so the 32-bit Windows game cannot be tested here"
    [ $status -eq 0 ] || fail "Wine's 32-bit loader $loader does not start: $output"
    export WINEARCH=win32
fi

export WINEPREFIX=$prefix
# Without Mono and Gecko Wine would offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG=-all

if [ ! -f "$prefix/system.reg" ]; then
    mkdir -p "$prefix"
    echo "Making the Wine prefix $prefix"
    # No display: the first start's progress window has nowhere to go.
    env -u DISPLAY "$loader" wineboot --init
    wineserver --wait
    # A display density of the test's own: Wine reads it as Windows' "Make text bigger".
    if [ -n "${ZELVOR_WINE_DPI:-}" ]; then
        "$loader" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
            /d "$ZELVOR_WINE_DPI" /f >/dev/null
        wineserver --wait
    fi
    if [ -n "${ZELVOR_WINE_UNMANAGED:-}" ]; then
        "$loader" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
        wineserver --wait
    fi
fi

# Wine's own processes end with the test, inside its X server.
xvfb-run -a -s "-screen 0 1024x768x24" \
    bash -c '"$@"; status=$?; wineserver --kill; exit $status' run-under-wine "$@"
