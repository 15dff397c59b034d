#!/usr/bin/env bash
# Installs a built tree into a scratch prefix and checks what lands where.
# Usage: InstallTest.sh BUILD_DIR APP_ID APPSTREAMCLI
set -euo pipefail
build=$1 id=$2 appstreamcli=$3
source_dir=$(realpath "$(dirname "$0")/../..")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/usr" >/dev/null

fail() {
    echo "FAIL: $*"
    exit 1
}

expected=$(sort <<LIST
usr/games/zelvor
usr/share/applications/$id.desktop
usr/share/doc/zelvor/changelog.gz
usr/share/doc/zelvor/copyright
usr/share/icons/hicolor/128x128/apps/$id.png
usr/share/icons/hicolor/256x256/apps/$id.png
usr/share/icons/hicolor/32x32/apps/$id.png
usr/share/icons/hicolor/48x48/apps/$id.png
usr/share/icons/hicolor/64x64/apps/$id.png
usr/share/icons/hicolor/scalable/apps/$id.svg
usr/share/man/man6/zelvor.6.gz
usr/share/metainfo/$id.metainfo.xml
LIST
)
installed=$(cd "$scratch" && find . -type f -printf '%P\n' | sort)
if [ "$installed" != "$expected" ]; then
    echo "Installed files differ from the expected ones (< expected, > installed):"
    diff <(echo "$expected") <(echo "$installed") || true
    exit 1
fi
[ -x "$scratch/usr/games/zelvor" ] || fail "usr/games/zelvor is not executable"

# Compressed at the highest level, without the name or time that would make builds differ:
# the gzip header's flags and time are zero and its extra flags say "slowest" (2).
for file in usr/share/doc/zelvor/changelog.gz usr/share/man/man6/zelvor.6.gz; do
    header=$(od -An -tx1 -j3 -N6 "$scratch/$file" | tr -d ' \n')
    [ "$header" = 000000000002 ] || fail "$file has gzip header bytes 3 to 8 $header"
done

version=$(sed -n 's/^project(Zelvor VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
first_line=$(zcat "$scratch/usr/share/doc/zelvor/changelog.gz" | head -1)
[[ "$first_line" == "zelvor ($version) "* ]] ||
    fail "the changelog's latest entry is not version $version: $first_line"

# The copyright file carries LICENSE's holder and text in the machine-readable layout.
copyright=$scratch/usr/share/doc/zelvor/copyright
holder=$(sed -n 's/^Copyright (c) //p' "$source_dir/LICENSE")
grep -qxF "Copyright: $holder" "$copyright" || fail "copyright does not name $holder"
diff <(sed -n '/^License: Expat$/,$p' "$copyright" | tail -n +2 | sed 's/^ //; s/^\.$//') \
    <(sed -n '/^Permission/,$p' "$source_dir/LICENSE") ||
    fail "copyright's licence text differs from LICENSE (< copyright, > LICENSE)"

# Checks the metadata as installed, with its desktop entry where the launchable points.
"$appstreamcli" validate-tree --no-net --strict --pedantic "$scratch"
echo "Installed tree is complete and valid."

# The uninstall target takes it all away again, and only it: a file beside the game's stays.
mkdir -p "$scratch/usr/share/applications"
touch "$scratch/usr/share/applications/another.desktop"
cmake --build "$build" --target uninstall >/dev/null
left=$(cd "$scratch" && find . -mindepth 1 -printf '%P\n' | sort)
[ "$left" = "$(printf 'usr\nusr/share\nusr/share/applications\nusr/share/applications/another.desktop')" ] ||
    fail "the uninstall left or took: $left"
echo "The uninstall target removes every installed file and the folders it leaves empty."
