// The import dialog MEHLWERK: choose a file (or the stem of a numbered series), an author
// for recipes without one and the import options, then read the recipes into cookbook 0.
#pragma once

#include <windows.h>

namespace topfland {

class Shell;

// True when an import ran.
bool runImportDialog(Shell& shell, HWND owner);

}  // namespace topfland
