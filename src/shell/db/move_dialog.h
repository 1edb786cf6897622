// The dialog MOVETOPFLAND: moves all marked recipes into one cookbook.
#pragma once

#include <windows.h>

namespace topfland {

class Shell;

// True when the user confirmed, false when cancelled.
bool runMoveDialog(Shell& shell, HWND owner);

}  // namespace topfland
