# The core's tests compiled to WebAssembly and run under Node, beside the native run.
# Debian ships GoogleTest as source only; it is built here with the wasm compiler.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# One self-contained script per test program: Node cannot fetch a .wasm beside it from a path,
# and the raw file system lets the tests read the fuzz corpus from the source tree.
find_program(ZELVOR_NODE NAMES node nodejs REQUIRED)
set(ZELVOR_NODE_ENVIRONMENT ${CMAKE_CURRENT_LIST_DIR}/NodeEnvironment.js)
# Extra arguments go to the test program; the label names the layer under test.
function(zelvor_add_gtest target label)
    target_link_options(${target} PRIVATE -sSINGLE_FILE=1 -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
        -sENVIRONMENT=node -sEXIT_RUNTIME=1
        "SHELL:--pre-js ${ZELVOR_NODE_ENVIRONMENT}")
    add_test(NAME ${target}_wasm COMMAND ${ZELVOR_NODE} $<TARGET_FILE:${target}> ${ARGN})
    set_tests_properties(${target}_wasm PROPERTIES LABELS "${label};web")
endfunction()
