# Read by ctest after the discovered tests of the X-server programs.
foreach(list xserver_windowplaces_1600x1000_TESTS xserver_windowplaces_1366x768_TESTS)
  if(${list})
    set_tests_properties(${${list}} PROPERTIES LABELS "journey;xserver")
  endif()
endforeach()
