# The Debian packages, made from the build by the target `deb`
# (packaging/debian/makedeb.cmake) into <build>/deb/; scripts/package.sh
# builds for /usr with Debian's build flags and makes them. One package per
# install component (ArmdeckInstall.cmake): the program armdeck, the
# libraries libwirehub1 and libgrammex1, and their development files
# libwirehub-dev and libgrammex-dev. Dependencies on shared libraries come
# from dpkg-shlibdeps; what the program loads at run time without linking it
# (the syntax-check library, Qt's SVG icon plugin) is named in makedeb.cmake.

# The Maintainer field: Debian's DEBFULLNAME and DEBEMAIL when they are set.
if(DEFINED ENV{DEBFULLNAME} AND DEFINED ENV{DEBEMAIL})
  set(armdeck_maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
  set(armdeck_maintainer "Armdeck Maintainers <armdeck-maintainers@korvell.com>")
endif()
# The former default named no real host; a build folder that still holds it
# takes the new one.
if(ARMDECK_PACKAGE_MAINTAINER STREQUAL "Armdeck maintainers <armdeck@localhost>")
  unset(ARMDECK_PACKAGE_MAINTAINER CACHE)
endif()
set(ARMDECK_PACKAGE_MAINTAINER "${armdeck_maintainer}" CACHE STRING
    "The Maintainer field of the Debian packages: a name and a mail address")

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/ArmdeckDeb.cmake CONTENT [[
set(VERSION "@PROJECT_VERSION@")
set(VERSION_MAJOR "@PROJECT_VERSION_MAJOR@")
set(MAINTAINER "@ARMDECK_PACKAGE_MAINTAINER@")
set(SOURCE_DIR "@PROJECT_SOURCE_DIR@")
set(LIBDIR "@CMAKE_INSTALL_LIBDIR@")
]] @ONLY)

add_custom_target(deb
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DOUT_DIR=${PROJECT_BINARY_DIR}/deb
          -P ${PROJECT_SOURCE_DIR}/packaging/debian/makedeb.cmake
  COMMENT "Making the Debian packages in ${PROJECT_BINARY_DIR}/deb"
  VERBATIM)
add_dependencies(deb Armdeck ArmdeckResJpn ArmdeckResChn Wirehub Grammex armdeck_desktop_icons)
