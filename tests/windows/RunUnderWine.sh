#!/usr/bin/env bash
# Runs a test of the Windows game under Wine in an X server of its own. The Wine prefix lives in
# the build directory and is made on first use: no network, no installer dialogs.
# ZELVOR_WINE_DPI, if set, is the new prefix's display density. ZELVOR_WINE_UNMANAGED, if set,
# leaves the new prefix's windows to no window manager: the X server runs none, and Wine would
# wait two seconds for one each time a window hides.
# Usage: RunUnderWine.sh PREFIX TEST [ARGUMENTS...]
set -euo pipefail
prefix=$(realpath -m "$1")
shift

export WINEPREFIX=$prefix
# Without Mono and Gecko Wine would offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG=-all

if [ ! -f "$prefix/system.reg" ]; then
    mkdir -p "$prefix"
    echo "Making the Wine prefix $prefix"
    # No display: the first start's progress window has nowhere to go.
    env -u DISPLAY wineboot --init
    wineserver --wait
    # A display density of the test's own: Wine reads it as Windows' "Make text bigger".
    if [ -n "${ZELVOR_WINE_DPI:-}" ]; then
        wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
            /d "$ZELVOR_WINE_DPI" /f >/dev/null
        wineserver --wait
    fi
    if [ -n "${ZELVOR_WINE_UNMANAGED:-}" ]; then
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
        wineserver --wait
    fi
fi

# Wine's own processes end with the test, inside its X server.
xvfb-run -a -s "-screen 0 1024x768x24" \
    bash -c '"$@"; status=$?; wineserver --kill; exit $status' run-under-wine "$@"
