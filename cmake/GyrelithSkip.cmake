# gyrelith_skip(what): ends a test script that cannot run here because it needs what (a tool,
# a module, a privilege). It prints GoogleTest's skip marker, which CTest counts as a skip
# (see GyrelithTest.cmake). Under CI=true, where everything a test needs is installed, the same
# lack is an error and the test fails.
# Usage in a script run by cmake -P: include(.../GyrelithSkip.cmake), then gyrelith_skip(...).
# Run as a script of its own, cmake -DNEEDS=what -P GyrelithSkip.cmake skips at once.
macro(gyrelith_skip what)
    string(TOLOWER "$ENV{CI}" gyrelith_ci)
    if(gyrelith_ci MATCHES "^(1|true|yes|on|y)$")
        message(FATAL_ERROR "This test needs ${what}, and under CI=true nothing may be missing")
    endif()
    message("[  SKIPPED ] needs ${what}")
    return()
endmacro()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE AND DEFINED NEEDS)
    gyrelith_skip("${NEEDS}")
endif()
