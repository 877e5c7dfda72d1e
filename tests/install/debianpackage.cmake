# Makes the Debian package from the build with CPack and reads its control
# fields: the libraries the program and the shared libraries link come from
# dpkg-shlibdeps, Qt's SVG icon plugin is named, and neither Qt's translation
# package nor the Telnet server (only tests use it) is a dependency.
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB package ${WORK_DIR}/*.deb)
if(NOT result EQUAL 0 OR NOT package)
  message(FATAL_ERROR "cpack failed (${result}):\n${out}")
endif()

execute_process(COMMAND dpkg-deb --field ${package} Depends Suggests
                OUTPUT_VARIABLE fields RESULT_VARIABLE result)
string(REGEX MATCH "Depends: [^\n]*" depends "${fields}")
foreach(needed libqt6core6 libqt6widgets6 libqscintilla2-qt6 libsodium libstdc\\+\\+6 libqt6svg6)
  if(NOT depends MATCHES "[ ,]${needed}")
    message(FATAL_ERROR "${needed} is not a dependency:\n${fields}")
  endif()
endforeach()
if(depends MATCHES "telnet|qt6-translations")
  message(FATAL_ERROR "a dependency the program does not need:\n${fields}")
endif()

execute_process(COMMAND dpkg-deb --contents ${package} OUTPUT_VARIABLE contents)
foreach(file usr/bin/Armdeck libWirehub.so.1 libGrammex.so.1 libArmdeckResJpn.so
             usr/share/applications/com.korvell.Armdeck.desktop)
  if(NOT contents MATCHES "${file}")
    message(FATAL_ERROR "not in the package: ${file}")
  endif()
endforeach()
execute_process(COMMAND dpkg-deb --info ${package} shlibs OUTPUT_VARIABLE shlibs)
if(NOT shlibs MATCHES "libWirehub 1 armdeck" OR NOT shlibs MATCHES "libGrammex 1 armdeck")
  message(FATAL_ERROR "the package's shlibs file does not serve its libraries:\n${shlibs}")
endif()
