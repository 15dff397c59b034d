# The environment Debian's Emscripten needs here; sourced by the scripts that build the web game.
# Its emcc finds its acorn module only here when another node comes first on the PATH.
export NODE_PATH=/usr/share/nodejs
# It builds its system libraries once into its cache, which only root may write.
[ -w /usr/share/emscripten/cache ] || export EM_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/emscripten"
# Compiler launchers are for the native compilers.
unset CMAKE_CXX_COMPILER_LAUNCHER
