/*
 * Runs the modal dialog that lists the cookbooks with their recipe counts and renames them.
 * Filling the list, showing the selected name and renaming share one rule: the list index is the
 * index into shell.names.cookbookTable. A rename changes that table in memory at once, while
 * writing it to BUCH.DAT waits for saveNames, which the handler passes to endOnOkOrCancel.
 */
#include "shell/db/cookbook_dialog.h"

#include <string>

#include "shell/kit/dialog_controls.h"
#include "shell/kit/dialog_kit.h"
#include "shell/kit/dialog_templates.h"
#include "shell/kit/shell_win32.h"
#include "shell/view/toolbar_window.h"
#include "core/db/cookbooks.h"
#include "core/db/title_index.h"
#include "resource.h"

namespace topfland {
namespace {

void fillList(HWND dialog, Shell& shell) {
    // Outside turbo mode the index is loaded before counting; in turbo mode the counts use what
    // shell.db already holds.
    if (!shell.db.turboMode)
        loadIndex(shell.db);
    const auto counts = countRecipesPerCookbook(shell.db);
    setListTabStops(dialog, IDC_COOKBOOKS, {0, 120});
    // Each line goes in at its cookbook number, so that a selection can be used as a table index
    // later.
    for (int cookbook = 0; cookbook < kCookbooks; ++cookbook)
        insertListItem(dialog, IDC_COOKBOOKS, cookbook,
                       cookbookLine(shell.names, cookbook, counts[cookbook]));
}

void showSelectedName(HWND dialog, const Shell& shell) {
    const int selected = listSelection(dialog, IDC_COOKBOOKS);
    // A negative number means no selection and must not reach the table as an index.
    if (selected < 0)
        return;
    setControlText(dialog, IDC_COOKBOOK_NAME,
                   std::string(cookbookName(shell.names.cookbookTable[selected])));
}

void renameSelected(HWND dialog, Shell& shell) {
    const int cookbook = listSelection(dialog, IDC_COOKBOOKS);
    if (cookbook < 0)
        return;
    const std::string name = controlText(dialog, IDC_COOKBOOK_NAME, kMaxNameLength);
    setCookbookName(shell.names.cookbookTable[cookbook], name);
    // The line shows name and count together, so it is built anew as a whole.
    replaceListItem(
        dialog, IDC_COOKBOOKS, cookbook,
        cookbookLine(shell.names, cookbook, countRecipesPerCookbook(shell.db)[cookbook]));
    // Selected again, so that the next rename still finds this cookbook chosen.
    selectListItem(dialog, IDC_COOKBOOKS, cookbook);
}

void saveNames(Shell& shell) {
    // A name the user typed must not vanish unnoticed with the next start.
    if (!saveCookbookTable(shell.db, shell.names))
        shell.ui.showMessage("Die Kochbuchnamen konnten nicht in BUCH.DAT gespeichert werden !",
                             MessageKind::warning);
    // Runs after a failed save too, since the names in memory stay changed.
    fillCookbookList(shell);
}

INT_PTR handleCookbooks(HWND dialog, UINT message, WPARAM wParam, LPARAM, Shell& shell) {
    switch (message) {
        case WM_INITDIALOG:
            limitControlText(dialog, IDC_COOKBOOK_NAME, kMaxNameLength);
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
                default:
                    return endOnOkOrCancel(dialog, wParam, [&] { saveNames(shell); });
            }
        default:
            return FALSE;
    }
}

}  // namespace

bool runCookbookDialog(Shell& shell, HWND owner) {
    return runModalDialog<Shell, handleCookbooks>(shell, dialog_templates::kCookbooks, owner,
                                                  shell) == 1;
}

}  // namespace topfland
