// Importing a text that came from no file (the clipboard, another program, a fetched web
// page) as a file would be: it goes into a temporary file "TL..." in the current directory
// and is imported from there; the file is gone afterwards, whatever the import did.
#pragma once

#include <windows.h>

#include <string>

namespace topfland {

class Shell;
struct SavedCursor;

// What became of the text.
enum class TextImport {
    imported,         // a reader ran and found something
    notImported,      // a reader ran and found nothing, or the import was ended
    noTemporaryFile,  // the temporary file could not be made: nothing was read
    unknownFormat,    // the text is in no format the program reads
};

// The import draws its progress into control 1000 of progressDialog and takes Esc there;
// known titles go to the compare dialog (the pointer back at savedCursor first, when set).
// The new recipes get picturePath as their picture (none when it is empty). Afterwards the
// first recipe stored is shown with the same summary line as after a file import (with none
// stored, the recipe shown before, at its new place). When no temporary file can be made or
// the text is in no known format, the user is told so and nothing is read.
TextImport importTextAsFile(Shell& shell, HWND progressDialog, const std::string& text,
                            SavedCursor* savedCursor, const std::string& picturePath = {});

}  // namespace topfland
