// The dialog MOVETOPFLAND: moves all marked recipes into one cookbook.
#pragma once

#include <windows.h>

namespace topfland {

// 1 when the user confirmed, 0 when cancelled.
INT_PTR runMoveDialog(HWND owner);

}  // namespace topfland
