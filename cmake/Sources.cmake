# Which layer a source file belongs to follows from its name:
#   *_win32.cpp, *_dialog.cpp, *_window.cpp   the Win32 shell (Windows builds only)
#   *_posix.cpp                               the POSIX side of the platform seam
#   src/cli/, src/dll/                        programs and libraries of their own
#   everything else under src/                the portable core, compiled on both sides
file(GLOB_RECURSE TOPFLAND_ALL_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp)

set(TOPFLAND_CORE_SOURCES ${TOPFLAND_ALL_SOURCES})
list(FILTER TOPFLAND_CORE_SOURCES EXCLUDE REGEX "(_win32|_dialog|_window|_posix)\\.cpp$")
list(FILTER TOPFLAND_CORE_SOURCES EXCLUDE REGEX "/src/(cli|dll)/")

set(TOPFLAND_SHELL_SOURCES ${TOPFLAND_ALL_SOURCES})
list(FILTER TOPFLAND_SHELL_SOURCES INCLUDE REGEX "(_win32|_dialog|_window)\\.cpp$")
list(FILTER TOPFLAND_SHELL_SOURCES EXCLUDE REGEX "/src/dll/")

set(TOPFLAND_POSIX_SOURCES ${TOPFLAND_ALL_SOURCES})
list(FILTER TOPFLAND_POSIX_SOURCES INCLUDE REGEX "_posix\\.cpp$")

# Every text the program handles is Windows-1252; the sources are UTF-8.
if(MSVC)
  set(TOPFLAND_CHARSET_OPTIONS /source-charset:utf-8 /execution-charset:windows-1252)
  set(TOPFLAND_WARNINGS /W4)
else()
  set(TOPFLAND_CHARSET_OPTIONS -finput-charset=UTF-8 -fexec-charset=CP1252)
  set(TOPFLAND_WARNINGS -Wall -Wextra -Wpedantic)
endif()

function(topfland_target_defaults target)
  target_compile_options(${target} PRIVATE ${TOPFLAND_CHARSET_OPTIONS} ${TOPFLAND_WARNINGS})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
endfunction()
