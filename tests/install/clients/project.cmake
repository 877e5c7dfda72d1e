# Client programs of the two shared libraries, as a project outside this one
# builds them: find_package over the installed package files only. Copied as
# the CMakeLists.txt of a fresh project folder by buildclients.cmake (under
# its own name here, so that this build does not take it for a test folder).

cmake_minimum_required(VERSION 3.25)
project(ArmdeckLibraryClients LANGUAGES C CXX)

find_package(Wirehub 1 REQUIRED)
find_package(Grammex 1 REQUIRED)

add_executable(wirehub_client ${WIREHUB_CLIENT})
target_link_libraries(wirehub_client PRIVATE Wirehub::Wirehub)

add_executable(grammex_client ${GRAMMEX_CLIENT})
target_link_libraries(grammex_client PRIVATE Grammex::Grammex)
