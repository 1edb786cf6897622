// The export dialog EXPORT: choose a file and a format, then write every marked recipe.
#pragma once

#include <windows.h>

namespace topfland {

class Shell;

// True when an export ran.
bool runExportDialog(Shell& shell, HWND owner);

}  // namespace topfland
