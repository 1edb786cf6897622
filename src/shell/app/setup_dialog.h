// The settings dialog SETUPDLG. What it changes reaches TOPFLAND.INI when the main
// window closes.
#pragma once

#include "shell/kit/shell_win32.h"

namespace topfland {

void runSetupDialog(Shell& shell);

}  // namespace topfland
