// Pictures of real windows for the documentation: when TOPFLAND_SHOTS names a folder, a
// test saves what a window shows on the screen there as a BMP file (tools/screenshots.sh
// turns them into the PNG files of docs/). Without it nothing is saved.
#pragma once

#include <windows.h>

#include <string>

namespace topfland::gui {

void saveWindowShot(HWND window, const std::string& name);

}  // namespace topfland::gui
