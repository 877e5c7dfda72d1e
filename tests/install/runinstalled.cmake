# Starts the installed program, in Japanese, under the offscreen platform in
# fresh per-user folders, and checks that it loaded its language library and
# the syntax-check library from the installed tree (nothing lies beside the
# installed program) under its soname, which its runtime package holds, and
# ended cleanly.
file(REMOVE_RECURSE ${WORK_DIR})
foreach(dir data/Korvell/Armdeck config runtime cache)
  file(MAKE_DIRECTORY ${WORK_DIR}/${dir})
endforeach()
file(CHMOD ${WORK_DIR}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(WRITE ${WORK_DIR}/data/Korvell/Armdeck/Armdeck.ini "[Application]\r\nLang=1\r\n")

set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{XDG_DATA_HOME} ${WORK_DIR}/data)
set(ENV{XDG_CONFIG_HOME} ${WORK_DIR}/config)
set(ENV{XDG_RUNTIME_DIR} ${WORK_DIR}/runtime)
set(ENV{XDG_CACHE_HOME} ${WORK_DIR}/cache)
set(ENV{ARMDECK_TEST_QUIT_AFTER_MS} 500)
set(ENV{ARMDECK_TEST_REPORT_LIBRARIES} 1)

# Started from elsewhere than its folder, by its full path.
execute_process(COMMAND ${PREFIX}/${BINDIR}/Armdeck
                WORKING_DIRECTORY ${WORK_DIR}
                RESULT_VARIABLE result ERROR_VARIABLE report TIMEOUT 100)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed Armdeck ended with ${result}:\n${report}")
endif()
foreach(line
    "loaded library: ${PREFIX}/${LIBDIR}/armdeck/libArmdeckResJpn.so"
    "syntax-check library: ${PREFIX}/${LIBDIR}/libGrammex.so.1")
  string(FIND "${report}" "${line}\n" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the installed Armdeck did not report \"${line}\":\n${report}")
  endif()
endforeach()
