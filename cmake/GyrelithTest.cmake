include(GoogleTest)

# A test that cannot run here (a tool, a privilege or a module is missing) says so with the
# marker of GoogleTest's GTEST_SKIP, "[  SKIPPED ]"; the scripts print it through
# GyrelithSkip.cmake. CTest counts such a test as skipped, never as passed. Under CI=true, where
# everything is installed, the same test fails instead: the tests' main (tests/support/
# testmain.cpp) and GyrelithSkip.cmake read CI when the test runs.
set(GYRELITH_SKIP_REGEX "\\[  SKIPPED \\]")
set(GYRELITH_SKIP_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/GyrelithSkip.cmake)

# The labels of a test: unit (in the test's own process, no window), gui (a Qt window on the
# offscreen platform), system (runs the built program, another tool, a mount or another user),
# slow (many seconds). The preset unit runs `-L unit -LE slow`, the quick loop.
function(gyrelith_test_labels out)
    cmake_parse_arguments(ARG "GUI;SYSTEM;SLOW" "" "" ${ARGN})
    set(labels "")
    if(ARG_GUI)
        list(APPEND labels gui)
    endif()
    if(ARG_SYSTEM)
        list(APPEND labels system)
    endif()
    if(NOT labels)
        set(labels unit)
    endif()
    if(ARG_SLOW)
        list(APPEND labels slow)
    endif()
    set(${out} "${labels}" PARENT_SCOPE)
endfunction()

# gyrelith_add_test(NAME name SOURCES ... LIBS ... [GUI] [PROGRAM] [SYSTEM] [SLOW]
#                   [SYSTEM_TESTS test ...] [SLOW_TESTS test ...])
# Builds one GoogleTest executable with the tests' shared helpers (gyrelith_test_support) and
# registers its tests with CTest, labelled as gyrelith_test_labels says. GUI tests run on Qt's
# offscreen platform, so they need no display. PROGRAM tests run the built program
# (GYRELITH_PROGRAM), which is built first; they and SYSTEM tests are labelled system. SLOW
# labels every test of the executable slow; SYSTEM_TESTS and SLOW_TESTS label only the tests
# named, each as Suite.Test or as Suite.* for every test of a suite.
function(gyrelith_add_test)
    cmake_parse_arguments(ARG "GUI;PROGRAM;SYSTEM;SLOW" "NAME" "SOURCES;LIBS;SYSTEM_TESTS;SLOW_TESTS"
                          ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} gyrelith_test_support)
    set(kind "")
    foreach(flag GUI SYSTEM SLOW)
        if(ARG_${flag})
            list(APPEND kind ${flag})
        endif()
    endforeach()
    if(ARG_PROGRAM)
        add_dependencies(${ARG_NAME} gyrelith)
        list(APPEND kind SYSTEM)
    endif()
    gyrelith_discover_tests(${ARG_NAME} ${kind}
        SYSTEM_TESTS ${ARG_SYSTEM_TESTS} SLOW_TESTS ${ARG_SLOW_TESTS})
endfunction()

