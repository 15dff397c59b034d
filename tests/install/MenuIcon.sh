# The menu entry's icon as a desktop menu looks it up: the Icon= of every desktop entry installed
# under a root is the name of an icon installed in the hicolor theme, the theme every menu falls
# back to, or the path of an installed file. Sourced; call check_menu_icons ROOT [ENTRY...], which
# prints what it found and returns 1 on the first entry whose icon no menu would find. Given
# entries, only those are looked at: a system's root holds other programs' entries too.
check_menu_icons() {
    local root=$1 entry icon found
    shift
    local entries=("$root"/usr/share/applications/*.desktop)
    [ $# -eq 0 ] || entries=("$@")
    if [ ! -f "${entries[0]}" ]; then
        echo "FAIL: no desktop entry under $root/usr/share/applications"
        return 1
    fi
    for entry in "${entries[@]}"; do
        icon=$(sed -n 's/^Icon=//p' "$entry")
        if [ -z "$icon" ]; then
            echo "FAIL: $(basename "$entry") names no icon"
            return 1
        fi
        if [[ $icon == /* ]]; then
            found=$([ -f "$root$icon" ] && echo "$icon")
        elif [[ $icon == */* || $icon =~ \.(png|svg|xpm)$ ]]; then
            echo "FAIL: $(basename "$entry") names its icon '$icon' as neither a name nor a path"
            return 1
        else
            found=$(cd "${root:-/}" &&
                find usr/share/icons/hicolor -path "*/apps/$icon.*" \
                    \( -name "*.png" -o -name "*.svg" -o -name "*.xpm" \) 2>/dev/null | sort)
        fi
        if [ -z "$found" ]; then
            echo "FAIL: $(basename "$entry") names the icon '$icon', which is not installed"
            return 1
        fi
        echo "$(basename "$entry") shows the icon $icon:" $found
    done
}
