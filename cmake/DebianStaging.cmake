# Run by CPack on the staged install tree before it becomes the Debian package. Debian's
# policy differs from a plain install in a few places: games live in /usr/games, the package
# carries its copyright file and changelog, and the changelog and the manual page are
# compressed (gzip -9n: no name or time stamp, so the package builds reproducibly).
set(usr ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(doc ${usr}/share/doc/${CPACK_PACKAGE_NAME})

file(MAKE_DIRECTORY ${usr}/games)
file(RENAME ${usr}/bin/${CPACK_PACKAGE_NAME} ${usr}/games/${CPACK_PACKAGE_NAME})
file(GLOB left ${usr}/bin/*)
if(NOT left)
    file(REMOVE_RECURSE ${usr}/bin)
endif()

file(COPY ${CPACK_GYRELITH_DEBIAN_COPYRIGHT} ${CPACK_GYRELITH_DEBIAN_CHANGELOG}
    DESTINATION ${doc} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

file(GLOB manpages ${usr}/share/man/man*/*.[1-9])
foreach(file ${doc}/changelog ${manpages})
    execute_process(COMMAND gzip -9nf ${file} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "gzip ${file} failed: ${result}")
    endif()
endforeach()
