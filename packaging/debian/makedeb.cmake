# Makes the Debian packages of a build (cmake -P), one per install
# component: each is installed stripped under /usr into a folder of its own,
# given its documents, control files and dependencies, and built with
# dpkg-deb. Variables:
#   BUILD_DIR  the build (its ArmdeckDeb.cmake gives the version, the
#              maintainer, the library folder and the sources)
#   OUT_DIR    the packages' folder; the staging folders go below it
include(${BUILD_DIR}/ArmdeckDeb.cmake)

# Package, section, extra dependencies, then the description: its synopsis
# and the paragraph below it.
set(packages armdeck libwirehub1 libgrammex1 libwirehub-dev libgrammex-dev)
set(armdeck_section electronics)
set(armdeck_depends "libqt6svg6, libgrammex1 (>= ${VERSION})")
set(armdeck_suggests "qt6-translations-l10n")
set(armdeck_synopsis "engineering workstation for industrial robot controllers")
set(armdeck_text
  "Armdeck programs, operates, monitors and backs up industrial robot controllers over a serial line or Ethernet, or offline through data files. It writes and checks robot programs, edits points, variables and parameters, jogs and runs the robot and monitors its inputs and outputs. The program comes with its Japanese and Chinese texts.")
set(libwirehub1_section libs)
set(libwirehub1_synopsis "communication manager for robot controllers")
set(libwirehub1_text
  "Wirehub carries a text channel to a robot controller over a serial port, or over TCP with Telnet negotiation, for programs of their own. This package holds the shared library.")
set(libgrammex1_section libs)
set(libgrammex1_synopsis "syntax check of robot programs")
set(libgrammex1_text
  "Grammex checks robot programs, point names and I/O names and reports each finding with its line and code. This package holds the shared library; Armdeck loads it at run time.")
set(libwirehub-dev_section libdevel)
set(libwirehub-dev_depends "libwirehub1 (= ${VERSION}), qt6-base-dev")
set(libwirehub-dev_synopsis "communication manager for robot controllers - development files")
set(libwirehub-dev_text
  "Wirehub carries a text channel to a robot controller over a serial port, or over TCP with Telnet negotiation. This package holds its headers, its CMake package (find_package(Wirehub)) and its pkg-config file (wirehub).")
set(libgrammex-dev_section libdevel)
set(libgrammex-dev_depends "libgrammex1 (= ${VERSION})")
set(libgrammex-dev_synopsis "syntax check of robot programs - development files")
set(libgrammex-dev_text
  "Grammex checks robot programs, point names and I/O names. This package holds its C header, its CMake package (find_package(Grammex)) and its pkg-config file (grammex).")
