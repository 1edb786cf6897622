#include "shell/app/about_dialog.h"

#include "shell/kit/dialog_template_win32.h"
#include "shell/kit/shell_win32.h"

namespace topfland {
namespace {

INT_PTR CALLBACK aboutProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    Shell& shell = Shell::current();
    switch (message) {
        case WM_INITDIALOG:
            SetFocus(GetDlgItem(dialog, IDOK));
            return FALSE;
        case WM_COMMAND:
            if (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL)
                return FALSE;
            if (dialog == shell.windows.aboutBox) {
                DestroyWindow(dialog);
                shell.windows.aboutBox = nullptr;
            } else {
                EndDialog(dialog, 1);
            }
            if (shell.windows.mainWindow)
                SetFocus(shell.windows.mainWindow);
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace

HWND createAboutBox(HWND owner) {
    return createDialogFromTemplate("ABOUTBOX", owner, aboutProcedure);
}

void runAboutBox(HWND owner) {
    runDialogFromTemplate("ABOUTBOX", owner, aboutProcedure, 0);
}

}  // namespace topfland
