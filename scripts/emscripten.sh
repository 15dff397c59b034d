# The environment Debian's Emscripten needs here; sourced by the scripts that build the web game,
# after ensure_packages has installed it.
# Its emcc finds its acorn module only here when another node comes first on the PATH.
export NODE_PATH=/usr/share/nodejs
# Debian ships the system libraries prebuilt in a frozen cache that every user reads as it is;
# a cache folder of our own would start empty, and the frozen emcc refuses to fill it.
if [ ! -e /usr/share/emscripten/cache/sysroot_install.stamp ]; then
    echo "Emscripten's system cache is missing from /usr/share/emscripten/cache;" \
        "reinstall the emscripten package" >&2
    return 1
fi
# Compiler launchers are for the native compilers.
unset CMAKE_CXX_COMPILER_LAUNCHER
