#!/usr/bin/env bash
# Checks a built Debian package with lintian and by hand, then starts the game the way its
# desktop entry does and waits for its window.
# Usage: RunInstalled.sh PATH/zelvor_VERSION_ARCH.deb
# In CI, as root, the package is installed with apt-get and removed afterwards, which also proves
# its dependencies resolve; elsewhere it is unpacked into a scratch folder.
set -euo pipefail

readonly WindowName="Zelvor 2.0"
readonly WindowWaitSeconds=30
readonly PollSeconds=0.2

# Runs inside the X server: starts the program, waits for its window, then ends it.
if [ "${1:-}" = --in-x-server ]; then
    program=$2
    QT_QPA_PLATFORM=xcb "$program" &
    pid=$!
    deadline=$((SECONDS + WindowWaitSeconds))
    until window=$(xdotool search --onlyvisible --name "^${WindowName//./\\.}\$" 2>/dev/null); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid" && status=0 || status=$?
            echo "FAIL: $program exited with status $status before showing its window"
            exit 1
        fi
        if [ $SECONDS -ge $deadline ]; then
            kill "$pid"
            wait "$pid" || true
            echo "FAIL: no window named '$WindowName' within ${WindowWaitSeconds}s"
            exit 1
        fi
        sleep "$PollSeconds"
    done
    echo "Window '$WindowName' is shown (id $window)"
    kill "$pid"
    wait "$pid" || true
    exit 0
fi

deb=$(realpath "$1")
cd "$(dirname "$0")/../.."
source scripts/packages.sh
ensure_packages "${TEST_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"

fail() {
    echo "FAIL: $*"
    exit 1
}

# Debian's own checks: any error or warning fails; informational tags are shown, not counted.
lintian --display-info --fail-on error,warning "$deb" || fail "lintian reports errors or warnings"

# The control fields a player's apt shows.
version=$(sed -n 's/^project(Zelvor VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ "$(dpkg-deb -f "$deb" Package)" = zelvor ] || fail "package is not named zelvor"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version is not $version"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is not games"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no maintainer"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-liberation fonts-kaushanscript libqt6widgets6; do
    [[ ", $depends," == *", $needed "* || ", $depends," == *", $needed,"* ]] ||
        fail "Depends lacks $needed: $depends"
done
echo "Depends: $depends"

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for path in ./usr/games/zelvor ./usr/share/applications/ ./usr/share/metainfo/ \
    ./usr/share/icons/hicolor/scalable/apps/ ./usr/share/doc/zelvor/copyright \
    ./usr/share/doc/zelvor/changelog.gz ./usr/share/man/man6/zelvor.6.gz; do
    grep -qxF "$path" <<<"$contents" || fail "package lacks $path"
done
outside=$(grep -v '^\./$\|^\./usr/' <<<"$contents" || true)
[ -z "$outside" ] || fail "package installs outside /usr: $outside"

# Hardened as Debian builds its programs, and with its debug symbols beside it under the
# program's build id. Control flow integrity is not asked for: Debian 12's C library starts
# every program with code that has no such marks, so no program linked there gets them.
unpacked=$(mktemp -d)
dpkg-deb -x "$deb" "$unpacked/game"
hardening-check --nocfprotection "$unpacked/game/usr/games/zelvor" ||
    fail "hardening-check finds an unhardened program"
dbgsym=$(dirname "$deb")/zelvor-dbgsym_$(dpkg-deb -f "$deb" Version)_$(dpkg-deb -f "$deb" Architecture).deb
[ -f "$dbgsym" ] || fail "no debug symbols package $dbgsym beside the package"
dpkg-deb -x "$dbgsym" "$unpacked/debug"
build_id=$(readelf -n "$unpacked/game/usr/games/zelvor" | sed -n 's/^ *Build ID: //p')
[ -f "$unpacked/debug/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug" ] ||
    fail "the debug symbols package has no symbols for build id $build_id"
rm -rf "$unpacked"

if [ "${CI:-}" = true ] && [ "$(id -u)" -eq 0 ]; then
    apt-get install -y -qq --no-install-recommends "$deb"
    trap 'apt-get remove -y -qq zelvor >/dev/null' EXIT
    root=
else
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    dpkg-deb -x "$deb" "$scratch"
    root=$scratch
fi

# The menu finds the entry's icon among those the package installed.
desktop_entry=$(grep -m1 '^\./usr/share/applications/.*\.desktop$' <<<"$contents")
source tests/install/MenuIcon.sh
check_menu_icons "$root" "$root/${desktop_entry#./}" || fail "the menu would show no icon"

# The menu starts the entry's command by name, found in the path a user's session has.
exec_line=$(sed -n 's/^Exec=//p' "$root/${desktop_entry#./}")
user_path=$(sed -n 's/^ENV_PATH[[:space:]]\+PATH=//p' /etc/login.defs)
[ -n "$user_path" ] || fail "/etc/login.defs gives no ENV_PATH"
program=$(PATH=$(sed "s|^|$root|; s|:|:$root|g" <<<"$user_path") command -v "$exec_line") ||
    fail "the desktop entry's command '$exec_line' is not found in $user_path"
echo "The desktop entry starts $program"

xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" --in-x-server "$program"
echo "Installed package starts and shows its window."
