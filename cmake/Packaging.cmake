# The Debian package of the game, made by `cpack -G DEB` from the install rules.

set(ZELVOR_PACKAGE_MAINTAINER "Ravik Software <zelvor@ravik-software.example>"
    CACHE STRING "Maintainer field of the Debian package: a name and an address in angle brackets")

set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_PACKAGE_NAME zelvor)
set(CPACK_PACKAGE_VENDOR "Ravik Software")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "falling-blocks puzzle game")
# One line each: dpkg shows the description as it is laid out here.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Figures of four cells fall into a glass 19 cells wide and 23 deep."
    "Move and turn each one so that it fills a row: full rows vanish."
    "Seven figures, and seven levels that fall ever faster;"
    "played with the keyboard or the mouse.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZELVOR_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZELVOR_WEBSITE}")
# The libraries come from dpkg-shlibdeps; the fonts are found by name at run time, so no
# library dependency brings them in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-kaushanscript")

# Debian hardens its programs with a read-only relocation table, bound at start.
target_link_options(zelvor PRIVATE LINKER:-z,relro,-z,now)

include(CPack)
