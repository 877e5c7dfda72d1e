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
