include(GoogleTest)

# gyrelith_add_test(NAME name SOURCES ... LIBS ... [GUI])
# Builds one GoogleTest executable and registers its tests with CTest. GUI tests run on
# Qt's offscreen platform, so they need no display.
function(gyrelith_add_test)
    cmake_parse_arguments(ARG "GUI" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    set(env "")
    if(ARG_GUI)
        set(env "QT_QPA_PLATFORM=offscreen")
    endif()
    gtest_discover_tests(${ARG_NAME}
        PROPERTIES ENVIRONMENT "${env}"
        DISCOVERY_TIMEOUT 60)
endfunction()
