# The core and its tests built with AddressSanitizer and UndefinedBehaviorSanitizer, in a
# build of its own beside the main one (tools/test.sh makes build-asan):
#   cmake -S . -B build-asan -G Ninja -DTOPFLAND_SANITIZE=ON -DTOPFLAND_WINDOWS=OFF
# Such a build defines core_tests and nothing else; its tests are named asan.core.* and
# join the main build's tests when it exists. Any finding ends the test that made it.
option(TOPFLAND_SANITIZE "Build the core tests with AddressSanitizer and UBSan" OFF)
if(TOPFLAND_SANITIZE)
  set(TOPFLAND_TEST_PREFIX asan.)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
else()
  set(TOPFLAND_TEST_PREFIX)
endif()
