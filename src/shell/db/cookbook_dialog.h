// The dialog TOPFLAND: lists the cookbooks with their recipe counts and renames them.
#pragma once

#include <windows.h>

namespace topfland {

// 1 when the user confirmed (BUCH.DAT then holds the names), 0 when cancelled.
INT_PTR runCookbookDialog(HWND owner);

}  // namespace topfland
