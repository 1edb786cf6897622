# The layer of a source file follows from its folder:
#   src/seam/    the interfaces the core talks through (files, interaction, clock, trace)
#   src/core/    the portable core, one folder per subsystem, compiled on both sides
#   src/shell/   the Win32 shell: windows, dialogs, GDI and the Win32 side of the seam
#   src/posix/   the POSIX side of the seam (native build only)
#   src/cli/, src/dll/   programs and libraries of their own
# tools/check_layers.py (the test layers.includes) keeps the includes running downwards.
file(GLOB_RECURSE TOPFLAND_CORE_SOURCES CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/src/seam/*.cpp ${PROJECT_SOURCE_DIR}/src/core/*.cpp)
file(GLOB_RECURSE TOPFLAND_SHELL_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/shell/*.cpp)
file(GLOB_RECURSE TOPFLAND_POSIX_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/posix/*.cpp)

# Every text the program handles is Windows-1252; the sources are UTF-8. A warning stops
# the build, in every build.
if(MSVC)
  set(TOPFLAND_CHARSET_OPTIONS /source-charset:utf-8 /execution-charset:windows-1252)
  set(TOPFLAND_WARNINGS /W4 /WX)
else()
  set(TOPFLAND_CHARSET_OPTIONS -finput-charset=UTF-8 -fexec-charset=CP1252)
  set(TOPFLAND_WARNINGS -Wall -Wextra -Wpedantic -Werror)
endif()

# The picture decoder's SSE2 forms (inverse DCT, colour conversion), used where the compiler
# targets SSE2; OFF builds the portable forms only, which give the same bytes.
option(TOPFLAND_PICTURE_SSE2 "Build the SSE2 forms of the picture decoder" ON)

function(topfland_target_defaults target)
  target_compile_options(${target} PRIVATE ${TOPFLAND_CHARSET_OPTIONS} ${TOPFLAND_WARNINGS})
  if(NOT TOPFLAND_PICTURE_SSE2)
    target_compile_definitions(${target} PRIVATE TOPFLAND_PORTABLE_PICTURES)
  endif()
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
endfunction()

# The word table of the umlaut converter, made at build time from Debian's German word list
# (package wngerman). Only the targets that convert (sprech.dll, the tests, the benchmarks)
# carry it.
set(TOPFLAND_WORD_LIST /usr/share/dict/ngerman CACHE FILEPATH "German word list, one word a line")
find_program(TOPFLAND_PYTHON3 python3 REQUIRED)
set(TOPFLAND_UMLAUT_WORDS ${CMAKE_BINARY_DIR}/generated/umlaut_words.cpp)
add_custom_command(OUTPUT ${TOPFLAND_UMLAUT_WORDS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${TOPFLAND_PYTHON3} ${PROJECT_SOURCE_DIR}/tools/make_umlaut_words.py
          ${TOPFLAND_WORD_LIST} ${TOPFLAND_UMLAUT_WORDS}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/make_umlaut_words.py ${TOPFLAND_WORD_LIST}
  COMMENT "Making the umlaut converter's word table"
  VERBATIM)
function(topfland_umlaut_words target)
  target_sources(${target} PRIVATE ${TOPFLAND_UMLAUT_WORDS})
endfunction()
