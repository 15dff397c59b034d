# The build-time tools of a Windows build: its own targets in a native build, or, when
# cross-compiling, the same targets from a native build of these sources beside it. A tool
# given on the command line (-DZELVOR_ICO_WRITER=...) is used as it is, so that the 64-bit and
# the 32-bit builds need only one native build.
set(ZELVOR_ICO_WRITER "" CACHE FILEPATH "A native zelvor_ico_writer to use instead of building one")
if(ZELVOR_ICO_WRITER)
    set(ZELVOR_ICO_WRITER_DEPENDS ${ZELVOR_ICO_WRITER})
    return()
endif()
if(NOT CMAKE_CROSSCOMPILING)
    set(ZELVOR_ICO_WRITER $<TARGET_FILE:zelvor_ico_writer>)
    set(ZELVOR_ICO_WRITER_DEPENDS zelvor_ico_writer)
    return()
endif()

include(ExternalProject)
set(host_dir ${CMAKE_BINARY_DIR}/host-tools)
ExternalProject_Add(zelvor_host_tools
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${host_dir}
    CMAKE_ARGS -DZELVOR_BUILD_UI=OFF -DZELVOR_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
    BUILD_COMMAND ${CMAKE_COMMAND} --build ${host_dir} --target zelvor_ico_writer
    INSTALL_COMMAND ""
    # The tool's sources are the game's; let the native build judge what changed.
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${host_dir}/tools/zelvor_ico_writer
)
set(ZELVOR_ICO_WRITER ${host_dir}/tools/zelvor_ico_writer)
set(ZELVOR_ICO_WRITER_DEPENDS zelvor_host_tools)
