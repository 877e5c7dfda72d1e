# Runs the program once in its own per-user folders and checks that it ended
# by itself with exit code 0 after writing its settings and project files.
file(REMOVE_RECURSE ${WORK_DIR})
foreach(dir data config runtime cache)
  file(MAKE_DIRECTORY ${WORK_DIR}/${dir})
endforeach()
file(CHMOD ${WORK_DIR}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{XDG_DATA_HOME} ${WORK_DIR}/data)
set(ENV{XDG_CONFIG_HOME} ${WORK_DIR}/config)
set(ENV{XDG_RUNTIME_DIR} ${WORK_DIR}/runtime)
set(ENV{XDG_CACHE_HOME} ${WORK_DIR}/cache)
set(ENV{ARMDECK_TEST_QUIT_AFTER_MS} 500)

execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE result TIMEOUT 100)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Armdeck ended with ${result}")
endif()
foreach(file Armdeck.ini Armdeck.prj)
  if(NOT EXISTS ${WORK_DIR}/data/Korvell/Armdeck/${file})
    message(FATAL_ERROR "Armdeck did not write ${file}")
  endif()
endforeach()
