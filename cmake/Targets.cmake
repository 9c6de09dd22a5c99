# The sources below some folders of the current directory.
function(quessel_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One layer of the architecture. Its users link every object file, because components register themselves by name
# and a linker would drop those that only a template mentions.
function(quessel_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "FOLDERS;USES")
    quessel_sources(sources ${LAYER_FOLDERS})

    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE quessel_base ${LAYER_USES})
    if(NOT sources)
        return()
    endif()
    add_library(${name}_objects OBJECT ${sources})
    target_link_libraries(${name}_objects PRIVATE quessel_base)
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
    if(name STREQUAL "engine")
        # Even an unoptimised build has to simulate whole levels quickly.
        target_compile_options(engine_objects PRIVATE $<$<CONFIG:Debug>:-O1>)
        target_precompile_headers(engine_objects PRIVATE ${QUESSEL_PRECOMPILED})
    else()
        target_precompile_headers(${name}_objects REUSE_FROM quessel_precompiled)
    endif()
endfunction()

# A program made of one folder under tools/.
function(quessel_program name folder)
    quessel_sources(sources ${folder})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
