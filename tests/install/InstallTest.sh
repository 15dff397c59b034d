#!/usr/bin/env bash
# Installs a built tree into a scratch prefix and checks what lands where.
# Usage: InstallTest.sh BUILD_DIR APP_ID APPSTREAMCLI
set -euo pipefail
build=$1 id=$2 appstreamcli=$3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/usr" >/dev/null

expected=$(sort <<LIST
usr/bin/zelvor
usr/share/applications/$id.desktop
usr/share/icons/hicolor/128x128/apps/$id.png
usr/share/icons/hicolor/256x256/apps/$id.png
usr/share/icons/hicolor/32x32/apps/$id.png
usr/share/icons/hicolor/48x48/apps/$id.png
usr/share/icons/hicolor/64x64/apps/$id.png
usr/share/icons/hicolor/scalable/apps/$id.svg
usr/share/metainfo/$id.metainfo.xml
LIST
)
installed=$(cd "$scratch" && find . -type f -printf '%P\n' | sort)
if [ "$installed" != "$expected" ]; then
    echo "Installed files differ from the expected ones (< expected, > installed):"
    diff <(echo "$expected") <(echo "$installed") || true
    exit 1
fi
[ -x "$scratch/usr/bin/zelvor" ] || { echo "usr/bin/zelvor is not executable"; exit 1; }

# Checks the metadata as installed, with its desktop entry where the launchable points.
"$appstreamcli" validate-tree --no-net --strict --pedantic "$scratch"
echo "Installed tree is complete and valid."
