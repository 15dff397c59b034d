# Makes a minimal Debian 12 build root with the build dependencies of a source package, from
# this machine's apt sources, as a tarball kept for a day. Usage:
#   debian_build_root PATH/NAME.dsc CACHE_FOLDER   (prints the tarball's path)
debian_build_root() {
    local dsc=$1 cache=$2
    ensure_packages mmdebstrap >&2
    local sources=() file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources}; do
        [ -f "$file" ] && grep -q '^[^#[:space:]]' "$file" && sources+=("$file")
    done
    if [ ${#sources[@]} -eq 0 ]; then
        echo "no apt sources in /etc/apt/sources.list or sources.list.d" >&2
        return 1
    fi
    local aptopts bootstrap
    aptopts=$(apt-config dump --format '%f "%v";%n' Acquire::http::Proxy Acquire::https::Proxy \
        Acquire::Check-Valid-Until Acquire::Check-Date)
    bootstrap=(mmdebstrap --quiet --variant=buildd)
    [ -z "$aptopts" ] || bootstrap+=(--aptopt="$aptopts")
    bootstrap+=(--customize-hook="upload '$dsc' /tmp/build-dependencies.dsc"
        --customize-hook='chroot "$1" apt-get build-dep --yes -qq /tmp/build-dependencies.dsc'
        --customize-hook='rm "$1/tmp/build-dependencies.dsc"'
        bookworm)
    mkdir -p "$cache"
    local key tarball
    key=$( (mmdebstrap --version; printf '%s\n' "${bootstrap[@]}"; cat "${sources[@]}"
        grep '^Build-Depends' "$dsc") | sha256sum | cut -c1-16)
    tarball=$cache/bookworm-buildd-$key.tar
    # A day old at most: a root made before a security update is not a clean one.
    find "$cache" -maxdepth 1 -name 'bookworm-buildd-*.tar' -mmin +1440 -delete
    if [ ! -f "$tarball" ]; then
        "${bootstrap[@]}" "$cache/partial-$key.tar" "${sources[@]}" >&2 || return 1
        mv "$cache/partial-$key.tar" "$tarball"
    fi
    echo "$tarball"
}
