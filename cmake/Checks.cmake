# Checks of the tree itself, run by CTest with the tests: the formatting, clang-tidy's
# findings (the checks of .clang-tidy, over this build's compile commands) and the script
# that writes the source list of tools/bootstrap.sh.
find_program(TOPFLAND_CLANG_FORMAT clang-format REQUIRED)
add_test(NAME checks.format
  COMMAND ${PROJECT_SOURCE_DIR}/tools/check_format.sh ${PROJECT_SOURCE_DIR})

# About six minutes of processor time (three minutes on two processors); it runs four
# instances at a time and takes as many of CTest's processors.
find_program(TOPFLAND_RUN_CLANG_TIDY run-clang-tidy REQUIRED)
add_test(NAME checks.clang_tidy
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/clang_tidy_check.py
          ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR})
set_tests_properties(checks.clang_tidy PROPERTIES TIMEOUT 1800 PROCESSORS 4)

add_test(NAME checks.deb_src_sources
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/deb_src_sources_test.py)
set_tests_properties(checks.format checks.deb_src_sources PROPERTIES
  TIMEOUT ${TOPFLAND_SCRIPT_TEST_TIMEOUT})
