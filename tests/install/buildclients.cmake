# Builds the client programs of Wirehub and Grammex against the installed
# tree only, the way a project outside this one does (WAY):
#   find_package  a fresh CMake project (clients/CMakeLists.txt)
#   pkg_config    plain compiler commands with the flags pkg-config gives
# and runs them: the Wirehub client over a pseudo-terminal, the Grammex
# client over I/O names with known findings.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/home/config ${WORK_DIR}/home/data)
set(ENV{XDG_CONFIG_HOME} ${WORK_DIR}/home/config)
set(ENV{XDG_DATA_HOME} ${WORK_DIR}/home/data)
set(bin ${WORK_DIR}/bin)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command}\nfailed (${result}):\n${out}")
  endif()
endfunction()

if(WAY STREQUAL "find_package")
  configure_file(${CLIENTS_DIR}/project.cmake ${WORK_DIR}/source/CMakeLists.txt COPYONLY)
  run(${CMAKE_COMMAND} -S ${WORK_DIR}/source -B ${bin} -G ${GENERATOR}
      -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH=${PREFIX}
      -DWIREHUB_CLIENT=${WIREHUB_CLIENT} -DGRAMMEX_CLIENT=${CLIENTS_DIR}/grammexclient.c)
  # The packages came from the installed tree.
  file(STRINGS ${bin}/CMakeCache.txt found REGEX "^(Wirehub|Grammex)_DIR:")
  foreach(package Wirehub Grammex)
    if(NOT found MATCHES "${package}_DIR:PATH=${PREFIX}/${LIBDIR}/cmake/${package}")
      message(FATAL_ERROR "${package} found elsewhere: ${found}")
    endif()
  endforeach()
  run(${CMAKE_COMMAND} --build ${bin})
else()
  find_program(PKG_CONFIG pkg-config REQUIRED)
  find_program(CC NAMES cc gcc REQUIRED)
  set(ENV{PKG_CONFIG_PATH} ${PREFIX}/${LIBDIR}/pkgconfig)
  file(MAKE_DIRECTORY ${bin})
  foreach(module wirehub grammex)
    execute_process(COMMAND ${PKG_CONFIG} --cflags --libs ${module}
                    RESULT_VARIABLE result OUTPUT_VARIABLE flags
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "pkg-config ${module}: ${flags}")
    endif()
    separate_arguments(${module}_flags UNIX_COMMAND "${flags}")
  endforeach()
  # Wirehub's headers are Qt's: position-independent, as Qt wants of every
  # program that includes them.
  run(${CXX} -std=c++17 -fPIC ${WIREHUB_CLIENT} ${wirehub_flags} -o ${bin}/wirehub_client)
  run(${CC} ${CLIENTS_DIR}/grammexclient.c ${grammex_flags} -o ${bin}/grammex_client)
  # Outside the system's library folders, the libraries are found through
  # the search path.
  set(ENV{LD_LIBRARY_PATH} ${PREFIX}/${LIBDIR})
endif()

run(${bin}/wirehub_client)
run(${bin}/grammex_client)
