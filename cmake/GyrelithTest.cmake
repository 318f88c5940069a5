include(GoogleTest)

# gyrelith_add_test(NAME name SOURCES ... LIBS ... [GUI] [PROGRAM])
# Builds one GoogleTest executable with the tests' shared helpers (gyrelith_test_support) and
# registers its tests with CTest. GUI tests run on Qt's offscreen platform, so they need no
# display. PROGRAM tests run the built program (GYRELITH_PROGRAM), which is built first.
function(gyrelith_add_test)
    cmake_parse_arguments(ARG "GUI;PROGRAM" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} gyrelith_test_support)
    if(ARG_PROGRAM)
        add_dependencies(${ARG_NAME} gyrelith)
    endif()
    set(env "")
    if(ARG_GUI)
        set(env "QT_QPA_PLATFORM=offscreen")
    endif()
    gtest_discover_tests(${ARG_NAME}
        PROPERTIES ENVIRONMENT "${env}"
        DISCOVERY_TIMEOUT 60)
endfunction()
