# Fuzz targets for the readers of outside data (libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer). Configure a build of its own with clang:
#   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DTOPFLAND_FUZZ=ON -DTOPFLAND_WINDOWS=OFF
# Every fuzz/*_fuzz.cpp becomes a target; CTest runs each on its seed corpus and a fixed
# number of mutations from a fixed seed (label "fuzz"), so the same tree always runs the same
# inputs; fuzz/run.sh runs them for longer.
option(TOPFLAND_FUZZ "Build the fuzz targets (clang only)" OFF)
if(NOT TOPFLAND_FUZZ)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "TOPFLAND_FUZZ needs clang (CC=clang CXX=clang++)")
endif()

# Clang knows no execution character set but UTF-8; the fuzzers do not depend on it.
set(TOPFLAND_CHARSET_OPTIONS -finput-charset=UTF-8)
set(TOPFLAND_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all)
add_compile_options(${TOPFLAND_SANITIZERS} -fsanitize=fuzzer-no-link -fno-omit-frame-pointer -g
  -fsanitize-coverage-ignorelist=${PROJECT_SOURCE_DIR}/fuzz/coverage_ignored.txt)
add_link_options(${TOPFLAND_SANITIZERS})
set(TOPFLAND_FUZZ_RUNS 3000 CACHE STRING "How many inputs CTest gives each fuzz target")

function(topfland_add_fuzzers)
  file(GLOB fuzzers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fuzz/*_fuzz.cpp)
  file(GLOB support CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fuzz/support/*.cpp)
  add_custom_target(fuzz_targets)
  # The support files are compiled once for all targets.
  add_library(fuzz_support OBJECT ${support} ${TOPFLAND_TEST_SUPPORT})
  topfland_target_defaults(fuzz_support)
  target_include_directories(fuzz_support PUBLIC ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/fuzz)
  target_link_libraries(fuzz_support PUBLIC topfland_core)
  foreach(source ${fuzzers})
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source})
    topfland_target_defaults(${name})
    target_link_libraries(${name} PRIVATE fuzz_support topfland_core)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzz_targets ${name})
    string(REGEX REPLACE "_fuzz$" "" corpus ${name})
    set(work ${CMAKE_BINARY_DIR}/fuzz-corpus/${corpus})
    set(seeds ${PROJECT_SOURCE_DIR}/fuzz/corpus/${corpus})
    file(MAKE_DIRECTORY ${work})
    if(NOT EXISTS ${seeds})
      set(seeds)
    endif()
    # A fresh work corpus each run keeps the inputs the same from run to run.
    add_test(NAME fuzz.${corpus}
      COMMAND ${PROJECT_SOURCE_DIR}/tools/run-fuzz-smoke.sh ${work}
              $<TARGET_FILE:${name}> -seed=1 -runs=${TOPFLAND_FUZZ_RUNS} -timeout=25
              -max_len=20000 -artifact_prefix=${CMAKE_BINARY_DIR}/fuzz- ${work} ${seeds})
    set_tests_properties(fuzz.${corpus} PROPERTIES LABELS fuzz TIMEOUT 600)
  endforeach()
endfunction()
cmake_language(DEFER CALL topfland_add_fuzzers)
