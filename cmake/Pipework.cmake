# Shared build settings and helpers for every Pipework target.

add_library(pipework_options INTERFACE)
option(PIPEWORK_WERROR "Treat warnings in the project's own code as errors" ON)
target_compile_options(pipework_options INTERFACE -Wall -Wextra -Wpedantic)
if(PIPEWORK_WERROR)
    # Third-party headers come in as system includes, so only our own code is held to this.
    target_compile_options(pipework_options INTERFACE -Werror)
endif()
target_include_directories(pipework_options INTERFACE ${PIPEWORK_ROOT}/src)
if(PIPEWORK_SANITIZE)
    target_compile_options(pipework_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                      -fno-sanitize-recover=undefined)
    target_link_options(pipework_options INTERFACE -fsanitize=address,undefined)
endif()
target_compile_definitions(pipework_options INTERFACE PIPEWORK_SOURCE_DIR="${PIPEWORK_ROOT}")

# pipework_add_library(NAME SOURCES... [DEPS targets...])
#   A static library of one subsystem; include paths are rooted at src/.
function(pipework_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC pipework_options ${ARG_DEPS})
endfunction()

# pipework_add_test(NAME SOURCES... [DEPS targets...] [LABELS labels...])
#   A GoogleTest executable; every test case becomes a CTest test labelled "unit" unless told otherwise.
function(pipework_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
    if(NOT ARG_LABELS)
        set(ARG_LABELS unit)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE pipework_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name}
        WORKING_DIRECTORY ${PIPEWORK_ROOT}
        PROPERTIES LABELS "${ARG_LABELS}" ENVIRONMENT "PIPEWORK_SOURCE_DIR=${PIPEWORK_ROOT}"
        DISCOVERY_TIMEOUT 60)
endfunction()

# pipework_add_bench(NAME SOURCES... [DEPS targets...])
#   A Google Benchmark executable build/bin/bench_<NAME>, run by `make bench`.
function(pipework_add_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(bench_${name} ${ARG_SOURCES})
    target_link_libraries(bench_${name} PRIVATE pipework_options ${ARG_DEPS} benchmark::benchmark)
endfunction()
