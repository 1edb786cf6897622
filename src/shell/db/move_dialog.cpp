/*
 * Lets the user pick a cookbook in a modal dialog and moves the marked recipes into it. The combo
 * box is filled in table order, so its selection index serves directly as the cookbook number for
 * moveMarkedToCookbook. After the move the name tables are collected again, and the main window's
 * combo box is set to the target.
 */
#include "shell/db/move_dialog.h"

#include <string>

#include "core/db/cookbooks.h"
#include "core/db/name_table_update.h"
#include "resource.h"
#include "shell/kit/dialog_controls.h"
#include "shell/kit/dialog_kit.h"
#include "shell/kit/dialog_templates.h"
#include "shell/kit/shell_win32.h"

namespace topfland {
namespace {

void fillCookbooks(HWND dialog, const Shell& shell) {
    for (int cookbook = 0; cookbook < kCookbooks; ++cookbook)
        addComboItem(dialog, IDC_COOKBOOKS,
                     std::string(cookbookName(shell.names.cookbookTable[cookbook])));
    // The cookbook shown now is the preset, so confirming without a choice names that one as the
    // target.
    selectComboItem(dialog, IDC_COOKBOOKS, shell.db.currentCookbook);
}

void moveToSelected(HWND dialog, Shell& shell) {
    const int selected = comboSelection(dialog, IDC_COOKBOOKS);
    // A negative selection means that no cookbook is chosen; then neither recipes nor name tables
    // are touched.
    if (selected >= 0) {
        moveMarkedToCookbook(shell.db, selected);
        // The names are kept for each cookbook: the moved recipes take theirs along.
        collectNameTables(shell.db, shell.names);
        // Selecting without the notification keeps the marks as they are.
        SendMessageA(shell.windows.cookbookCombo, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    }
}

INT_PTR handleMove(HWND dialog, UINT message, WPARAM wParam, LPARAM, Shell& shell) {
    switch (message) {
        case WM_INITDIALOG:
            fillCookbooks(dialog, shell);
            return TRUE;
        case WM_COMMAND:
            return endOnOkOrCancel(dialog, wParam, [&] { moveToSelected(dialog, shell); });
        default:
            return FALSE;
    }
}

}  // namespace

bool runMoveDialog(Shell& shell, HWND owner) {
    return runModalDialog<Shell, handleMove>(shell, dialog_templates::kMoveToCookbook, owner,
                                             shell) == 1;
}

}  // namespace topfland
