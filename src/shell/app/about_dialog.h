// The about box: modeless while the program starts, modal from the Help menu.
#pragma once

#include <windows.h>

namespace topfland {

class Shell;

// The modeless box of the start-up; the caller keeps it in ShellWindows::aboutBox, whose
// box closes itself on OK.
HWND createAboutBox(Shell& shell, HWND owner);

// Once the main window stands where it belongs: the start-up box moves to its middle and
// becomes the active window with the focus on OK, so that Enter or Esc closes it.
void bringAboutBoxForward(Shell& shell);

// The modal box of the Help menu; true when it could be shown.
bool runAboutDialog(Shell& shell, HWND owner);

}  // namespace topfland
