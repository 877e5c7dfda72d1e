# Read by ctest after the discovered tests of the X-server programs.
if(xserver_windowplaces_TESTS)
  set_tests_properties(${xserver_windowplaces_TESTS} PROPERTIES LABELS "journey;xserver")
endif()
