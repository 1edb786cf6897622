// The clipboard import "Varid-Ozare" SMARTCATCHDLG: recipe text from the clipboard (Ctrl+V)
// or handed over by another program (the data-copy message) is shown for changes and
// imported as a file would be.
#pragma once

#include <windows.h>

namespace topfland {

class Shell;

// Posted to the open dialog with a new handed-over text (lParam: the text, kept by the
// shell) that replaces the one in its field.
inline constexpr UINT kHandedOverTextMessage = WM_USER + 99;

// Runs the dialog modally over handedOverText, or over the clipboard's text when there is
// none. True when the user imported.
bool runSmartCatchDialog(Shell& shell, HWND owner, const char* handedOverText);

}  // namespace topfland
