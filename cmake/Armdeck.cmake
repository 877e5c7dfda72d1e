# Shared helpers for the project's targets.

# Headers that almost every translation unit includes; precompiled once per
# target.
set(ARMDECK_PCH_CORE
    <QString> <QStringList> <QByteArray> <QHash> <QMap> <QObject> <QVariant>
    <memory> <mutex> <string> <vector> <map> <functional> <atomic> <cstdint>)

function(armdeck_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# armdeck_pch(target [GUI]): precompile the common Qt headers for a target.
function(armdeck_pch target)
  cmake_parse_arguments(ARG "GUI" "" "" ${ARGN})
  set(headers ${ARMDECK_PCH_CORE})
  if(ARG_GUI)
    list(APPEND headers <QWidget> <QDialog> <QMainWindow> <QAction>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# armdeck_test_pch(target [GUI]): reuse one precompiled header for every test
# program of a kind, instead of building (and keeping, at over 100 MB each) a
# copy per program. The donor is a program itself, so that it is compiled
# with the same position-independence flags as the programs that reuse it.
function(armdeck_test_pch target)
  cmake_parse_arguments(ARG "GUI" "" "" ${ARGN})
  if(ARG_GUI)
    set(donor armdeck_test_pch_gui)
  else()
    set(donor armdeck_test_pch_core)
  endif()
  if(NOT TARGET ${donor})
    set(source ${CMAKE_BINARY_DIR}/${donor}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "int main() { return 0; }\n")
    add_executable(${donor} ${source})
    target_link_libraries(${donor} PRIVATE GTest::gtest)
    if(ARG_GUI)
      find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
      target_link_libraries(${donor} PRIVATE Qt6::Widgets Qt6::Test)
      armdeck_pch(${donor} GUI)
    else()
      target_link_libraries(${donor} PRIVATE Qt6::Core)
      armdeck_pch(${donor})
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${donor})
  armdeck_test_common_defines(${donor})
  armdeck_test_common_defines(${target})
endfunction()

# Qt's test library defines its source and build folders per folder, which
# would make a shared precompiled header unusable everywhere else; no test
# looks its data up through them.
function(armdeck_test_common_defines target)
  target_compile_options(${target} PRIVATE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
endfunction()

# Sources of a folder (not recursive), kept in step when files are added.
function(armdeck_glob_sources out)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
         ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Sources of a folder and every folder below it, so that a new folder cannot
# be left out of the build.
function(armdeck_glob_sources_recursive out dir)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()
