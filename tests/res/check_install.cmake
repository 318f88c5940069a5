# cmake -DBUILD_DIR=... -DPREFIX=... -DBINDIR=... -DDATADIR=... -DMANDIR=... -P check_install.cmake
# Fails with a message for the first thing that is missing or wrong.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(share ${PREFIX}/${DATADIR})
set(program ${PREFIX}/${BINDIR}/gyrelith)
set(manpage ${PREFIX}/${MANDIR}/man1/gyrelith.1)

foreach(path ${program} ${manpage} ${share}/applications/gyrelith.desktop
        ${share}/bash-completion/completions/gyrelith
        ${share}/metainfo/org.example.gyrelith.metainfo.xml
        ${share}/icons/hicolor/scalable/apps/gyrelith.svg)
    if(NOT EXISTS ${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()

file(READ ${share}/applications/gyrelith.desktop entry)
string(PREPEND entry "\n")
foreach(line "[Desktop Entry]" "Type=Application" "Name=Gyrelith" "Exec=gyrelith"
        "Icon=gyrelith" "Terminal=false" "Categories=Game;LogicGame;")
    string(FIND "${entry}" "\n${line}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "desktop entry lacks the line '${line}'")
    endif()
endforeach()

# A PNG's width and height are the big-endian words at bytes 16 and 20.
foreach(size 16 22 24 32 48 64 128 256)
    set(png ${share}/icons/hicolor/${size}x${size}/apps/gyrelith.png)
    if(NOT EXISTS ${png})
        message(FATAL_ERROR "not installed: ${png}")
    endif()
    file(READ ${png} header LIMIT 24 HEX)
    math(EXPR hex "${size}" OUTPUT_FORMAT HEXADECIMAL)
    string(REPLACE "0x" "" hex ${hex})
    string(LENGTH ${hex} digits)
    while(digits LESS 8)
        string(PREPEND hex "0")
        math(EXPR digits "${digits} + 1")
    endwhile()
    string(SUBSTRING ${header} 0 16 signature)
    string(SUBSTRING ${header} 32 16 dimensions)
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT dimensions STREQUAL "${hex}${hex}")
        message(FATAL_ERROR "${png} is not a ${size}x${size} PNG")
    endif()
endforeach()

# Every option that --help lists is documented in the manual page.
execute_process(COMMAND ${program} --help OUTPUT_VARIABLE usage RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "gyrelith --help failed: ${result}")
endif()
# The installed program finds its private libraries beside itself: an output of the commands
# library, and the window of the window library, which stays open until it is closed.
file(REMOVE ${PREFIX}/maze.png)
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
        ${program} --size 1 --seed 1 --export ${PREFIX}/maze.png
    RESULT_VARIABLE result ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR NOT EXISTS ${PREFIX}/maze.png)
    message(FATAL_ERROR "the installed program wrote no PNG picture: ${result} ${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
        XDG_CONFIG_HOME=${PREFIX}/config XDG_DATA_HOME=${PREFIX}/data timeout 5 ${program}
    RESULT_VARIABLE result ERROR_VARIABLE err)
if(NOT result EQUAL 124)
    message(FATAL_ERROR "the installed program's window did not stay open: ${result} ${err}")
endif()

string(REGEX MATCHALL "--[a-z][a-z-]*" options "${usage}")
list(REMOVE_DUPLICATES options)
if(NOT options)
    message(FATAL_ERROR "gyrelith --help lists no options")
endif()
file(READ ${manpage} manual)
foreach(option ${options})
    string(REPLACE "-" "\\-" escaped ${option})
    string(FIND "${manual}" ".BI ${escaped} " at_bi)
    string(FIND "${manual}" ".B ${escaped}\n" at_b)
    if(at_bi EQUAL -1 AND at_b EQUAL -1)
        message(FATAL_ERROR "the manual page does not document ${option}")
    endif()
endforeach()

find_program(GROFF groff)
if(GROFF)
    execute_process(COMMAND ${GROFF} -man -ww -z ${manpage} ERROR_VARIABLE warnings)
    if(warnings)
        message(FATAL_ERROR "groff warns about the manual page:\n${warnings}")
    endif()
endif()