# The shared libraries with their sonames: name, major version.
set(libwirehub1_shlib Wirehub)
set(libgrammex1_shlib Grammex)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command}\nfailed (${result}):\n${out}${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

run(dpkg --print-architecture)
string(STRIP "${run_output}" arch)
# Libraries in the multiarch folder (a build for /usr) may be installed for
# several architectures side by side.
run(dpkg-architecture -qDEB_HOST_MULTIARCH)
string(STRIP "${run_output}" multiarch)
set(multiarch_same FALSE)
if(LIBDIR STREQUAL "lib/${multiarch}")
  set(multiarch_same TRUE)
endif()
set(work ${OUT_DIR}/staging)
file(REMOVE_RECURSE ${work})
file(GLOB old ${OUT_DIR}/*.deb)
if(old)
  file(REMOVE ${old})
endif()

# The changelog, compressed as Debian wants it: the most, without a name or
# time stamp.
set(MAINTAINER_LINE "${MAINTAINER}")
configure_file(${SOURCE_DIR}/packaging/debian/changelog.in ${work}/changelog @ONLY)
run(gzip -9nf ${work}/changelog)

# dpkg-shlibdeps wants a source package around it.
file(WRITE ${work}/shlibdeps/debian/control "")

foreach(package ${packages})
  set(root ${work}/${package})
  set(ENV{DESTDIR} ${root})
  run(${CMAKE_COMMAND} --install ${BUILD_DIR} --component ${package} --prefix /usr --strip)
  unset(ENV{DESTDIR})

  # Manual pages compressed, as the changelog.
  file(GLOB_RECURSE pages ${root}/usr/share/man/*.[0-9])
  foreach(page ${pages})
    run(gzip -9nf ${page})
  endforeach()

  set(doc ${root}/usr/share/doc/${package})
  file(INSTALL ${SOURCE_DIR}/packaging/debian/copyright ${work}/changelog.gz DESTINATION ${doc}
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ MESSAGE_NEVER)

  # Shared objects are read, not run: no execute bit. The ELF files are
  # what dpkg-shlibdeps reads.
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
  list(SORT files)
  set(elf)
  set(md5sums "")
  foreach(file ${files})
    if(IS_SYMLINK ${root}/${file})
      continue()
    endif()
    if(file MATCHES "\\.so(\\.[0-9.]+)?$")
      file(CHMOD ${root}/${file} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
      list(APPEND elf ${root}/${file})
    elseif(file MATCHES "^usr/bin/")
      list(APPEND elf ${root}/${file})
    endif()
    file(MD5 ${root}/${file} sum)
    string(APPEND md5sums "${sum}  ${file}\n")
  endforeach()

  set(depends "")
  if(elf)
    execute_process(COMMAND dpkg-shlibdeps -O -S${root} ${elf}
                    WORKING_DIRECTORY ${work}/shlibdeps
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "dpkg-shlibdeps ${package}:\n${err}")
    endif()
    string(REGEX MATCH "shlibs:Depends=([^\n]*)" found "${out}")
    set(depends "${CMAKE_MATCH_1}")
  endif()
  if(${package}_depends)
    if(depends)
      string(APPEND depends ", ")
    endif()
    string(APPEND depends "${${package}_depends}")
  endif()

  set(control ${root}/DEBIAN)
  file(MAKE_DIRECTORY ${control})
  file(WRITE ${control}/md5sums "${md5sums}")
  if(${package}_shlib)
    # Other packages link the library through this; ldconfig runs once,
    # through its trigger, after every package is in place.
    set(name ${${package}_shlib})
    file(WRITE ${control}/shlibs
         "lib${name} ${VERSION_MAJOR} ${package} (>= ${VERSION})\n")
    file(WRITE ${control}/triggers "activate-noawait ldconfig\n")
  endif()

  execute_process(COMMAND du -sk --exclude=DEBIAN ${root} OUTPUT_VARIABLE size)
  string(REGEX MATCH "^[0-9]+" size "${size}")
  set(fields "Package: ${package}\nSource: armdeck\nVersion: ${VERSION}\n")
  string(APPEND fields "Architecture: ${arch}\nMaintainer: ${MAINTAINER}\n")
  string(APPEND fields "Installed-Size: ${size}\n")
  if(depends)
    string(APPEND fields "Depends: ${depends}\n")
  endif()
  if(${package}_suggests)
    string(APPEND fields "Suggests: ${${package}_suggests}\n")
  endif()
  string(APPEND fields "Section: ${${package}_section}\nPriority: optional\n")
  if(multiarch_same AND NOT package STREQUAL "armdeck")
    string(APPEND fields "Multi-Arch: same\n")
  endif()
  # The paragraph, folded at 72 columns, each line indented by one blank.
  set(paragraph "")
  set(line "")
  string(REPLACE " " ";" words "${${package}_text}")
  foreach(word ${words})
    string(LENGTH "${line} ${word}" length)
    if(line AND length GREATER 72)
      string(APPEND paragraph " ${line}\n")
      set(line "${word}")
    elseif(line)
      string(APPEND line " ${word}")
    else()
      set(line "${word}")
    endif()
  endforeach()
  string(APPEND paragraph " ${line}\n")
  string(APPEND fields "Description: ${${package}_synopsis}\n${paragraph}")
  file(WRITE ${control}/control "${fields}")
  file(GLOB control_files ${control}/*)
  file(CHMOD ${control_files} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

  run(dpkg-deb --root-owner-group -Zxz --build ${root}
      ${OUT_DIR}/${package}_${VERSION}_${arch}.deb)
endforeach()
