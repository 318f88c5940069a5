# The Debian package, made by CPack from the same install rules as cmake --install:
#   cpack -G DEB --config <build>/CPackConfig.cmake
# dpkg-shlibdeps works out the shared-library dependencies; the staging script adds what a
# Debian package carries besides the install tree (copyright, compressed changelog and manual).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gyrelith)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Quillfern)
set(CPACK_PACKAGE_CONTACT "Quillfern <gyrelith@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://gyrelith.example.org/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draw round mazes to print, save and solve")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Gyrelith draws round mazes: concentric rings around an open centre, with one
way from the centre to a gap at the top, and on request an animated striped
line that shows the way out. The mazes print on one page or save as pictures.
.
From the command line it writes mazes as pictures, JSON data or PDF
worksheets with answer pages, without a window system.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's libraries only recommend their platform plugins, without which the window cannot open.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# Qt's own translations of its standard dialogs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

configure_file(${PROJECT_SOURCE_DIR}/res/debian/changelog.in
    ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)
set(CPACK_GYRELITH_DEBIAN_COPYRIGHT ${PROJECT_SOURCE_DIR}/res/debian/copyright)
set(CPACK_GYRELITH_DEBIAN_CHANGELOG ${PROJECT_BINARY_DIR}/debian/changelog)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianStaging.cmake)

include(CPack)
