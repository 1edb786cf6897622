# The Windows build (mingw-w64): the core again, the Win32 shell, the companion DLLs and
# the GUI tests. The native build drives it with the toolchain files of this folder.
include(CTest)
enable_language(RC)

set(TOPFLAND_LZO_SOURCE_DIR "" CACHE PATH "Unpacked lzo2 source package (tools/fetch-source.sh)")
set(TOPFLAND_GUMBO_SOURCE_DIR "" CACHE PATH "Unpacked gumbo-parser source package (tools/fetch-source.sh)")
set(TOPFLAND_WINE_PREFIX "" CACHE PATH "Wine prefix the GUI tests run in (Linux only)")
set(TOPFLAND_GOOGLETEST_DIR /usr/src/googletest CACHE PATH "GoogleTest sources")

# LZO and gumbo (the HTML5 parser of the web import), compiled from Debian's source
# packages; their own warnings are not ours to fix.
function(topfland_library_from_source name source_dir marker include_dir)
  if(NOT EXISTS "${source_dir}/${marker}")
    message(FATAL_ERROR "The ${name} sources are missing in '${source_dir}' (tools/fetch-source.sh)")
  endif()
  file(GLOB sources ${source_dir}/src/*.c)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} SYSTEM PUBLIC ${include_dir})
  target_compile_options(${name} PRIVATE $<IF:$<C_COMPILER_ID:MSVC>,/w,-w>)
endfunction()
topfland_library_from_source(lzo2 "${TOPFLAND_LZO_SOURCE_DIR}" include/lzo/lzo1x.h
                             ${TOPFLAND_LZO_SOURCE_DIR}/include)
topfland_library_from_source(gumbo "${TOPFLAND_GUMBO_SOURCE_DIR}" src/gumbo.h
                             ${TOPFLAND_GUMBO_SOURCE_DIR}/src)

# nlohmann/json is header-only; the Windows compilers get its folder alone, not the host's
# whole include folder.
set(TOPFLAND_JSON_INCLUDE_DIR ${CMAKE_BINARY_DIR}/host-headers)
file(COPY /usr/include/nlohmann DESTINATION ${TOPFLAND_JSON_INCLUDE_DIR})

add_library(topfland_core STATIC ${TOPFLAND_CORE_SOURCES})
topfland_target_defaults(topfland_core)
target_include_directories(topfland_core PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_include_directories(topfland_core SYSTEM PUBLIC ${TOPFLAND_JSON_INCLUDE_DIR})
# zlib (the records' checksums) from Debian's mingw-w64 package, linked statically like the
# rest (-static).
target_link_libraries(topfland_core PUBLIC lzo2 gumbo z)

# The resources: menu, accelerators, strings, dialogs, bitmaps, icon. windres reports no
# dependencies, so every file of the folder counts as one.
file(GLOB TOPFLAND_RESOURCE_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/*)
set(TOPFLAND_RESOURCE_SCRIPT ${PROJECT_SOURCE_DIR}/resources/topfland.rc)
set_source_files_properties(${TOPFLAND_RESOURCE_SCRIPT} PROPERTIES
  OBJECT_DEPENDS "${TOPFLAND_RESOURCE_FILES}")
add_library(topfland_resources OBJECT ${TOPFLAND_RESOURCE_SCRIPT})
target_include_directories(topfland_resources PRIVATE ${PROJECT_SOURCE_DIR}/resources)

# The Win32 shell as a library, so that the GUI tests run the program's own code; the
# program adds only its entry point.
set(TOPFLAND_ENTRY_POINT ${PROJECT_SOURCE_DIR}/src/shell/app/main_win32.cpp)
list(REMOVE_ITEM TOPFLAND_SHELL_SOURCES ${TOPFLAND_ENTRY_POINT})
add_library(topfland_shell STATIC ${TOPFLAND_SHELL_SOURCES})
topfland_target_defaults(topfland_shell)
target_include_directories(topfland_shell PUBLIC ${PROJECT_SOURCE_DIR}/src
                                                 ${PROJECT_SOURCE_DIR}/resources)
target_compile_definitions(topfland_shell PUBLIC WIN32_LEAN_AND_MEAN NOMINMAX STRICT
                                                 _WIN32_WINNT=0x0601)
target_link_libraries(topfland_shell PUBLIC topfland_core comctl32 comdlg32 gdi32 shell32 user32
                                            winspool winhttp windowscodecs ole32)

add_executable(topfland WIN32 ${TOPFLAND_ENTRY_POINT})
topfland_target_defaults(topfland)
target_link_libraries(topfland PRIVATE topfland_shell topfland_resources)

# The companion libraries, loaded by name at run time. Their functions use the Windows
# calling convention and are exported without decoration.
function(topfland_companion_dll name)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/dll/${name}/*.cpp)
  add_library(${name} SHARED ${sources})
  topfland_target_defaults(${name})
  set_target_properties(${name} PROPERTIES PREFIX "")
  target_compile_definitions(${name} PRIVATE WIN32_LEAN_AND_MEAN)
  if(MINGW AND CMAKE_SIZEOF_VOID_P EQUAL 4)
    target_link_options(${name} PRIVATE -Wl,--kill-at)
  endif()
endfunction()
topfland_companion_dll(sprech)
# The agent draws itself and speaks through the system's speech engine (COM); the umlaut
# converter is the core's, with its word table built in.
target_link_libraries(sprech PRIVATE topfland_core gdi32 user32 ole32)
topfland_umlaut_words(sprech)
topfland_companion_dll(haken)

# The converter between Meal-Master and RezKonv text, a console program of its own that
# ships beside the program.
file(GLOB TOPFLAND_CONVERTER_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/rezkonv/*.cpp)
add_executable(rezkonv ${TOPFLAND_CONVERTER_SOURCES})
topfland_target_defaults(rezkonv)
set_target_properties(rezkonv PROPERTIES OUTPUT_NAME REZKONV)
target_link_libraries(rezkonv PRIVATE topfland_shell)
# The counterpart of haken.dll: hands recipe text to a running Topfland.
file(GLOB TOPFLAND_SENDER_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/send/*.cpp)
add_executable(topfland-send ${TOPFLAND_SENDER_SOURCES})
topfland_target_defaults(topfland-send)
target_compile_definitions(topfland-send PRIVATE WIN32_LEAN_AND_MEAN)
target_link_libraries(topfland-send PRIVATE topfland_core user32)
add_dependencies(topfland sprech haken rezkonv topfland-send)

# The version of every file beside topfland.exe (and the manifest of the programs), from
# resources/files/<name>.rc; object libraries of their own, so that no C++ option reaches
# the resource compiler.
foreach(pair sprech:sprech haken:haken rezkonv:rezkonv topfland-send:send)
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 target)
  list(GET pair 1 script_name)
  set(script ${PROJECT_SOURCE_DIR}/resources/files/${script_name}.rc)
  set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS "${TOPFLAND_RESOURCE_FILES}")
  add_library(${target}_file_resources OBJECT ${script})
  target_include_directories(${target}_file_resources PRIVATE ${PROJECT_SOURCE_DIR}/resources)
  target_link_libraries(${target} PRIVATE ${target}_file_resources)
endforeach()

if(NOT BUILD_TESTING)
  return()
endif()

# GoogleTest from the Debian source, built with this toolchain.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(${TOPFLAND_GOOGLETEST_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# One test program per tests/gui/*_test.cpp, each with the program's resources, run in a
# folder of its own under Wine. GUI tests share one display, so they run one at a time.
file(GLOB TOPFLAND_GUI_TESTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/gui/*_test.cpp)
file(GLOB TOPFLAND_GUI_SUPPORT CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/gui/support/*.cpp)
add_library(topfland_gui_support STATIC ${TOPFLAND_GUI_SUPPORT})
topfland_target_defaults(topfland_gui_support)
target_include_directories(topfland_gui_support PUBLIC ${PROJECT_SOURCE_DIR}/tests/gui)
# The web import's tests serve their pages from a small HTTP server of their own.
target_link_libraries(topfland_gui_support PUBLIC topfland_shell GTest::gtest ws2_32)

include(GoogleTest)
if(TOPFLAND_WINE_PREFIX)
  set(wine_run ${PROJECT_SOURCE_DIR}/tools/wine-run.sh --prefix=${TOPFLAND_WINE_PREFIX})
  set(CMAKE_CROSSCOMPILING_EMULATOR ${wine_run})
  add_custom_command(OUTPUT ${TOPFLAND_WINE_PREFIX}/.topfland-prefix-ready
    COMMAND ${wine_run} --prepare
    COMMENT "Preparing the Wine prefix for the GUI tests")
  add_custom_target(wine_prefix ALL DEPENDS ${TOPFLAND_WINE_PREFIX}/.topfland-prefix-ready)

  add_test(NAME gui.display.start COMMAND ${wine_run} --start-display)
  add_test(NAME gui.display.stop COMMAND ${wine_run} --stop-display)
  set_tests_properties(gui.display.start PROPERTIES FIXTURES_SETUP wine_display TIMEOUT 120)
  set_tests_properties(gui.display.stop PROPERTIES FIXTURES_CLEANUP wine_display TIMEOUT 120)
endif()

# Pictures for the picture tests, made with ImageMagick: plain colours whose drawn size can be
# read back, built-in photos for the screenshots, progressive ones, a CMYK one the decoder
# does not read, and a PNG as web pages serve their pictures.
find_program(TOPFLAND_CONVERT convert REQUIRED)
set(picture_dir ${CMAKE_BINARY_DIR}/picture-fixtures)
set(picture_fixtures ${picture_dir}/QUER.JPG ${picture_dir}/HOCH.JPG ${picture_dir}/FOTO.JPG
                     ${picture_dir}/PORTRAET.JPG ${picture_dir}/PROGRESS.JPG
                     ${picture_dir}/QUADRAT.JPG ${picture_dir}/CMYK.JPG ${picture_dir}/WEBBILD.PNG)
add_custom_command(OUTPUT ${picture_fixtures}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${picture_dir}
  COMMAND ${TOPFLAND_CONVERT} -size 400x300 "xc:#D02020" ${picture_dir}/QUER.JPG
  COMMAND ${TOPFLAND_CONVERT} -size 300x400 "xc:#2040C0" ${picture_dir}/HOCH.JPG
  COMMAND ${TOPFLAND_CONVERT} logo: -resize 640x480 ${picture_dir}/FOTO.JPG
  COMMAND ${TOPFLAND_CONVERT} wizard: -background white -flatten ${picture_dir}/PORTRAET.JPG
  COMMAND ${TOPFLAND_CONVERT} -size 64x48 "xc:#20A040" -interlace JPEG ${picture_dir}/PROGRESS.JPG
  COMMAND ${TOPFLAND_CONVERT} logo: -gravity center -crop 480x480+0+0 +repage +gravity
          -resize 300x300 -fill "#2040C0" -draw "rectangle 0,0 299,14"
          -draw "rectangle 0,285 299,299" -interlace JPEG ${picture_dir}/QUADRAT.JPG
  COMMAND ${TOPFLAND_CONVERT} -size 64x48 "xc:#C08020" -colorspace CMYK ${picture_dir}/CMYK.JPG
  COMMAND ${TOPFLAND_CONVERT} logo: -resize 320x240 ${picture_dir}/WEBBILD.PNG
  COMMENT "Making the pictures of the picture tests"
  VERBATIM)
add_custom_target(picture_fixtures DEPENDS ${picture_fixtures})

foreach(test_source ${TOPFLAND_GUI_TESTS})
  get_filename_component(test_name ${test_source} NAME_WE)
  add_executable(gui_${test_name} ${test_source})
  topfland_target_defaults(gui_${test_name})
  target_link_libraries(gui_${test_name} PRIVATE topfland_gui_support topfland_resources
                                                 GTest::gtest_main)
  add_dependencies(gui_${test_name} sprech haken topfland-send rezkonv picture_fixtures)
  if(test_name STREQUAL "missing_library_test")
    # Run below, from a program folder without sprech.dll.
  elseif(CMAKE_HOST_WIN32)
    gtest_discover_tests(gui_${test_name} TEST_PREFIX "gui." DISCOVERY_MODE PRE_TEST
      PROPERTIES TIMEOUT 180 RESOURCE_LOCK desktop)
  elseif(TOPFLAND_WINE_PREFIX AND test_name MATCHES "^(servings_)?print_test$")
    # Run by print_to_pdf.sh and servings_print.sh below, with the PDF printer they start.
  elseif(TOPFLAND_WINE_PREFIX)
    set(work_dir ${CMAKE_BINARY_DIR}/gui-work/${test_name})
    file(MAKE_DIRECTORY ${work_dir})
    gtest_discover_tests(gui_${test_name}
      TEST_PREFIX "gui."
      WORKING_DIRECTORY ${work_dir}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 300
      PROPERTIES TIMEOUT 180 FIXTURES_REQUIRED wine_display RESOURCE_LOCK wine_display)
  endif()
endforeach()

# The program in a folder that lacks sprech.dll, as a damaged installation would: the test
# program runs from a copy of its own beside haken.dll only, so that the shared folder keeps
# the library for every other test.
set(no_sprech_dir ${CMAKE_BINARY_DIR}/gui-no-sprech)
add_custom_command(TARGET gui_missing_library_test POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E make_directory ${no_sprech_dir}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:gui_missing_library_test> $<TARGET_FILE:haken>
          ${no_sprech_dir})
if(CMAKE_HOST_WIN32 OR TOPFLAND_WINE_PREFIX)
  set(work_dir ${CMAKE_BINARY_DIR}/gui-work/missing_library_test)
  file(MAKE_DIRECTORY ${work_dir})
  add_test(NAME gui.missing_library
    COMMAND ${wine_run} ${no_sprech_dir}/$<TARGET_FILE_NAME:gui_missing_library_test>
    WORKING_DIRECTORY ${work_dir})
  if(TOPFLAND_WINE_PREFIX)
    set_tests_properties(gui.missing_library PROPERTIES
      TIMEOUT 180 FIXTURES_REQUIRED wine_display RESOURCE_LOCK wine_display)
  else()
    set_tests_properties(gui.missing_library PROPERTIES TIMEOUT 180 RESOURCE_LOCK desktop)
  endif()
endif()

# The whole program under Wine, driven by real key events as a person would drive it:
# end_to_end imports, steps and exports; held_keys holds F4 in a large window, then exports
# and imports at once; accept_keys takes "Übernehmen" with its key in three dialogs.
if(TOPFLAND_WINE_PREFIX)
  foreach(script end_to_end held_keys accept_keys)
    add_test(NAME gui.${script}
      COMMAND ${PROJECT_SOURCE_DIR}/tests/gui/${script}.sh ${PROJECT_SOURCE_DIR}/tools/wine-run.sh
              ${TOPFLAND_WINE_PREFIX} $<TARGET_FILE_DIR:topfland> ${CMAKE_BINARY_DIR}/gui-work/${script})
    set_tests_properties(gui.${script} PROPERTIES
      TIMEOUT 600 FIXTURES_REQUIRED wine_display RESOURCE_LOCK wine_display)
  endforeach()
endif()

# Printing onto a PDF printer (a private CUPS server, only while the test runs), with the
# PDFs checked and their pages left as PNG files in print-pages/.
if(TOPFLAND_WINE_PREFIX)
  add_test(NAME gui.print_to_pdf
    COMMAND ${PROJECT_SOURCE_DIR}/tests/gui/print_to_pdf.sh ${PROJECT_SOURCE_DIR}/tools/wine-run.sh
            ${TOPFLAND_WINE_PREFIX} $<TARGET_FILE:gui_print_test> ${CMAKE_BINARY_DIR}/gui-work/print
            ${CMAKE_BINARY_DIR}/printer ${CMAKE_BINARY_DIR}/print-pages)
  set_tests_properties(gui.print_to_pdf PROPERTIES
    TIMEOUT 1500 FIXTURES_REQUIRED wine_display RESOURCE_LOCK wine_display)
  add_test(NAME gui.servings_print
    COMMAND ${PROJECT_SOURCE_DIR}/tests/gui/servings_print.sh ${PROJECT_SOURCE_DIR}/tools/wine-run.sh
            ${TOPFLAND_WINE_PREFIX} $<TARGET_FILE:gui_servings_print_test>
            ${CMAKE_BINARY_DIR}/gui-work/servings-print ${CMAKE_BINARY_DIR}/printer
            ${CMAKE_BINARY_DIR}/servings-print-pages)
  set_tests_properties(gui.servings_print PROPERTIES
    TIMEOUT 600 FIXTURES_REQUIRED wine_display RESOURCE_LOCK wine_display)
endif()

# The installer (installer/topfland.nsi), where makensis is at hand: TopflandSetup.exe for
# 64-bit Windows, TopflandSetup-32bit.exe from the 32-bit build.
find_program(TOPFLAND_MAKENSIS makensis)
if(TOPFLAND_MAKENSIS)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(installer_arch x64)
    set(installer ${CMAKE_BINARY_DIR}/TopflandSetup.exe)
  else()
    set(installer_arch x86)
    set(installer ${CMAKE_BINARY_DIR}/TopflandSetup-32bit.exe)
  endif()
  # What ships goes in stripped of its debug information (topfland.exe and REZKONV.exe would
  # be a hundred times their size); the symbols stay beside the build, in symbols/, linked
  # from each shipped file by name, for reading crash reports.
  set(ship_dir ${CMAKE_BINARY_DIR}/installer-files)
  set(symbol_dir ${CMAKE_BINARY_DIR}/symbols)
  set(shipped)
  foreach(target topfland sprech haken rezkonv topfland-send)
    set(shipped_file ${ship_dir}/$<TARGET_FILE_NAME:${target}>)
    set(symbols ${symbol_dir}/$<TARGET_FILE_NAME:${target}>.debug)
    add_custom_command(OUTPUT ${symbol_dir}/${target}.stripped
      COMMAND ${CMAKE_COMMAND} -E make_directory ${ship_dir} ${symbol_dir}
      COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${target}> ${symbols}
      COMMAND ${CMAKE_OBJCOPY} --strip-all --add-gnu-debuglink=${symbols}
              $<TARGET_FILE:${target}> ${shipped_file}
      COMMAND ${CMAKE_COMMAND} -E touch ${symbol_dir}/${target}.stripped
      DEPENDS ${target}
      COMMENT "Stripping ${target} for the installer"
      VERBATIM)
    list(APPEND shipped ${symbol_dir}/${target}.stripped)
  endforeach()
  # The installer's own pictures, made from the program's icon: the welcome and finish
  # pages' side picture and the header of the other pages.
  set(installer_art ${ship_dir}/welcome.bmp ${ship_dir}/header.bmp)
  add_custom_command(OUTPUT ${installer_art}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ship_dir}
    COMMAND ${TOPFLAND_CONVERT} -size 164x314 "gradient:#FFF4DC-#E8A85C"
            ( ${PROJECT_SOURCE_DIR}/resources/mehlwerk.ico[4] -resize 112x112 )
            -gravity center -geometry +0-40 -composite -type TrueColor BMP3:${ship_dir}/welcome.bmp
    COMMAND ${TOPFLAND_CONVERT} -size 150x57 xc:white
            ( ${PROJECT_SOURCE_DIR}/resources/mehlwerk.ico[4] -resize 48x48 )
            -gravity east -geometry +8+0 -composite -type TrueColor BMP3:${ship_dir}/header.bmp
    DEPENDS ${PROJECT_SOURCE_DIR}/resources/mehlwerk.ico
    COMMENT "Making the installer's pictures"
    VERBATIM)
  add_custom_command(OUTPUT ${installer}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different
            ${PROJECT_SOURCE_DIR}/resources/help/topfland-hilfe.html ${ship_dir}
    COMMAND ${TOPFLAND_MAKENSIS} -V2 -INPUTCHARSET UTF8 -DARCH=${installer_arch}
            -DPROGRAM_DIR=${ship_dir} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            -DOUT_FILE=${installer} ${PROJECT_SOURCE_DIR}/installer/topfland.nsi
    DEPENDS ${PROJECT_SOURCE_DIR}/installer/topfland.nsi ${PROJECT_SOURCE_DIR}/resources/mehlwerk.ico
            ${PROJECT_SOURCE_DIR}/resources/help/topfland-hilfe.html ${shipped} ${installer_art}
    COMMENT "Making the installer")
  add_custom_target(installer ALL DEPENDS ${installer})
  # Installed, started, installed over and removed again under Wine.
  if(TOPFLAND_WINE_PREFIX AND installer_arch STREQUAL "x64")
    add_test(NAME gui.installer
      COMMAND ${PROJECT_SOURCE_DIR}/tests/gui/installer.sh ${PROJECT_SOURCE_DIR}/tools/wine-run.sh
              ${TOPFLAND_WINE_PREFIX} ${installer} ${CMAKE_BINARY_DIR}/installer-pages)
    set_tests_properties(gui.installer PROPERTIES
      TIMEOUT 300 FIXTURES_REQUIRED wine_display RESOURCE_LOCK wine_display)
  endif()
endif()

# The help page lives beside the program, which opens it in the user's browser.
add_custom_command(TARGET topfland POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different
          ${PROJECT_SOURCE_DIR}/resources/help/topfland-hilfe.html $<TARGET_FILE_DIR:topfland>)
