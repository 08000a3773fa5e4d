# Installs into STAGE as a packager would, then builds and runs Caller.cpp against what was installed.

function(run)
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
    set(output "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${STAGE})
run(${CMAKE_COMMAND} -E env DESTDIR=${STAGE} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /opt/tvq)
set(prefix ${STAGE}/opt/tvq)

foreach(provider IN ITEMS tvqvelora tvqbaseserver)
    list(APPEND expected ${LIBDIR}/cmpi/lib${provider}.so
                         share/tvq/registration/sfcb/${provider}.reg
                         share/tvq/registration/pegasus/${provider}-registration.mof)
endforeach()
foreach(classes IN ITEMS baseserver velora velora-indications velora-views)
    list(APPEND expected share/tvq/schema/${classes}.mof)
endforeach()
foreach(example IN ITEMS minimal storage devices blades host)
    list(APPEND expected share/tvq/examples/${example}.json)
endforeach()
foreach(file IN LISTS expected)
    if(NOT EXISTS ${prefix}/${file})
        message(SEND_ERROR "${file} was not installed")
    endif()
endforeach()

# The program calls nothing in the platform library itself, so the device libraries have to find it on their own.
if(SANITIZERS)
    set(sanitize -fsanitize=${SANITIZERS})
endif()
run(${COMPILER} -std=c++20 ${sanitize} -I${prefix}/${INCLUDEDIR}/tvq ${CMAKE_CURRENT_LIST_DIR}/Caller.cpp
    -o ${STAGE}/caller -L${prefix}/${LIBDIR} -Wl,--enable-new-dtags,-rpath,${prefix}/${LIBDIR} -lethmri -lfchbamri)

configure_file(${SOURCE_DIR}/examples/devices.json ${STAGE}/etc/cim/host.json COPYONLY)
file(WRITE ${STAGE}/etc/hba.conf "com.example.hba ${HBA_VENDOR}\n")
run(${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH TVQ_ROOT=${STAGE} ${STAGE}/caller)
# The vendor library's first adapter is sound and sits in the example host's slot 12; each of the others has a fault.
string(JOIN "\n" expected_output
    "vmnic0 is up"
    "vmnic1 is down"
    "fc0 (status 0, slot 12) has 1 ports"
    "  0 21:00:00:0A:AB:01:02:04 Online 8 GB"
    "fc1 (status 1, slot -1) has 2 ports"
    "  1 21:00:00:0A:AB:01:02:04 Online 8 GB"
    "  2 21:00:00:0A:AB:01:02:04 Online 8 GB"
    "fc2 (status 1, slot -1) has 0 ports"
    "fc3 (status 1, slot -1) has 0 ports"
    "Undefined (status 1, slot -1) has 0 ports"
    "")
if(NOT output STREQUAL expected_output)
    message(FATAL_ERROR "The program printed:\n${output}")
endif()
