# The object manager finds a provider library by its four entry points; nothing else of it is to be seen.

execute_process(COMMAND ${NM} --dynamic --defined-only ${LIBRARY} OUTPUT_VARIABLE table COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^ \n]+\n" symbols "${table}")
list(TRANSFORM symbols STRIP)
list(SORT symbols)
set(expected _Generic_Create_AssociationMI _Generic_Create_IndicationMI _Generic_Create_InstanceMI
             _Generic_Create_MethodMI)
if(NOT symbols STREQUAL expected)
    message(FATAL_ERROR "${LIBRARY} exports:\n${table}")
endif()
