// Importing a text that came from no file (the clipboard, another program, a fetched web
// page) as a file would be: it goes into a temporary file "TL..." in the current directory
// and is imported from there; the file is gone afterwards, whatever the import did.
#pragma once

#include <windows.h>

#include <string>

namespace topfland {

class Shell;
struct SavedCursor;

// The import draws its progress into control 1000 of progressDialog and takes Esc there;
// known titles go to the compare dialog (the pointer back at savedCursor first, when set).
// The new recipes get picturePath as their picture (none when it is empty). The recipe
// shown before is shown again afterwards. True when a reader ran and found something.
bool importTextAsFile(Shell& shell, HWND progressDialog, const std::string& text,
                      SavedCursor* savedCursor, const std::string& picturePath = {});

}  // namespace topfland
