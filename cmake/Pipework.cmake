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

# The allowed graph of src/ (tools/layers.txt, also read by tools/check_layers.sh for the includes),
# for the libraries' link lists: a library of src/ may link the libraries of its own folders and of
# the folders that its sources may include, and no other library of src/.
set(PIPEWORK_LAYERS_TABLE ${PIPEWORK_ROOT}/tools/layers.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PIPEWORK_LAYERS_TABLE})
set(PIPEWORK_LAYER_UNITS "")
set(PIPEWORK_LAYER_EXCEPTIONS "")
file(STRINGS ${PIPEWORK_LAYERS_TABLE} _pipework_layer_lines)
foreach(_line IN LISTS _pipework_layer_lines)
    string(REGEX REPLACE "#.*" "" _line "${_line}")
    string(STRIP "${_line}" _line)
    if(_line STREQUAL "")
        continue()
    endif()
    string(REGEX REPLACE "[ \t]+" ";" _fields "${_line}")
    list(POP_FRONT _fields _kind)
    if(_kind STREQUAL "order")
        set(PIPEWORK_LAYER_ORDER ${_fields})
    elseif(_kind STREQUAL "except")
        list(POP_FRONT _fields _path)
        string(REPLACE "/" "__" _key "${_path}")
        list(APPEND PIPEWORK_LAYER_EXCEPTIONS ${_path})
        set(PIPEWORK_LAYER_EXCEPT_${_key} ${_fields})
    elseif(NOT _kind STREQUAL "only")
        list(POP_FRONT _fields _unit)
        string(REPLACE "/" "__" _key "${_unit}")
        list(APPEND PIPEWORK_LAYER_UNITS ${_unit})
        set(PIPEWORK_LAYER_OF_${_key} ${_kind})
        list(REMOVE_ITEM _fields "-")
        set(PIPEWORK_LAYER_ALLOW_${_key} ${_fields})
    endif()
endforeach()

# The table's row that owns a path relative to src/ (the longest row folder that holds it).
function(_pipework_layer_unit path out)
    set(probe "${path}")
    while(probe MATCHES "/")
        string(REGEX REPLACE "/[^/]*$" "" probe "${probe}")
        if(probe IN_LIST PIPEWORK_LAYER_UNITS)
            set(${out} ${probe} PARENT_SCOPE)
            return()
        endif()
    endwhile()
    set(${out} "" PARENT_SCOPE)
endfunction()

# Records on the library the folders of its sources and the folders they may include.
function(_pipework_layer_record name)
    set(units "")
    set(allowed "")
    foreach(source IN LISTS ARGN)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE full)
        file(RELATIVE_PATH rel ${PIPEWORK_ROOT}/src ${full})
        if(rel MATCHES "^\\.\\.")
            continue()
        endif()
        _pipework_layer_unit("${rel}" unit)
        if(unit STREQUAL "")
            message(FATAL_ERROR "src/${rel} (of ${name}) is in a folder without a row in ${PIPEWORK_LAYERS_TABLE}: add one")
        endif()
        list(APPEND units ${unit})
        string(REPLACE "/" "__" key "${unit}")
        list(FIND PIPEWORK_LAYER_ORDER "${PIPEWORK_LAYER_OF_${key}}" rank)
        foreach(entry IN LISTS PIPEWORK_LAYER_ALLOW_${key})
            if(entry STREQUAL "below")
                foreach(other IN LISTS PIPEWORK_LAYER_UNITS)
                    string(REPLACE "/" "__" okey "${other}")
                    list(FIND PIPEWORK_LAYER_ORDER "${PIPEWORK_LAYER_OF_${okey}}" orank)
                    if(orank LESS rank)
                        list(APPEND allowed ${other})
                    endif()
                endforeach()
            else()
                list(APPEND allowed ${entry})
            endif()
        endforeach()
        foreach(path IN LISTS PIPEWORK_LAYER_EXCEPTIONS)
            if(rel MATCHES "^${path}(\\.[^/]*|/.*)$")
                string(REPLACE "/" "__" ekey "${path}")
                list(APPEND allowed ${PIPEWORK_LAYER_EXCEPT_${ekey}})
            endif()
        endforeach()
    endforeach()
    if(units)
        list(REMOVE_DUPLICATES units)
        list(REMOVE_DUPLICATES allowed)
        set_target_properties(${name} PROPERTIES PIPEWORK_LAYER_UNITS "${units}" PIPEWORK_LAYER_ALLOWED "${allowed}")
        # A deferred call reads its arguments when it runs: EVAL fixes the name now.
        cmake_language(EVAL CODE
            "cmake_language(DEFER DIRECTORY [[${PIPEWORK_ROOT}]] CALL _pipework_layer_check_links [[${name}]])")
    endif()
endfunction()

# Run at the end of the configure step, when every library is defined.
function(_pipework_layer_check_links name)
    get_target_property(units ${name} PIPEWORK_LAYER_UNITS)
    get_target_property(allowed ${name} PIPEWORK_LAYER_ALLOWED)
    get_target_property(links ${name} LINK_LIBRARIES)
    foreach(dep IN LISTS links)
        if(NOT TARGET ${dep})
            continue()
        endif()
        get_target_property(dep_units ${dep} PIPEWORK_LAYER_UNITS)
        if(NOT dep_units)
            continue()
        endif()
        foreach(dep_unit IN LISTS dep_units)
            if(NOT dep_unit IN_LIST units AND NOT dep_unit IN_LIST allowed)
                message(FATAL_ERROR "${name} (src/${units}) links ${dep} (src/${dep_unit}), which "
                                    "${PIPEWORK_LAYERS_TABLE} does not allow it to include")
            endif()
        endforeach()
    endforeach()
endfunction()

# pipework_add_library(NAME SOURCES... [DEPS targets...])
#   A static library of one subsystem; include paths are rooted at src/. A library of src/ may link
#   only what tools/layers.txt lets its folder include.
function(pipework_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC pipework_options ${ARG_DEPS})
    _pipework_layer_record(${name} ${ARG_SOURCES})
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
