# Installs the build into a fresh prefix, as `cmake --install` does for a
# user, and checks the layout the program and client programs rely on.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                OUTPUT_QUIET RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(lib ${PREFIX}/${LIBDIR})
foreach(file
    ${BINDIR}/Armdeck
    ${LIBDIR}/armdeck/libArmdeckResJpn.so
    ${LIBDIR}/armdeck/libArmdeckResChn.so
    include/wirehub/commmanager.h
    include/wirehub/commmessage.h
    include/grammex/grammex.h)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# Each shared library: the file with the full version, the soname link to
# it, and the link for the linker.
foreach(library Wirehub Grammex)
  if(NOT EXISTS ${lib}/lib${library}.so.1.0.0)
    message(FATAL_ERROR "not installed: lib${library}.so.1.0.0")
  endif()
  file(READ_SYMLINK ${lib}/lib${library}.so.1 target)
  file(READ_SYMLINK ${lib}/lib${library}.so dev_target)
  if(NOT target STREQUAL "lib${library}.so.1.0.0" OR NOT dev_target STREQUAL "lib${library}.so.1")
    message(FATAL_ERROR "lib${library}: links ${target}, ${dev_target}")
  endif()
  execute_process(COMMAND objdump -p ${lib}/lib${library}.so.1.0.0 OUTPUT_VARIABLE headers)
  if(NOT headers MATCHES "SONAME +lib${library}\\.so\\.1\n")
    message(FATAL_ERROR "lib${library} has no soname lib${library}.so.1")
  endif()
endforeach()

