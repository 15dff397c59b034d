#!/usr/bin/env bash
# Installs the Windows installer under Wine as a player would, over an older version, starts the
# game from its Start-menu shortcut, uninstalls it and checks that nothing of it is left. Each run
# makes a Wine prefix of its own, so that nothing from an earlier run is taken for this one's.
# Usage: InstallerTest.sh WINE64 MAKE_INSTALLER ZELVOR.MSI ZELVOR.EXE ZELVOR.ICO
set -euo pipefail

readonly WindowName="Zelvor 2.0"
readonly WindowWaitSeconds=60
readonly Version=2.0.2.4
readonly OlderVersion=2.0.2.3
readonly Publisher="Ravik Software"
readonly Uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

fail() {
    echo "FAIL: $*"
    exit 1
}

# Runs inside the X server: starts the shortcut and waits for the game's window.
if [ "${1:-}" = --start-shortcut ]; then
    wine=$2 shortcut=$3
    # As the Start menu does: Windows' shell follows the shortcut to its target and folder. (Wine's
    # start /unix takes a shortcut for a document and fails on it.)
    "$wine" start "$("$wine" winepath -w "$shortcut" | tr -d '\r')" ||
        fail "the Start-menu shortcut starts nothing"
    deadline=$((SECONDS + WindowWaitSeconds))
    until xdotool search --onlyvisible --name "^${WindowName//./\\.}\$" >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || fail "no window named '$WindowName' within ${WindowWaitSeconds}s"
        sleep 0.2
    done
    echo "The shortcut started the game: its window '$WindowName' is shown"
    wineserver --kill
    exit 0
fi

wine=$1 make_installer=$2 msi=$(realpath "$3") exe=$(realpath "$4") icon=$(realpath "$5")
scratch=$(mktemp -d "${TMPDIR:-/tmp}/zelvor-installer.XXXXXX")
export WINEPREFIX=$scratch/prefix
# No Mono or Gecko to offer, and no menu entries on this machine for the shortcut.
export WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d"
export WINEDEBUG=-all
trap 'wineserver --kill 2>/dev/null || true; rm -rf "$scratch"' EXIT

env -u DISPLAY "$wine" wineboot --init
wineserver --wait
drive=$WINEPREFIX/drive_c

# Every file and folder but the temporary ones, and Windows' own cache of installers, which a
# Windows that has installed anything has; what is in it is counted.
files() {
    (cd "$drive" && find . -path ./windows/temp -prune -o -path './users/*/Temp' -prune -o \
        -print | grep -vxF ./windows/Installer | LC_ALL=C sort)
}
registry() {
    local key
    for key in 'HKLM\Software' 'HKCU\Software'; do
        "$wine" reg export "$key" "$scratch/export.reg" /y >/dev/null
        iconv -f UTF-16 -t UTF-8 "$scratch/export.reg" | tr -d '\r'
    done
}
files >"$scratch/files-before"

msiexec() {
    "$wine" msiexec "$@" /qn
    # msiexec hands the work to the installer service and returns before it is done.
    wineserver --wait
}
# The values Add/Remove Programs shows for the product with this code.
entry() {
    local values
    values=$("$wine" reg query "$Uninstall\\{$1}" 2>/dev/null) || return 0
    tr -d '\r' <<<"$values"
}
value() { sed -n "s/^ *$1 *REG_[A-Z_]* *//p" <<<"$2"; }
product_code() { /usr/bin/msiinfo export "$1" Property | tr -d '\r' | sed -n 's/^ProductCode\t{\(.*\)}$/\1/p'; }

older=$scratch/zelvor-$OlderVersion.msi
/usr/bin/python3 "$make_installer" "$OlderVersion" "$exe" "$icon" "$older"
older_code=$(product_code "$older")
code=$(product_code "$msi")
[ -n "$code" ] && [ "$code" != "$older_code" ] ||
    fail "the two versions do not have product codes of their own: '$older_code', '$code'"

msiexec /i "$older"
[ "$(value DisplayVersion "$(entry "$older_code")")" = "$OlderVersion" ] ||
    fail "the older version did not install"

msiexec /i "$msi"
[ -z "$(entry "$older_code")" ] || fail "the older version is still installed beside the new one"
installed=$(entry "$code")
for field in "DisplayName=$WindowName" "DisplayVersion=$Version" "Publisher=$Publisher"; do
    [ "$(value "${field%%=*}" "$installed")" = "${field#*=}" ] ||
        fail "Add/Remove Programs does not show ${field%%=*} ${field#*=}: $installed"
done
echo "Add/Remove Programs shows $WindowName $Version by $Publisher, the older version replaced"
installed_exe="$drive/Program Files/Zelvor/zelvor.exe"
cmp "$exe" "$installed_exe" || fail "Program Files\\Zelvor\\zelvor.exe is not the game"

# Wine keeps the shortcut in the user's Start menu; Windows in the one all users share.
shortcuts=$(find "$drive/ProgramData/Microsoft/Windows/Start Menu" \
    "$drive"/users/*/AppData/Roaming/Microsoft/Windows/Start\ Menu -name '*.lnk' 2>/dev/null |
    grep -i zelvor || true)
[ "$(wc -l <<<"$shortcuts")" -eq 1 ] && [ -n "$shortcuts" ] ||
    fail "not one Start-menu shortcut of the game: '$shortcuts'"
[ "$(basename "$shortcuts")" = Zelvor.lnk ] || fail "the shortcut is named $(basename "$shortcuts")"
# Wine's desktop outlives the last program a few seconds, and a game started in it would have no
# display.
wineserver --wait
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$0" --start-shortcut "$wine" "$shortcuts"

msiexec /x "$msi"
files >"$scratch/files-after"
left=$(comm -13 "$scratch/files-before" "$scratch/files-after")
[ -z "$left" ] || fail "the uninstall left files behind: $left"
traces=$(registry | grep -i -e zelvor -e ravik -e "$code" || true)
[ -z "$traces" ] || fail "the uninstall left the registry holding: $traces"
echo "Uninstalled: no file and no registry entry of the game is left."
