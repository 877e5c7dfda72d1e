# What `cmake --install` puts under the prefix (the GNU layout,
# ArmdeckInstallDirs.cmake):
#   bin/Armdeck                                the program
#   <mandir>/man1/Armdeck.1                    its manual page
#   <libdir>/armdeck/libArmdeckRes*.so         its language libraries
#   <libdir>/libWirehub.so*, libGrammex.so*    the shared libraries, with soname
#   <includedir>/wirehub/*.h, grammex/grammex.h  their public headers
#   <libdir>/cmake/{Wirehub,Grammex}/          find_package(Wirehub|Grammex)
#   <libdir>/pkgconfig/{wirehub,grammex}.pc    pkg-config
#   <datadir>/applications, mime, icons, metainfo  (packaging/CMakeLists.txt)
# Each rule names its install component, which is the Debian package that
# holds it (ArmdeckPackage.cmake): armdeck, libwirehub1, libgrammex1,
# libwirehub-dev, libgrammex-dev.

include(CMakePackageConfigHelpers)

install(TARGETS Armdeck RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT armdeck)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/Armdeck.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT armdeck)
install(TARGETS ArmdeckResJpn ArmdeckResChn
        LIBRARY DESTINATION ${ARMDECK_INSTALL_PRIVATE_LIBDIR} COMPONENT armdeck)

install(FILES ${PROJECT_SOURCE_DIR}/wirehub/include/wirehub/commmanager.h
              ${PROJECT_SOURCE_DIR}/wirehub/include/wirehub/commmessage.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/wirehub COMPONENT libwirehub-dev)
install(FILES ${PROJECT_SOURCE_DIR}/grammex/grammex.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/grammex COMPONENT libgrammex-dev)

# The pkg-config files find the prefix from their own folder, so that they
# stay right under a prefix given at install time.
file(RELATIVE_PATH armdeck_prefix_from_pcdir
     ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" armdeck_prefix_from_pcdir "${armdeck_prefix_from_pcdir}")
foreach(dir LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    set(ARMDECK_PC_${dir} "${CMAKE_INSTALL_${dir}}")
  else()
    set(ARMDECK_PC_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
  endif()
endforeach()

# armdeck_install_library(<target> <package> <pc name> <description>
#                         [REQUIRES <pkg-config modules>])
# Installs a shared library with its soname links, its CMake package
# (imported target <package>::<package>) and its pkg-config file. The
# library under its soname is the component lib<pc name><major>; the link
# for the linker, the package files (and the headers) lib<pc name>-dev.
function(armdeck_install_library target package pc description)
  cmake_parse_arguments(ARG "" "REQUIRES" "" ${ARGN})
  set(runtime lib${pc}${PROJECT_VERSION_MAJOR})
  set(dev lib${pc}-dev)
  install(TARGETS ${target} EXPORT ${package}Targets
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${runtime}
                  NAMELINK_COMPONENT ${dev}
          INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  set(cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/${package})
  install(EXPORT ${package}Targets NAMESPACE ${package}:: DESTINATION ${cmake_dir}
          COMPONENT ${dev})
  configure_package_config_file(
    ${PROJECT_SOURCE_DIR}/cmake/${package}Config.cmake.in
    ${PROJECT_BINARY_DIR}/cmake/${package}Config.cmake
    INSTALL_DESTINATION ${cmake_dir})
  write_basic_package_version_file(
    ${PROJECT_BINARY_DIR}/cmake/${package}ConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
  install(FILES ${PROJECT_BINARY_DIR}/cmake/${package}Config.cmake
                ${PROJECT_BINARY_DIR}/cmake/${package}ConfigVersion.cmake
          DESTINATION ${cmake_dir} COMPONENT ${dev})

  set(PC_NAME ${package})
  set(PC_DESCRIPTION "${description}")
  set(PC_REQUIRES_LINE "")
  if(ARG_REQUIRES)
    set(PC_REQUIRES_LINE "Requires: ${ARG_REQUIRES}\n")
  endif()
  set(PC_LIBRARY ${target})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/library.pc.in
                 ${PROJECT_BINARY_DIR}/pkgconfig/${pc}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/pkgconfig/${pc}.pc
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT ${dev})
endfunction()

armdeck_install_library(Wirehub Wirehub wirehub
  "Communication manager: a text channel over a serial port or TCP with Telnet negotiation"
  # Wirehub's headers are Qt's: a client compiles as every Qt program does,
  # position-independent (-fPIC), which Qt6Core's pkg-config file leaves to
  # it.
  REQUIRES Qt6Core)
armdeck_install_library(Grammex Grammex grammex
  "Syntax check of robot programs, point names and I/O names")
