# Installs the Debian packages given as arguments that are not installed yet.
ensure_packages() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Installing ${missing[*]} needs root: run this as root, or install sudo" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    # A package of another architecture (wine32:i386) needs that architecture added first.
    local architecture
    for architecture in $(printf '%s\n' "${missing[@]}" | sed -n 's/^[^:]*:\(.*\)$/\1/p' | sort -u); do
        [ "$architecture" = "$(dpkg --print-architecture)" ] && continue
        dpkg --print-foreign-architectures | grep -qx "$architecture" && continue
        echo "Adding the $architecture architecture"
        "${sudo[@]}" dpkg --add-architecture "$architecture"
    done
    echo "Installing ${missing[*]}"
    # Another apt on the machine (an unattended upgrade, a second build) is waited for, not failed on.
    local wait=(-o DPkg::Lock::Timeout=600)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${wait[@]}" update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${wait[@]}" install -y -qq \
        --no-install-recommends \
        "${missing[@]}"
}

# What the game needs to build and to look right; rsvg-convert draws the icon's larger sizes.
GAME_PACKAGES=(cmake make g++ qt6-base-dev libgl-dev qt6-qpa-plugins fonts-liberation
    fonts-kaushanscript librsvg2-bin)
# What the tests need beyond that: GoogleTest, an X server and Xlib with its damage and test
# extensions, which drive the real window, xdotool for the scripts that drive it, the validators
# of the desktop entry and the AppStream metadata, clang with libFuzzer; weston and Qt's Wayland
# platform for the window on Wayland; and a session bus with AT-SPI and its Python binding to
# listen as a screen reader.
TEST_PACKAGES=(libgtest-dev xvfb xauth xdotool desktop-file-utils appstream clang
    libclang-rt-14-dev weston qt6-wayland libx11-dev libxdamage-dev libxext-dev libxtst-dev
    dbus-daemon at-spi2-core python3-pyatspi)
# What making the Debian packages needs: git, whose tracked files are the source and whose last
# commit dates it, dpkg-source, mmdebstrap (and uidmap, which it needs without root) for the
# clean root they are built in, and lintian and hardening-check (devscripts) to check them.
PACKAGE_PACKAGES=(git dpkg-dev mmdebstrap uidmap lintian devscripts)
# What the Windows game needs to be cross-built: the MinGW-w64 compilers, the native compiler
# for the tool that writes its icon, rsvg-convert, which draws the icon's sizes, wixl with
# Debian's Python and its msi library for the installer, and strip-nondeterminism for the zips.
WINDOWS_PACKAGES=(cmake make g++ g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix librsvg2-bin
    wixl python3 python3-gi gir1.2-libmsi-1.0 strip-nondeterminism)
# What playing it under Wine in the tests needs beyond the other tests' X server and driver: the
# 64-bit loader, the 32-bit one, which Debian keeps in the i386 architecture, and msiinfo
# (msitools), which the installer's test reads the installers with.
WINE_PACKAGES=(wine wine64 wine32:i386 msitools)
# What the browser game needs: Emscripten (with Node) builds it, GoogleTest's sources for the
# core's tests in wasm, and three engines test it: headless Chromium driven by Selenium, Firefox
# ESR driven by puppeteer-core from npm, and WebKitGTK's MiniBrowser under Xvfb driven by
# Selenium. The native compiler and zlib build the tools that draw its icons and write its
# manifest; fontTools, with brotli, cuts the fonts down and writes them as WOFF2; esbuild minifies
# the scripts and the style; the local server sends brotli too. The tests also serve the site
# from a stock nginx and from Apache.
WEB_PACKAGES=(cmake make emscripten nodejs libgtest-dev fonts-liberation fonts-kaushanscript g++
    zlib1g-dev python3-fonttools python3-brotli esbuild)
WEB_TEST_PACKAGES=(chromium chromium-driver python3-selenium python3-pil firefox-esr
    webkit2gtk-driver xvfb nginx apache2-bin)

# What the browser tests load from npm, at the versions tests/web/package-lock.json pins, into
# tests/web/node_modules; installed again only when the lock file changes. A Node from Debian
# comes without npm, one from elsewhere with it. puppeteer-core drives Debian's Firefox and
# fetches no browser of its own.
ensure_web_test_modules() {
    local folder=tests/web
    [ "$folder/node_modules/.package-lock.json" -nt "$folder/package-lock.json" ] && return 0
    command -v npm >/dev/null || ensure_packages npm
    # Node carries its own list of authorities; the system's, which the machine's administrator
    # keeps, is trusted too.
    NODE_EXTRA_CA_CERTS="${NODE_EXTRA_CA_CERTS:-/etc/ssl/certs/ca-certificates.crt}" \
        PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix "$folder" --ignore-scripts --no-audit --no-fund
}
