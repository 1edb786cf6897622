// The about box: modeless while the program starts, modal from the Help menu.
#pragma once

#include <windows.h>

namespace topfland {

HWND createAboutBox(HWND owner);
void runAboutBox(HWND owner);

}  // namespace topfland
