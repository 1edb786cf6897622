// Every dialog of the program is made from its resource template through these two, so
// that dialogs designed with point size 11 open in the size the user chose. Dialogs use
// them through dialog_kit.h.
#pragma once

#include <windows.h>

namespace topfland {

class Shell;

// A modeless dialog, given parameter at its WM_INITDIALOG; null when the template does not
// exist or the dialog cannot be made.
HWND createDialogFromTemplate(Shell& shell, const char* resourceName, HWND owner,
                              DLGPROC dialogProcedure, LPARAM parameter);

// A modal dialog, given parameter at its WM_INITDIALOG; -1 when it cannot be made.
INT_PTR runDialogFromTemplate(Shell& shell, const char* resourceName, HWND owner,
                              DLGPROC dialogProcedure, LPARAM parameter);

}  // namespace topfland
