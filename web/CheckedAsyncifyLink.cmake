# Runs the module's link and fails it when the Asyncify list names a function the module does not
# have: Binaryen only warns, and the game-over message would then tear the tick it waits in.
# Arguments: --, then the link command.
math(EXPR last "${CMAKE_ARGC} - 1")
set(command)
set(output)
set(next_is_output FALSE)
foreach(index RANGE 4 ${last})
    set(argument "${CMAKE_ARGV${index}}")
    list(APPEND command "${argument}")
    if(next_is_output)
        set(output "${argument}")
    endif()
    set(next_is_output FALSE)
    if(argument STREQUAL "-o")
        set(next_is_output TRUE)
    endif()
endforeach()
execute_process(COMMAND ${command} RESULT_VARIABLE result ERROR_VARIABLE errors
    ECHO_ERROR_VARIABLE)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "link failed: ${result}")
endif()
if(errors MATCHES "Asyncify [a-z]+ ?list contained a non-")
    # Gone, so that the next build links again instead of taking it as up to date.
    file(REMOVE "${output}")
    message(FATAL_ERROR "The Asyncify list in web/CMakeLists.txt names a function the module "
        "does not have; name the functions on the road from zelvor_tick to the game-over "
        "message as the optimiser leaves them.")
endif()
