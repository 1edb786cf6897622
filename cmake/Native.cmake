# The native Linux build: the portable core with the POSIX seam, its unit tests, the
# benchmarks and the command-line tool.
include(CTest)
# Every test has a time limit, well below the hour and a half a CI run may take: a test
# that hangs fails by itself instead of ending the whole run.
set(TOPFLAND_UNIT_TEST_TIMEOUT 400)
set(TOPFLAND_SCRIPT_TEST_TIMEOUT 120)
include(${PROJECT_SOURCE_DIR}/cmake/Fuzz.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/Sanitize.cmake)

find_path(LZO_INCLUDE_DIR lzo/lzo1x.h REQUIRED)
find_library(LZO_LIBRARY lzo2 REQUIRED)
# The web import: gumbo parses the pages, nlohmann/json (header-only) their JSON-LD.
find_path(GUMBO_INCLUDE_DIR gumbo.h REQUIRED)
find_library(GUMBO_LIBRARY gumbo REQUIRED)
find_path(JSON_INCLUDE_DIR nlohmann/json.hpp REQUIRED)
# zlib computes the records' checksums.
find_package(ZLIB REQUIRED)

add_library(topfland_core STATIC ${TOPFLAND_CORE_SOURCES} ${TOPFLAND_POSIX_SOURCES})
topfland_target_defaults(topfland_core)
target_include_directories(topfland_core PUBLIC ${PROJECT_SOURCE_DIR}/src ${LZO_INCLUDE_DIR}
                                                ${GUMBO_INCLUDE_DIR} ${JSON_INCLUDE_DIR})
