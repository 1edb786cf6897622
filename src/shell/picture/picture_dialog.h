// "Bild zum Rezept" BILDDLG: the shown recipe's picture in a larger window.
#pragma once

#include <windows.h>

namespace topfland {

class Shell;

// Runs the dialog modally; its picture window shows the held picture and leaves it held,
// or the placeholder with the reason in a line below.
bool runPictureDialog(Shell& shell, HWND owner);

}  // namespace topfland