# gyrelith_discover_tests(target [GUI] [SYSTEM] [SLOW] [TEST_SUFFIX suffix] [TEST_FILTER filter]
#                         [ENVIRONMENT_MODIFICATION ...]
#                         [SYSTEM_TESTS test ...] [SLOW_TESTS test ...])
# Registers the tests of a GoogleTest executable with their labels, the skip detection and,
# for GUI, the offscreen platform; once more with a TEST_SUFFIX for the same tests under other
# conditions, where TEST_FILTER (a --gtest_filter) can choose some of them.
# The executable lists its tests when CTest starts, and again only once it has been rebuilt:
# building a test never runs it.
function(gyrelith_discover_tests target)
    cmake_parse_arguments(ARG "GUI;SYSTEM;SLOW" "TEST_SUFFIX;TEST_FILTER"
                          "ENVIRONMENT_MODIFICATION;SYSTEM_TESTS;SLOW_TESTS" ${ARGN})
    set(kind "")
    foreach(flag GUI SYSTEM SLOW)
        if(ARG_${flag})
            list(APPEND kind ${flag})
        endif()
    endforeach()
    gyrelith_test_labels(labels ${kind})
    set(properties "")
    if(ARG_GUI)
        list(APPEND properties ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    endif()
    if(ARG_ENVIRONMENT_MODIFICATION)
        list(APPEND properties ENVIRONMENT_MODIFICATION "${ARG_ENVIRONMENT_MODIFICATION}")
    endif()
    set(options "")
    if(ARG_TEST_SUFFIX)
        list(APPEND options TEST_SUFFIX ${ARG_TEST_SUFFIX})
    endif()
    if(ARG_TEST_FILTER)
        list(APPEND options TEST_FILTER ${ARG_TEST_FILTER})
    endif()
    string(MAKE_C_IDENTIFIER "gyrelith_${target}${ARG_TEST_SUFFIX}" list)
    gtest_discover_tests(${target} ${options}
        TEST_LIST ${list}
        PROPERTIES ${properties}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60)

    # The discovered tests exist only once CTest has read the list that discovery wrote; this
    # file, which CTest reads after that list, gives them their labels. (Discovery itself would
    # pass a list of labels on as separate words, and CTest adds to labels, never replaces.)
    # A test takes SYSTEM and SLOW from its own name and from its suite's Suite.*. A target
    # that a build leaves out, as the tsan preset does, has no list and no warning.
    set(named ${ARG_SYSTEM_TESTS} ${ARG_SLOW_TESTS})
    list(REMOVE_DUPLICATES named)
    set(named_flags "")
    foreach(test IN LISTS named)
        set(flags "")
        if(test IN_LIST ARG_SYSTEM_TESTS)
            string(APPEND flags "system")
        endif()
        if(test IN_LIST ARG_SLOW_TESTS)
            string(APPEND flags "slow")
        endif()
        list(APPEND named_flags "${flags}")
    endforeach()
    # The labels for each set of flags a test can gather.
    gyrelith_test_labels(labels_system ${kind} SYSTEM)
    gyrelith_test_labels(labels_slow ${kind} SLOW)
    gyrelith_test_labels(labels_systemslow ${kind} SYSTEM SLOW)
    string(LENGTH "${ARG_TEST_SUFFIX}" suffix_length)
    string(CONCAT script
        "set(gyrelith_named \"${named}\")\n"
        "set(gyrelith_named_flags \"${named_flags}\")\n"
        "set(gyrelith_labels_ \"${labels}\")\n"
        "set(gyrelith_labels_system \"${labels_system}\")\n"
        "set(gyrelith_labels_slow \"${labels_slow}\")\n"
        "set(gyrelith_labels_systemslow \"${labels_systemslow}\")\n"
        "set(gyrelith_found \"\")\n"
        "foreach(test IN LISTS ${list})\n"
        "    string(LENGTH \"\${test}\" length)\n"
        "    math(EXPR length \"\${length} - ${suffix_length}\")\n"
        "    string(SUBSTRING \"\${test}\" 0 \${length} base)\n"
        "    string(REGEX REPLACE \"\\\\..*\" \".*\" suite \"\${base}\")\n"
        "    set(flags \"\")\n"
        "    foreach(name IN ITEMS \"\${suite}\" \"\${base}\")\n"
        "        list(FIND gyrelith_named \"\${name}\" at)\n"
        "        if(NOT at EQUAL -1)\n"
        "            list(GET gyrelith_named_flags \${at} more)\n"
        "            string(APPEND flags \"\${more}\")\n"
        "            list(APPEND gyrelith_found \"\${name}\")\n"
        "        endif()\n"
        "    endforeach()\n"
        "    set(system \"\")\n"
        "    set(slow \"\")\n"
        "    if(flags MATCHES system)\n"
        "        set(system system)\n"
        "    endif()\n"
        "    if(flags MATCHES slow)\n"
        "        set(slow slow)\n"
        "    endif()\n"
        "    set_tests_properties(\"\${test}\" PROPERTIES LABELS\n"
        "        \"\${gyrelith_labels_\${system}\${slow}}\")\n"
        "endforeach()\n"
        "foreach(name IN LISTS gyrelith_named)\n"
        "    list(FIND gyrelith_found \"\${name}\" at)\n"
        "    if(at EQUAL -1 AND DEFINED ${list})\n"
        "        message(WARNING \"${target} has no test \${name}\")\n"
        "    endif()\n"
        "endforeach()\n")
    set(file ${CMAKE_CURRENT_BINARY_DIR}/${list}_properties.cmake)
    file(WRITE ${file} "${script}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()

# gyrelith_add_script_test(NAME name COMMAND ... LABELS ... [TOOLS program...]
#                          [MISSING what] [TIMEOUT seconds] [PROPERTIES ...])
# A test that is a script or another program, labelled with LABELS. It is registered whether
# or not the TOOLS it runs are installed: where one is missing (or MISSING names something else
# it lacks), it stands in the list as skipped with what it needed (failed under CI=true),
# instead of vanishing. Its own skips are seen as GoogleTest's are.
function(gyrelith_add_script_test)
    cmake_parse_arguments(ARG "" "NAME;TIMEOUT;MISSING" "TOOLS;COMMAND;LABELS;PROPERTIES" ${ARGN})
    set(missing "")
    foreach(tool ${ARG_TOOLS})
        string(MAKE_C_IDENTIFIER "GYRELITH_TOOL_${tool}" variable)
        find_program(${variable} ${tool})
        if(NOT ${variable})
            list(APPEND missing ${tool})
        endif()
    endforeach()
    if(ARG_MISSING)
        list(APPEND missing "${ARG_MISSING}")
    endif()
    if(missing)
        string(REPLACE ";" ", " missing "${missing}")
        add_test(NAME ${ARG_NAME}
            COMMAND ${CMAKE_COMMAND} "-DNEEDS=${missing}" -P ${GYRELITH_SKIP_SCRIPT})
    else()
        add_test(NAME ${ARG_NAME} COMMAND ${ARG_COMMAND})
    endif()
    set_tests_properties(${ARG_NAME} PROPERTIES
        LABELS "${ARG_LABELS}"
        SKIP_REGULAR_EXPRESSION "${GYRELITH_SKIP_REGEX}"
        ${ARG_PROPERTIES})
    if(ARG_TIMEOUT)
        set_tests_properties(${ARG_NAME} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    endif()
endfunction()
