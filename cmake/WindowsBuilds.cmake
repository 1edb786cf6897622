# The Windows builds of this same source tree, driven from the native build, so that one
# `cmake --build` makes everything and one `ctest` runs every test:
#   windows-x64   the program, its DLLs and the GUI tests, which CTest runs under Wine
#   windows-i686  the same for 32-bit Windows, built to prove that it compiles
option(TOPFLAND_WINDOWS "Build the Windows program and run its GUI tests under Wine" ON)
option(TOPFLAND_WINDOWS_I686 "Also build the 32-bit Windows program" ON)
set(TOPFLAND_JOBS 2 CACHE STRING "Parallel compile jobs of each Windows build")

if(NOT TOPFLAND_WINDOWS)
  return()
endif()

include(ExternalProject)

# LZO and gumbo for Windows come from Debian's source packages, fetched once into the build
# tree.
set(TOPFLAND_LZO_DIR ${CMAKE_BINARY_DIR}/lzo)
add_custom_command(OUTPUT ${TOPFLAND_LZO_DIR}/source/include/lzo/lzo1x.h
  COMMAND ${PROJECT_SOURCE_DIR}/tools/fetch-source.sh lzo2 ${TOPFLAND_LZO_DIR} include/lzo/lzo1x.h
  COMMENT "Fetching the lzo2 source package for the Windows build")
set(TOPFLAND_GUMBO_DIR ${CMAKE_BINARY_DIR}/gumbo)
add_custom_command(OUTPUT ${TOPFLAND_GUMBO_DIR}/source/src/gumbo.h
  COMMAND ${PROJECT_SOURCE_DIR}/tools/fetch-source.sh gumbo-parser ${TOPFLAND_GUMBO_DIR} src/gumbo.h
  COMMENT "Fetching the gumbo-parser source package for the Windows build")
add_custom_target(library_sources DEPENDS ${TOPFLAND_LZO_DIR}/source/include/lzo/lzo1x.h
                                          ${TOPFLAND_GUMBO_DIR}/source/src/gumbo.h)

set(TOPFLAND_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine)

# The nested builds run one after the other, after the native one, so that no more than
# TOPFLAND_JOBS compilers run at a time. They always run: their own Ninja decides what
# changed.
function(topfland_windows_build name toolchain)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "AFTER;CMAKE_ARGS")
  ExternalProject_Add(${name}
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${CMAKE_BINARY_DIR}/${name}
    CMAKE_GENERATOR Ninja
    CMAKE_ARGS
      -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/${toolchain}
      -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
      -DTOPFLAND_LZO_SOURCE_DIR=${TOPFLAND_LZO_DIR}/source
      -DTOPFLAND_GUMBO_SOURCE_DIR=${TOPFLAND_GUMBO_DIR}/source
      ${arg_CMAKE_ARGS}
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> -j ${TOPFLAND_JOBS}
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    USES_TERMINAL_CONFIGURE ON
    USES_TERMINAL_BUILD ON
    DEPENDS library_sources)
  # A plain order, not a file dependency: the other build finishing must not make this one
  # configure again.
  ExternalProject_Add_StepDependencies(${name} configure ${arg_AFTER})
endfunction()

topfland_windows_build(windows-x64 toolchain-mingw-x86_64.cmake
  AFTER core_tests
  CMAKE_ARGS -DTOPFLAND_WINE_PREFIX=${TOPFLAND_WINE_PREFIX})
if(TOPFLAND_WINDOWS_I686)
  topfland_windows_build(windows-i686 toolchain-mingw-i686.cmake AFTER windows-x64)
endif()

# The GUI tests of the 64-bit build join this build's tests.
set(windows_tests ${CMAKE_BINARY_DIR}/windows-x64/CTestTestfile.cmake)
file(WRITE ${CMAKE_BINARY_DIR}/WindowsTests.cmake
  "if(EXISTS \"${windows_tests}\")\n  subdirs(\"${CMAKE_BINARY_DIR}/windows-x64\")\nendif()\n")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/WindowsTests.cmake)
