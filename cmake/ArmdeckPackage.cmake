# The Debian package (cpack -G DEB; scripts/package.sh builds it under
# /usr). Its dependencies on shared libraries come from dpkg-shlibdeps; what
# the program loads at run time without linking it is named here.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME armdeck)
set(CPACK_PACKAGE_VENDOR Korvell)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Engineering workstation for industrial robot controllers")
set(CPACK_PACKAGE_DESCRIPTION
    "Armdeck programs, operates, monitors and backs up industrial robot controllers \
over a serial line or Ethernet, or offline through data files. The package holds \
the program with its Japanese and Chinese texts, and the shared libraries Wirehub \
(communication manager) and Grammex (syntax check of robot programs) with their \
headers, CMake package files and pkg-config files.")
set(ARMDECK_PACKAGE_MAINTAINER "Armdeck maintainers <armdeck@localhost>" CACHE STRING
    "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ARMDECK_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libWirehub.so.1 and libGrammex.so.1 serve other packages: a shlibs file,
# and ldconfig on install and removal.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# Qt's SVG icon engine draws every icon of the program; it is a plugin,
# loaded by Qt at run time, which dpkg-shlibdeps cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
# Qt's own texts (the buttons of message boxes) in Japanese and Chinese: the
# program runs without them.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)

include(CPack)
