// The command "Rezept aus dem Internet…": the dialog WEBIMPORT asks for a page's address,
// fetches the page (progress and Esc in the dialog) and imports its schema.org recipe as a
// file would be imported; a page that cannot be had is explained and the dialog stays.
#pragma once

#include <windows.h>

namespace topfland {

class Shell;

// True when a recipe was imported; it is then the shown one.
bool runWebImportDialog(Shell& shell, HWND owner);

}  // namespace topfland
