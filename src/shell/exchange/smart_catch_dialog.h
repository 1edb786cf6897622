// The clipboard import "Varid-Ozare" SMARTCATCHDLG: recipe text from the clipboard (Ctrl+V)
// or handed over by another program (the data-copy message) is shown for changes and
// imported as a file would be.
#pragma once

#include <windows.h>

namespace topfland {

class Shell;

// Posted to the open dialog once for each text handed over meanwhile: it takes the oldest
// waiting in Shell::handedOverTexts into its field, in place of the one there.
inline constexpr UINT kHandedOverTextMessage = WM_USER + 99;

enum class SmartCatchText { clipboard, handedOver };

// Runs the dialog modally over the clipboard's text or the oldest handed-over text waiting;
// texts still waiting when it closes are dropped with it. True when the user imported.
bool runSmartCatchDialog(Shell& shell, HWND owner, SmartCatchText source);

}  // namespace topfland
