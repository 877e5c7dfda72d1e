# Where an installed Armdeck keeps its files: the GNU layout under the
# prefix. The program finds the libraries it loads at run time in folders
# given relative to its own folder, so an installed tree works under any
# prefix given at install time (cmake --install --prefix) and may be moved
# as a whole.

include(GNUInstallDirs)

# The language libraries are the program's own; the shared libraries other
# programs use go to the public library folder.
set(ARMDECK_INSTALL_PRIVATE_LIBDIR ${CMAKE_INSTALL_LIBDIR}/armdeck)

file(RELATIVE_PATH ARMDECK_LIBDIR_FROM_PROGRAM
     ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
file(RELATIVE_PATH ARMDECK_PRIVATE_LIBDIR_FROM_PROGRAM
     ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/armdeck)

# The desktop application's id (the desktop entry's, the icon's and the
# AppStream metadata's name) and the PNG sizes of its icon.
set(ARMDECK_APP_ID com.korvell.Armdeck)
set(ARMDECK_ICON_SIZES 16 22 24 32 48 64 128 256)

configure_file(${CMAKE_CURRENT_LIST_DIR}/installdirs.h.in
               ${PROJECT_BINARY_DIR}/generated/armdeck/installdirs.h @ONLY)
