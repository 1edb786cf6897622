// The settings dialog SETUPDLG. What it changes reaches TOPFLAND.INI when the main
// window closes.
#pragma once

#include "shell/kit/shell_win32.h"

namespace topfland {

// True when the dialog ran; it ends with 1 on OK and on cancel alike.
bool runSetupDialog(Shell& shell, HWND owner);

}  // namespace topfland
