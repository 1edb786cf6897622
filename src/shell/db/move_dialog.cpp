#include "shell/db/move_dialog.h"

#include <string>

#include "shell/kit/dialog_template_win32.h"
#include "shell/kit/shell_win32.h"
#include "core/db/cookbooks.h"
#include "resource.h"

namespace topfland {
namespace {

void fillCookbooks(HWND dialog, const Shell& shell) {
    const HWND list = GetDlgItem(dialog, IDC_COOKBOOKS);
    for (int cookbook = 0; cookbook < kCookbooks; ++cookbook) {
        const std::string name(cookbookName(shell.names.cookbookTable[cookbook]));
        SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    }
    SendMessageA(list, CB_SETCURSEL, shell.db.currentCookbook, 0);
}

void moveToSelected(HWND dialog, Shell& shell) {
    const LRESULT selected = SendDlgItemMessageA(dialog, IDC_COOKBOOKS, CB_GETCURSEL, 0, 0);
    if (selected != CB_ERR) {
        moveMarkedToCookbook(shell.db, static_cast<int>(selected));
        // Selecting without the notification keeps the marks as they are.
        SendMessageA(shell.windows.cookbookCombo, CB_SETCURSEL, selected, 0);
    }
    EndDialog(dialog, 1);
}

INT_PTR CALLBACK moveProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    Shell& shell = Shell::current();
    switch (message) {
        case WM_INITDIALOG:
            fillCookbooks(dialog, shell);
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK) {
                moveToSelected(dialog, shell);
                return TRUE;
            }
            if (LOWORD(wParam) == IDCANCEL) {
                EndDialog(dialog, 0);
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace

INT_PTR runMoveDialog(HWND owner) {
    return runDialogFromTemplate("MOVETOPFLAND", owner, moveProcedure, 0);
}

}  // namespace topfland
