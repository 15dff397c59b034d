# The build-time tools of a Windows or a browser build: their own targets in a native build, or,
# when cross-compiling, the same targets from a native build of these sources beside it.
# ZELVOR_HOST_TOOLS names the tools of tools/ the build runs (the icon writer unless set); each
# is then at ${ZELVOR_HOST_TOOLS_DIR}/NAME, built by ${ZELVOR_HOST_TOOLS_DEPENDS}. An icon writer
# given on the command line (-DZELVOR_ICO_WRITER=...) is used as it is, so that the 64-bit and
# the 32-bit Windows builds need only one native build.
if(NOT DEFINED ZELVOR_HOST_TOOLS)
    set(ZELVOR_HOST_TOOLS zelvor_ico_writer)
endif()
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
set(ZELVOR_HOST_TOOLS_DIR ${host_dir}/tools)
list(TRANSFORM ZELVOR_HOST_TOOLS PREPEND ${ZELVOR_HOST_TOOLS_DIR}/ OUTPUT_VARIABLE host_tool_files)
ExternalProject_Add(zelvor_host_tools
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${host_dir}
    CMAKE_ARGS -DZELVOR_BUILD_UI=OFF -DZELVOR_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
    BUILD_COMMAND ${CMAKE_COMMAND} --build ${host_dir} --target ${ZELVOR_HOST_TOOLS}
    INSTALL_COMMAND ""
    # The tools' sources are the game's; let the native build judge what changed.
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${host_tool_files}
)
# The target orders the builds; the tools' own files make what they wrote stale when a tool
# changes, which a dependency on the target alone never does.
set(ZELVOR_HOST_TOOLS_DEPENDS zelvor_host_tools ${host_tool_files})
set(ZELVOR_ICO_WRITER ${ZELVOR_HOST_TOOLS_DIR}/zelvor_ico_writer)
set(ZELVOR_ICO_WRITER_DEPENDS zelvor_host_tools ${ZELVOR_ICO_WRITER})
