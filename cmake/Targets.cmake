# How everything is compiled, and the kinds of target that the folders are.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

include_directories(${PROJECT_SOURCE_DIR})
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wformat=2 -Wnon-virtual-dtor -Wold-style-cast
                    -fno-semantic-interposition)
if(TVQ_WERROR)
    add_compile_options(-Werror)
endif()
if(TVQ_SANITIZERS)
    add_compile_options(-fsanitize=${TVQ_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer -g1)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${TVQ_SANITIZERS})
endif()

# tvq_folder(<target> SOURCES ... [USES <folders below it>...]): one folder as a static library.
function(tvq_folder target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_library(${target} STATIC ${arg_SOURCES})
    target_link_libraries(${target} PUBLIC ${arg_USES})
endfunction()

# tvq_provider(<library> SOURCES ... USES ...): a provider library. It exports the four entry points and nothing else,
# so two providers in one process share no state, and it leaves no symbol for the object manager to resolve.
function(tvq_provider library)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    set(exports ${PROJECT_SOURCE_DIR}/providers/common/exports.map)
    add_library(${library} MODULE ${arg_SOURCES})
    target_link_libraries(${library} PRIVATE tvq_entry_points ${arg_USES})
    target_link_options(${library} PRIVATE LINKER:--version-script=${exports} LINKER:--no-undefined)
    set_target_properties(${library} PROPERTIES LINK_DEPENDS ${exports})
    install(TARGETS ${library} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmpi)
endfunction()

# tvq_shared_library(<library> SOURCES ... HEADERS ... [USES ...] [PRIVATE ...]): a library that programs outside this
# project link. HEADERS are the ones they need, installed under include/tvq/; PRIVATE libraries do not show in them.
function(tvq_shared_library library)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;HEADERS;USES;PRIVATE")
    add_library(${library} SHARED ${arg_SOURCES})
    target_sources(${library} PUBLIC FILE_SET HEADERS BASE_DIRS ${PROJECT_SOURCE_DIR} FILES ${arg_HEADERS})
    target_link_libraries(${library} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
    target_link_options(${library} PRIVATE LINKER:--no-undefined)
    set_target_properties(${library} PROPERTIES INSTALL_RPATH $ORIGIN LINKER_LANGUAGE CXX)
    install(TARGETS ${library} LIBRARY FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tvq)
endfunction()
