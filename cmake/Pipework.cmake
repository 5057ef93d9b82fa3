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
# ThreadSanitizer (the tsan preset): the threaded tests look for data races (make test-tsan).
option(PIPEWORK_TSAN "Build with ThreadSanitizer" OFF)
if(PIPEWORK_TSAN)
    if(PIPEWORK_SANITIZE)
        message(FATAL_ERROR "PIPEWORK_TSAN and PIPEWORK_SANITIZE cannot be combined")
    endif()
    target_compile_options(pipework_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
    target_link_options(pipework_options INTERFACE -fsanitize=thread)
endif()
target_compile_definitions(pipework_options INTERFACE PIPEWORK_SOURCE_DIR="${PIPEWORK_ROOT}")

# pipework_add_library(NAME SOURCES... [DEPS targets...])
#   A static library of one subsystem; include paths are rooted at src/.
function(pipework_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC pipework_options ${ARG_DEPS})
endfunction()

# Test tiers: each ctest test carries its tier's label and fails once past its tier's time limit, so a
# hanging test fails clearly (tests/README.md).
#   unit     plain classes in process                                   10 s a test
#   scene    game scenes, screens and components in process (null engine) 30 s a test
#   process  real runs of the binaries: the game, the tools, the service  120 s a test
# The sanitizer builds run several times slower and scale the limits (PIPEWORK_TEST_TIME_SCALE).
set(PIPEWORK_TEST_TIME_SCALE 1 CACHE STRING "Factor on every test tier's time limit (slower builds)")
math(EXPR PIPEWORK_TEST_TIMEOUT_unit "10 * ${PIPEWORK_TEST_TIME_SCALE}")
math(EXPR PIPEWORK_TEST_TIMEOUT_scene "30 * ${PIPEWORK_TEST_TIME_SCALE}")
math(EXPR PIPEWORK_TEST_TIMEOUT_process "120 * ${PIPEWORK_TEST_TIME_SCALE}")

# pipework_add_test(NAME SOURCES... [DEPS targets...] [TIER unit|scene|process] [LABELS labels...]
#                   [THREADED gtest-filter])
#   A GoogleTest executable; every test case becomes a CTest test labelled with its tier (unit unless
#   told; process when LABELS has e2e) and LABELS. The cases the THREADED filter names (as
#   --gtest_filter takes it, ':' between patterns) run threads of their own and are labelled
#   "threaded" as well: the thread-sanitizer build runs those (make test-tsan).
function(pipework_add_test name)
    cmake_parse_arguments(ARG "" "TIER;THREADED" "SOURCES;DEPS;LABELS" ${ARGN})
    if(NOT ARG_TIER)
        if("e2e" IN_LIST ARG_LABELS)
            set(ARG_TIER process)
        else()
            set(ARG_TIER unit)
        endif()
    endif()
    if(NOT DEFINED PIPEWORK_TEST_TIMEOUT_${ARG_TIER})
        message(FATAL_ERROR "${name}: unknown test tier ${ARG_TIER} (unit, scene or process)")
    endif()
    set(labels ${ARG_TIER} ${ARG_LABELS})
    list(REMOVE_DUPLICATES labels)
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE pipework_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    # tests/support: the helpers every test may use (wait_until.h).
    target_include_directories(${name} PRIVATE ${PIPEWORK_ROOT}/tests/support)
    target_compile_definitions(${name} PRIVATE PIPEWORK_TEST_TIME_SCALE=${PIPEWORK_TEST_TIME_SCALE})
    set(properties ENVIRONMENT "PIPEWORK_SOURCE_DIR=${PIPEWORK_ROOT}" TIMEOUT ${PIPEWORK_TEST_TIMEOUT_${ARG_TIER}})
    # The labels are set by a file ctest reads after the discovered tests: gtest_discover_tests writes
    # its properties out flat, and a list of labels would lose every label after the first.
    set(label_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake)
    if(ARG_THREADED)
        gtest_discover_tests(${name}
            WORKING_DIRECTORY ${PIPEWORK_ROOT}
            TEST_FILTER "${ARG_THREADED}"
            TEST_LIST ${name}_THREADED_TESTS
            PROPERTIES ${properties}
            DISCOVERY_TIMEOUT 60)
        gtest_discover_tests(${name}
            WORKING_DIRECTORY ${PIPEWORK_ROOT}
            TEST_FILTER "-${ARG_THREADED}"
            TEST_LIST ${name}_OTHER_TESTS
            PROPERTIES ${properties}
            DISCOVERY_TIMEOUT 60)
        set_property(GLOBAL APPEND PROPERTY PIPEWORK_THREADED_TESTS ${name})
        file(WRITE ${label_file}
             "if(${name}_THREADED_TESTS)\n"
             "  set_tests_properties(\${${name}_THREADED_TESTS} PROPERTIES LABELS \"${labels};threaded\")\n"
             "endif()\n"
             "if(${name}_OTHER_TESTS)\n"
             "  set_tests_properties(\${${name}_OTHER_TESTS} PROPERTIES LABELS \"${labels}\")\n"
             "endif()\n")
    else()
        gtest_discover_tests(${name}
            WORKING_DIRECTORY ${PIPEWORK_ROOT}
            TEST_LIST ${name}_TESTS
            PROPERTIES ${properties}
            DISCOVERY_TIMEOUT 60)
        file(WRITE ${label_file}
             "if(${name}_TESTS)\n"
             "  set_tests_properties(\${${name}_TESTS} PROPERTIES LABELS \"${labels}\")\n"
             "endif()\n")
    endif()
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${label_file})
endfunction()

# pipework_add_bench(NAME SOURCES... [DEPS targets...])
#   A Google Benchmark executable build/bin/bench_<NAME>, run by `make bench`.
function(pipework_add_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(bench_${name} ${ARG_SOURCES})
    target_link_libraries(bench_${name} PRIVATE pipework_options ${ARG_DEPS} benchmark::benchmark)
endfunction()