target_link_libraries(topfland_core PUBLIC ${LZO_LIBRARY} ${GUMBO_LIBRARY} ZLIB::ZLIB)
file(GLOB TOPFLAND_TEST_SUPPORT CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/support/*.cpp)

# A fuzz build makes the fuzz targets and nothing else.
if(TOPFLAND_FUZZ)
  return()
endif()

# Unit tests of the core.
find_package(GTest REQUIRED)
include(GoogleTest)
file(GLOB TOPFLAND_CORE_TESTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/core/*.cpp)
add_executable(core_tests ${TOPFLAND_CORE_TESTS} ${TOPFLAND_TEST_SUPPORT})
topfland_target_defaults(core_tests)
target_include_directories(core_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_compile_definitions(core_tests PRIVATE
  TOPFLAND_CORE_TESTS_EXE="$<TARGET_FILE:core_tests>")
target_link_libraries(core_tests PRIVATE topfland_core GTest::gtest GTest::gmock GTest::gtest_main)
topfland_umlaut_words(core_tests)
# libjpeg-turbo decodes the same files in the picture tests, as the reference to compare with.
find_library(TURBOJPEG_LIBRARY turbojpeg REQUIRED)
target_link_libraries(core_tests PRIVATE ${TURBOJPEG_LIBRARY})
# libjpeg's own interface writes chosen coefficient blocks into a file for the precision test.
find_library(JPEG_LIBRARY jpeg REQUIRED)
target_link_libraries(core_tests PRIVATE ${JPEG_LIBRARY})
# Each test well inside CI's limit: the longest (the crash sweeps) take a few tens of seconds,
# several times that under the sanitisers.
gtest_discover_tests(core_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
  TEST_PREFIX "${TOPFLAND_TEST_PREFIX}core." PROPERTIES TIMEOUT ${TOPFLAND_UNIT_TEST_TIMEOUT})

# A sanitised build makes the core tests and nothing else.
if(TOPFLAND_SANITIZE)
  return()
endif()

# Benchmarks: measured by hand (build/topfland_bench), never timed inside the tests.
find_package(benchmark REQUIRED)
file(GLOB TOPFLAND_BENCHMARKS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bench/*.cpp)
if(TOPFLAND_BENCHMARKS)
  add_executable(topfland_bench ${TOPFLAND_BENCHMARKS} ${TOPFLAND_TEST_SUPPORT})
  topfland_target_defaults(topfland_bench)
  target_include_directories(topfland_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(topfland_bench PRIVATE topfland_core benchmark::benchmark_main)
  topfland_umlaut_words(topfland_bench)
  target_compile_definitions(topfland_bench PRIVATE TOPFLAND_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                                   TOPFLAND_WORD_LIST="${TOPFLAND_WORD_LIST}")
  target_link_libraries(topfland_bench PRIVATE ${TURBOJPEG_LIBRARY})
  # SQLite is the yardstick of the import benchmark.
  find_path(SQLITE3_INCLUDE_DIR sqlite3.h REQUIRED)
  find_library(SQLITE3_LIBRARY sqlite3 REQUIRED)
  target_include_directories(topfland_bench PRIVATE ${SQLITE3_INCLUDE_DIR})
  target_link_libraries(topfland_bench PRIVATE ${SQLITE3_LIBRARY})
endif()

# The command-line tool on the same database files.
file(GLOB TOPFLAND_CLI_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/cli/*.cpp)
if(TOPFLAND_CLI_SOURCES)
  add_executable(topfland-cli ${TOPFLAND_CLI_SOURCES})
  topfland_target_defaults(topfland-cli)
  target_link_libraries(topfland-cli PRIVATE topfland_core)
  add_test(NAME cli.round_trip
    COMMAND ${PROJECT_SOURCE_DIR}/tests/cli/round_trip.sh $<TARGET_FILE:topfland-cli>)
  add_test(NAME cli.servings
    COMMAND ${PROJECT_SOURCE_DIR}/tests/cli/servings.sh $<TARGET_FILE:topfland-cli>)
  # A real full disk: a small tmpfs, mounted by the test; skipped where mounting is not allowed.
  add_test(NAME cli.disk_full
    COMMAND ${PROJECT_SOURCE_DIR}/tests/cli/disk_full.sh $<TARGET_FILE:topfland-cli>)
  set_tests_properties(cli.disk_full PROPERTIES SKIP_RETURN_CODE 77)
  add_test(NAME cli.arguments
    COMMAND ${PROJECT_SOURCE_DIR}/tests/cli/arguments.sh $<TARGET_FILE:topfland-cli>)
  add_test(NAME cli.duplicates
    COMMAND ${PROJECT_SOURCE_DIR}/tests/cli/duplicates.sh $<TARGET_FILE:topfland-cli>)
  set_tests_properties(cli.round_trip cli.disk_full cli.arguments cli.duplicates
    PROPERTIES TIMEOUT ${TOPFLAND_SCRIPT_TEST_TIMEOUT})
endif()

# The converter program, natively: the same conversion the Windows REZKONV.EXE makes.
file(GLOB TOPFLAND_CONVERTER_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/rezkonv/*.cpp)
add_executable(rezkonv ${TOPFLAND_CONVERTER_SOURCES})
topfland_target_defaults(rezkonv)
target_link_libraries(rezkonv PRIVATE topfland_core)

# The Windows program and its GUI tests, built with mingw-w64 and run under Wine.
include(${PROJECT_SOURCE_DIR}/cmake/WindowsBuilds.cmake)

# The fuzz targets live in a sanitised clang build of their own beside this one, and the
# core tests once more in a build with sanitisers (tools/test.sh makes both); their tests
# join this build's tests when those builds exist.
set(TOPFLAND_FUZZ_BUILD_DIR ${CMAKE_BINARY_DIR}-fuzz CACHE PATH "The clang build of the fuzz targets")
set(TOPFLAND_ASAN_BUILD_DIR ${CMAKE_BINARY_DIR}-asan CACHE PATH "The sanitised build of the core tests")
set(side_builds "")
foreach(dir ${TOPFLAND_FUZZ_BUILD_DIR} ${TOPFLAND_ASAN_BUILD_DIR})
  string(APPEND side_builds
    "if(EXISTS \"${dir}/CTestTestfile.cmake\")\n  subdirs(\"${dir}\")\nendif()\n")
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/SideBuildTests.cmake "${side_builds}")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/SideBuildTests.cmake)

# The includes of src/ run one way: shell -> core -> seam, with no cycle between folders.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME layers.includes
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/check_layers.py ${PROJECT_SOURCE_DIR}/src)
# The check itself: a small tree with a wrong include and a cycle must fail it.
add_test(NAME layers.check_script
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/check_layers_test.py ${PROJECT_SOURCE_DIR}/src)

# The help page names every menu command and every button of the view pane, and its
# elements and links hold together; the second test runs the check on a small folder.
add_test(NAME help.menu_captions
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/check_help_page.py ${PROJECT_SOURCE_DIR}/resources)
add_test(NAME help.check_script
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/check_help_page_test.py ${PROJECT_SOURCE_DIR}/resources)
set_tests_properties(layers.includes layers.check_script help.menu_captions help.check_script
  PROPERTIES TIMEOUT ${TOPFLAND_SCRIPT_TEST_TIMEOUT})

include(${PROJECT_SOURCE_DIR}/cmake/Checks.cmake)
