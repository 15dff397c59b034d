# 32-bit Windows, as the game first ran: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/i686-w64-mingw32.cmake
set(ZELVOR_MINGW_TRIPLET i686-w64-mingw32)
set(ZELVOR_MINGW_PROCESSOR x86)
include(${CMAKE_CURRENT_LIST_DIR}/MinGW.cmake)
