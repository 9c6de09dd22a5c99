set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The build tree has the shape of an installation, so the programs find their data the same way in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(QUESSEL_DATA_DIR ${PROJECT_BINARY_DIR}/share/quessel)

set(QUESSEL_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize=")
option(QUESSEL_FUZZ "Build the fuzzers; needs Clang" OFF)

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror)
# Replays depend on every float operation being rounded on its own.
add_compile_options(-ffp-contract=off)
add_compile_definitions(_GLIBCXX_ASSERTIONS GLM_FORCE_CTOR_INIT)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports these inside std::string and std::optional once they are inlined.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

# What the sanitized programs that the build itself runs need in their environment: the reports that belong to the
# system's libraries are set aside, as the test presets do.
set(QUESSEL_SANITIZER_ENV "")
if(QUESSEL_SANITIZE)
    add_compile_options(-fsanitize=${QUESSEL_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QUESSEL_SANITIZE})
    if(QUESSEL_SANITIZE MATCHES "address")
        list(APPEND QUESSEL_SANITIZER_ENV "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
    endif()
    if(QUESSEL_SANITIZE MATCHES "thread")
        list(APPEND QUESSEL_SANITIZER_ENV "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/tsan.supp")
    endif()
endif()

if(QUESSEL_FUZZ)
    # Warnings are the business of the compiler that builds the game.
    add_compile_options(-fsanitize=fuzzer-no-link -Wno-error)
    # Clang 14 cannot assemble a coroutine that carries the function-type check.
    if(QUESSEL_SANITIZE MATCHES "undefined")
        add_compile_options(-fno-sanitize=function)
    endif()
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
