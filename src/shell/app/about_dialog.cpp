/*
 * Shows one dialog template in two ways, modeless at start-up and modal from the menu, with one
 * handler for both. The handler tells them apart by comparing its window with the shell's aboutBox
 * handle, which is set for the start-up box alone.
 */
#include "shell/app/about_dialog.h"

#include "shell/kit/dialog_kit.h"
#include "shell/kit/dialog_placement.h"
#include "shell/kit/dialog_templates.h"
#include "shell/kit/shell_win32.h"

namespace topfland {
namespace {

INT_PTR handleAbout(HWND dialog, UINT message, WPARAM wParam, LPARAM, Shell& shell) {
    switch (message) {
        case WM_INITDIALOG:
            placeOverOwner(dialog);
            SetFocus(GetDlgItem(dialog, IDOK));
            // FALSE keeps the focus just set on OK; TRUE would let the dialog manager choose the
            // control.
            return FALSE;
        case WM_DESTROY:
            // The start-up box goes with the main window that owns it.
            if (dialog == shell.windows.aboutBox)
                shell.windows.aboutBox = nullptr;
            return FALSE;
        case WM_COMMAND:
            if (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL)
                return FALSE;
            // A modeless box has to go by DestroyWindow, a modal one by EndDialog, which ends its
            // message loop.
            if (dialog == shell.windows.aboutBox) {
                DestroyWindow(dialog);
                shell.windows.aboutBox = nullptr;
                // After the start the user types into the quick search first.
                if (shell.windows.quickSearchEdit)
                    SetFocus(shell.windows.quickSearchEdit);
            } else {
                // This 1 is the result runAboutDialog compares with.
                EndDialog(dialog, 1);
                if (shell.windows.mainWindow)
                    SetFocus(shell.windows.mainWindow);
            }
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace

void showStartupAboutBox(Shell& shell) {
    shell.windows.aboutBox = createModelessDialog<Shell, handleAbout>(
        shell, dialog_templates::kAboutBox, shell.windows.mainWindow, shell);
}

bool runAboutDialog(Shell& shell, HWND owner) {
    return runModalDialog<Shell, handleAbout>(shell, dialog_templates::kAboutBox, owner, shell) ==
           1;
}

}  // namespace topfland
