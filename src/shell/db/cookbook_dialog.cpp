#include "shell/db/cookbook_dialog.h"

#include <string>

#include "shell/kit/dialog_template_win32.h"
#include "shell/kit/shell_win32.h"
#include "shell/view/toolbar_window.h"
#include "core/db/cookbooks.h"
#include "core/db/title_index.h"
#include "resource.h"

namespace topfland {
namespace {

void setLine(HWND list, const Shell& shell, int cookbook, long recipes) {
    const std::string line = cookbookLine(shell.names, cookbook, recipes);
    SendMessageA(list, LB_INSERTSTRING, cookbook, reinterpret_cast<LPARAM>(line.c_str()));
}

void fillList(HWND dialog, Shell& shell) {
    if (!shell.db.turboMode)
        loadIndex(shell.db);
    const auto counts = countRecipesPerCookbook(shell.db);
    const HWND list = GetDlgItem(dialog, IDC_COOKBOOKS);
    INT tabStops[] = {0, 120};
    SendMessageA(list, LB_SETTABSTOPS, 2, reinterpret_cast<LPARAM>(tabStops));
    for (int cookbook = 0; cookbook < kCookbooks; ++cookbook)
        setLine(list, shell, cookbook, counts[cookbook]);
}

void showSelectedName(HWND dialog, const Shell& shell) {
    const LRESULT selected = SendDlgItemMessageA(dialog, IDC_COOKBOOKS, LB_GETCURSEL, 0, 0);
    if (selected == LB_ERR)
        return;
    const std::string name(cookbookName(shell.names.cookbookTable[selected]));
    SetDlgItemTextA(dialog, IDC_COOKBOOK_NAME, name.c_str());
}

void renameSelected(HWND dialog, Shell& shell) {
    const HWND list = GetDlgItem(dialog, IDC_COOKBOOKS);
    const LRESULT selected = SendMessageA(list, LB_GETCURSEL, 0, 0);
    if (selected == LB_ERR)
        return;
    char name[kMaxNameLength + 1] = {};
    GetDlgItemTextA(dialog, IDC_COOKBOOK_NAME, name, sizeof name);
    const int cookbook = static_cast<int>(selected);
    setCookbookName(shell.names.cookbookTable[cookbook], name);
    SendMessageA(list, LB_DELETESTRING, cookbook, 0);
    setLine(list, shell, cookbook, countRecipesPerCookbook(shell.db)[cookbook]);
    SendMessageA(list, LB_SETCURSEL, cookbook, 0);
}

void saveNames(HWND dialog, Shell& shell) {
    // A name the user typed must not vanish unnoticed with the next start.
    if (!saveCookbookTable(shell.db, shell.names))
        shell.ui.showMessage("Die Kochbuchnamen konnten nicht in BUCH.DAT gespeichert werden !",
                             MessageKind::warning);
    fillCookbookList(shell);
    EndDialog(dialog, 1);
}

INT_PTR CALLBACK cookbookProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    Shell& shell = Shell::current();
    switch (message) {
        case WM_INITDIALOG:
            SendDlgItemMessageA(dialog, IDC_COOKBOOK_NAME, EM_LIMITTEXT, kMaxNameLength, 0);
            fillList(dialog, shell);
            return TRUE;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDC_COOKBOOKS:
                    if (HIWORD(wParam) == LBN_SELCHANGE)
                        showSelectedName(dialog, shell);
                    return TRUE;
                case IDC_RENAME_COOKBOOK:
                    renameSelected(dialog, shell);
                    return TRUE;
                case IDOK:
                    saveNames(dialog, shell);
                    return TRUE;
                case IDCANCEL:
                    EndDialog(dialog, 0);
                    return TRUE;
                default:
                    return FALSE;
            }
        default:
            return FALSE;
    }
}

}  // namespace

INT_PTR runCookbookDialog(HWND owner) {
    return runDialogFromTemplate("TOPFLAND", owner, cookbookProcedure, 0);
}

}  // namespace topfland
