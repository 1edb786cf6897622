// The dialog TOPFLAND: lists the cookbooks with their recipe counts and renames them.
#pragma once

#include <windows.h>

namespace topfland {

class Shell;

// True when the user confirmed (BUCH.DAT then holds the names), false when cancelled.
bool runCookbookDialog(Shell& shell, HWND owner);

}  // namespace topfland
