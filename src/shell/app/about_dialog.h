// The about box: modeless while the program starts, modal from the Help menu.
#pragma once

#include <windows.h>

namespace topfland {

class Shell;

// The modeless box of the start-up, kept in ShellWindows::aboutBox until OK closes it. Opened
// once the main window is shown and active: the box, owned by it, comes up over it as the
// active window with the focus on OK, so that Enter or Esc closes it. (A box shown before
// its owner would lose the activation to it: the window manager focuses the owner when it
// maps it, a moment later.)
void showStartupAboutBox(Shell& shell);

// The modal box of the Help menu; true when it could be shown.
bool runAboutDialog(Shell& shell, HWND owner);

}  // namespace topfland
