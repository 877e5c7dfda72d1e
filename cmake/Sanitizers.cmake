# Instrumented builds, each in a folder of its own (see scripts/sanitize.sh
# and scripts/fuzz.sh):
#   ARMDECK_SANITIZE="address,undefined" or "thread": every target is built
#     with those sanitizers; the tests run as usual.
#   ARMDECK_FUZZ_ENGINE=ON (clang): everything is built for libFuzzer with
#     AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets
#     are linked with the engine instead of the plain replay driver.
set(ARMDECK_SANITIZE "" CACHE STRING "Sanitizers for every target (address,undefined or thread)")
option(ARMDECK_FUZZ_ENGINE "Link the fuzz targets with libFuzzer (clang)" OFF)

if(ARMDECK_FUZZ_ENGINE)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ARMDECK_FUZZ_ENGINE needs clang")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(ARMDECK_SANITIZE)
  add_compile_options(-fsanitize=${ARMDECK_SANITIZE} -fno-omit-frame-pointer)
  if(ARMDECK_SANITIZE MATCHES "undefined")
    add_compile_options(-fno-sanitize-recover=undefined)
  endif()
  add_link_options(-fsanitize=${ARMDECK_SANITIZE})
endif()
