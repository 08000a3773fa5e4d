# Fails unless LIBRARY defines exactly the four entry points that an object manager looks up, so that two providers in
# one process share nothing.

execute_process(COMMAND ${NM} --dynamic --defined-only --format=posix ${LIBRARY}
                OUTPUT_VARIABLE table COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" lines "${table}")
set(defined)
foreach(line IN LISTS lines)
    string(REGEX REPLACE " .*" "" symbol "${line}")
    list(APPEND defined ${symbol})
endforeach()
list(SORT defined)

set(expected _Generic_Create_AssociationMI _Generic_Create_IndicationMI _Generic_Create_InstanceMI
             _Generic_Create_MethodMI)
if(NOT defined STREQUAL expected)
    message(FATAL_ERROR "${LIBRARY} defines:\n${table}")
endif()
