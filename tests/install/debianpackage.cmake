# Makes the Debian packages from this build, as the target `deb` does
# (packaging/debian/makedeb.cmake), and checks them: lintian finds no error,
# each package holds its own part, the libraries serve other packages
# through shlibs and run ldconfig through a trigger (no maintainer scripts),
# the dependencies come from dpkg-shlibdeps plus what the program loads at
# run time, and the program runs from the program's and the syntax-check
# library's packages alone.
#
# The packages are made from the build at hand, not from a build of their
# own with Debian's flags (scripts/package.sh does that): only installing,
# stripping and lintian run here.
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${BUILD_DIR} -DOUT_DIR=${WORK_DIR}
                        -P ${SOURCE_DIR}/packaging/debian/makedeb.cmake
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "makedeb failed (${result}):\n${out}")
endif()

set(packages armdeck libwirehub1 libgrammex1 libwirehub-dev libgrammex-dev)
set(debs)
foreach(package ${packages})
  file(GLOB deb ${WORK_DIR}/${package}_*.deb)
  if(NOT deb)
    message(FATAL_ERROR "no package ${package}")
  endif()
  set(${package}_deb ${deb})
  list(APPEND debs ${deb})
endforeach()

find_program(LINTIAN lintian REQUIRED)
execute_process(COMMAND ${LINTIAN} --fail-on error --tag-display-limit 0 ${debs}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lintian (${result}):\n${out}")
endif()
message(STATUS "lintian:\n${out}")

# What each package holds (regular expressions over its file list) and
# what it must not.
set(armdeck_has "/usr/bin/Armdeck" "/armdeck/libArmdeckResJpn\\.so" "/armdeck/libArmdeckResChn\\.so"
    "/usr/share/applications/com\\.korvell\\.Armdeck\\.desktop"
    "/usr/share/mime/packages/com\\.korvell\\.Armdeck\\.xml"
    "/usr/share/doc/armdeck/copyright" "/usr/share/doc/armdeck/changelog\\.gz")
set(armdeck_not "libGrammex" "libWirehub" "/usr/include")
set(libwirehub1_has "/libWirehub\\.so\\.1 " "/libWirehub\\.so\\.1\\.0\\.0")
set(libwirehub1_not "/libWirehub\\.so " "/usr/include" "pkgconfig")
set(libgrammex1_has "/libGrammex\\.so\\.1 " "/libGrammex\\.so\\.1\\.0\\.0")
set(libgrammex1_not "/libGrammex\\.so " "/usr/include" "pkgconfig")
set(libwirehub-dev_has "/libWirehub\\.so " "/usr/include/wirehub/commmanager\\.h"
    "/pkgconfig/wirehub\\.pc" "/cmake/Wirehub/WirehubConfig\\.cmake")
set(libwirehub-dev_not "libWirehub\\.so\\.1\\.0\\.0")
set(libgrammex-dev_has "/libGrammex\\.so " "/usr/include/grammex/grammex\\.h"
    "/pkgconfig/grammex\\.pc" "/cmake/Grammex/GrammexConfig\\.cmake")
set(libgrammex-dev_not "libGrammex\\.so\\.1\\.0\\.0")
# Dependencies each must name, and must not.
set(armdeck_depends libqt6core6 libqt6widgets6 libqscintilla2-qt6 libsodium "libstdc\\+\\+6"
    libqt6svg6 "libgrammex1 \\(>= ")
set(armdeck_not_depends telnet qt6-translations libwirehub)
set(libwirehub1_depends libqt6core6 libc6)
set(libgrammex1_depends "libstdc\\+\\+6" libc6)
set(libwirehub-dev_depends "libwirehub1 \\(= " qt6-base-dev)
set(libgrammex-dev_depends "libgrammex1 \\(= ")

foreach(package ${packages})
  set(deb ${${package}_deb})
  execute_process(COMMAND dpkg-deb --contents ${deb} OUTPUT_VARIABLE contents)
  foreach(file ${${package}_has})
    if(NOT contents MATCHES "${file}")
      message(FATAL_ERROR "${package} does not hold ${file}:\n${contents}")
    endif()
  endforeach()
  foreach(file ${${package}_not})
    if(contents MATCHES "${file}")
      message(FATAL_ERROR "${package} holds ${file}:\n${contents}")
    endif()
  endforeach()

  execute_process(COMMAND dpkg-deb --field ${deb} Depends OUTPUT_VARIABLE depends)
  foreach(needed ${${package}_depends})
    if(NOT depends MATCHES "(^|[ ,])${needed}")
      message(FATAL_ERROR "${package} does not depend on ${needed}: ${depends}")
    endif()
  endforeach()
  foreach(unneeded ${${package}_not_depends})
    if(depends MATCHES "${unneeded}")
      message(FATAL_ERROR "${package} depends on ${unneeded}: ${depends}")
    endif()
  endforeach()

  execute_process(COMMAND dpkg-deb --field ${deb} Maintainer OUTPUT_VARIABLE maintainer)
  if(NOT maintainer STREQUAL "${MAINTAINER}\n")
    message(FATAL_ERROR "${package}: Maintainer ${maintainer}")
  endif()

  # ldconfig through the trigger alone.
  execute_process(COMMAND dpkg-deb --ctrl-tarfile ${deb} COMMAND tar -t OUTPUT_VARIABLE control)
  if(control MATCHES "postinst|postrm|preinst|prerm")
    message(FATAL_ERROR "${package} has maintainer scripts:\n${control}")
  endif()
endforeach()

foreach(library Wirehub Grammex)
  string(TOLOWER "lib${library}1" package)
  execute_process(COMMAND dpkg-deb --info ${${package}_deb} shlibs OUTPUT_VARIABLE shlibs)
  execute_process(COMMAND dpkg-deb --info ${${package}_deb} triggers OUTPUT_VARIABLE triggers)
  if(NOT shlibs MATCHES "^lib${library} 1 ${package} \\(>= [0-9.]+\\)\n$" OR
     NOT triggers STREQUAL "activate-noawait ldconfig\n")
    message(FATAL_ERROR "${package}: shlibs \"${shlibs}\", triggers \"${triggers}\"")
  endif()
endforeach()

# The pkg-config files ask for no compiler flags of their own.
set(dev ${WORK_DIR}/dev)
foreach(package libwirehub-dev libgrammex-dev)
  execute_process(COMMAND dpkg-deb -x ${${package}_deb} ${dev})
endforeach()
file(GLOB_RECURSE pcs ${dev}/*.pc)
list(LENGTH pcs count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "pkg-config files: ${pcs}")
endif()
foreach(pc ${pcs})
  file(STRINGS ${pc} cflags REGEX "^Cflags:")
  if(NOT cflags MATCHES "^Cflags: -I\\\${includedir}$")
    message(FATAL_ERROR "${pc}: ${cflags}")
  endif()
endforeach()

# The program and the syntax-check library's packages, unpacked together
# (without the development links), make a program that runs and checks.
set(tree ${WORK_DIR}/runtime)
foreach(package armdeck libgrammex1)
  execute_process(COMMAND dpkg-deb -x ${${package}_deb} ${tree})
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -DPREFIX=${tree}/usr -DBINDIR=bin -DLIBDIR=${LIBDIR}
                        -DWORK_DIR=${WORK_DIR}/run -P ${CMAKE_CURRENT_LIST_DIR}/runinstalled.cmake
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the packaged program:\n${out}")
endif()
