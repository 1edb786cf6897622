// The commands of the main window's menu, accelerators and toolbar; a number that is no
// command of the main window does nothing.
#include <algorithm>
#include <string>

#include "shell/app/about_dialog.h"
#include "core/db/cookbook_marks.h"
#include "shell/app/help_window.h"
#include "core/db/delete_marked.h"
#include "core/db/name_table_update.h"
#include "shell/app/main_window.h"
#include "shell/kit/progress_box_dialog.h"
#include "shell/app/setup_dialog.h"
#include "shell/kit/shell_win32.h"
#include "shell/view/toolbar_window.h"
#include "shell/view/view_pane_dialog.h"
#include "shell/db/cookbook_dialog.h"
#include "core/db/maintenance.h"
#include "core/db/rebuild_index.h"
#include "shell/db/move_dialog.h"
#include "shell/dupes/duplicate_scan_win32.h"
#include "shell/edit/marked_changes_dialog.h"
#include "shell/exchange/copy_commands_win32.h"
#include "shell/exchange/export_dialog.h"
#include "shell/exchange/import_dialog.h"
#include "shell/speech/read_aloud_win32.h"
#include "shell/kit/tree_refresh.h"
#include "shell/tree/tree_dialog.h"
#include "shell/exchange/smart_catch_dialog.h"
#include "shell/exchange/web_import_dialog.h"
#include "shell/search/search_dialog.h"
#include "shell/print/print_job.h"
#include "shell/shopping/shopping_list_dialog.h"
#include "shell/view/servings_field.h"
#include "resource.h"

namespace topfland {
namespace {

// Posted, not sent: the pane handles the command when the message loop gets to it, not before this
// call returns.
void postToViewPane(Shell& shell, int command) {
    PostMessageA(shell.windows.viewPane, WM_COMMAND, command, 0);
}

// Any value but 0 counts as on and becomes 0; 0 becomes 1. The setting is changed through the
// reference, and the menu's check mark is brought in line with it in the same step.
void toggleSetting(Shell& shell, int& setting, int item) {
    setting = setting ? 0 : 1;
    CheckMenuItem(GetMenu(shell.windows.mainWindow), item,
                  MF_BYCOMMAND | (setting ? MF_CHECKED : MF_UNCHECKED));
}

// Settles the shared quick search text before the pane gets its command: taken over when the focus
// is in the quick search field, otherwise emptied, so that an earlier text does not linger.
void startSearch(Shell& shell) {
    if (GetFocus() == shell.windows.quickSearchEdit)
        takeQuickSearchText(shell);
    else
        shell.quickSearchText()[0] = 0;
    postToViewPane(shell, IDC_SEARCH);
}

void deleteMarkedRecipes(Shell& shell) {
    // The question names how many go, so that a user who marked more than meant sees it.
    const std::string question =
        std::to_string(countMarked(shell.db)) + " markierte Rezepte löschen?";
    if (shell.ui.showMessage(question, MessageKind::destructiveQuestion) != MessageAnswer::yes)
        return;
    // Sent, not posted, so that the search dialog has dealt with the cancel before the first
    // recipe is deleted.
    if (shell.windows.searchDialog)
        SendMessageA(shell.windows.searchDialog, WM_COMMAND, IDCANCEL, 0);
    // The box lives to the end of the function and so covers the deletion, the clearing up of the
    // names and the showing of the first recipe.
    ProgressBoxScope box(shell);
    deleteMarkedEntries(shell.db);
    // A deleted recipe may have been the last to carry a name.
    collectNameTables(shell.db, shell.names);
    showRecipeAt(shell, 0, RecipeFocus::keep);
}

// After a change to the marked recipes: the recipe at the shown position is shown again.
void showAgainAfterChanges(Shell& shell, bool changed) {
    // lastEntry is the index of the last recipe, below 0 when there is none; it must be checked
    // first, as std::clamp needs its lower bound not above its upper one. With the position at 12
    // and lastEntry now 9, recipe 9 is shown.
    if (changed && shell.db.lastEntry >= 0)
        showRecipeAt(shell, std::clamp(shell.db.currentPos, 0, shell.db.lastEntry),
                     RecipeFocus::keep);
}

// When the command returns false the display stays as it was.
void testDatabaseAndShowFirst(Shell& shell) {
    ProgressBoxScope box(shell);
    if (runDatabaseTestCommand(shell.db))
        showRecipeAt(shell, 0, RecipeFocus::keep);
}

// A reorganisation ends with a word, once its box is gone.
void reorganizeAndShowAgain(Shell& shell) {
    // Declared outside the block so that it outlives the progress box, which closes at the inner
    // brace, before the message appears.
    ReorganizeResult result;
    {
        ProgressBoxScope box(shell);
        // The tree is rebuilt through a callback, so the core function decides when without
        // knowing the shell. The lambda holds the shell by reference and is meant for use during
        // this call.
        result = runReorganizeCommand(shell.db, shell.names, {[&shell] { rebuildTree(shell); }});
        // A negative position means there is no recipe to show.
        if (result.shownPosition >= 0)
            showRecipeAt(shell, result.shownPosition, RecipeFocus::keep);
    }
    // The message comes only when the database was really replaced. The count is the last index
    // plus one: 249 gives 250 recipes.
    if (result.replaced)
        shell.ui.showMessage("Die Datenbank ist reorganisiert: " +
                                 std::to_string(shell.db.lastEntry + 1) + " Rezepte.",
                             MessageKind::information);
}

void rebuildIndexAndShowFirst(Shell& shell) {
    ProgressBoxScope box(shell);
    // The left side runs first, so lastEntry is read after the rebuild; an index that was written
    // but holds no recipe shows nothing.
    if (runRebuildIndexCommand(shell.db).written && shell.db.lastEntry >= 0)
        showRecipeAt(shell, 0, RecipeFocus::keep);
}

// A function of its own so that the box is closed on return, before the caller shows the first
// recipe.
void runDuplicateScanWithProgress(Shell& shell) {
    ProgressBoxScope box(shell);
    runDuplicateScan(shell);
}

}  // namespace

// Runs one command by its number. The result is 1 for reading aloud and 0 for everything else,
// unknown numbers included. Commands that may change the database show a recipe again afterwards,
// mostly guarded by lastEntry, since an empty database has no position 0.
LRESULT runMainCommand(Shell& shell, int command, LPARAM) {
    Settings& settings = shell.settings;
    switch (command) {
        case IDM_NEW_RECIPE:
            postToViewPane(shell, IDC_NEW_RECIPE);
            break;
        case IDM_OPEN_SEARCH_DIALOG:
            openSearchDialog(shell, shell.windows.mainWindow);
            break;
        case IDM_IMPORT:
            runImportDialog(shell, shell.windows.mainWindow);
            // The dialog's outcome is not asked for, so this also runs after a cancelled import.
            // The summary is written last, once the recipe is shown.
            if (shell.db.lastEntry >= 0)
                showRecipeAt(shell, 0, RecipeFocus::keep);
            showStatusLine(shell, shell.importSummary);
            break;
        case IDM_WEB_IMPORT:
            runWebImportDialog(shell, shell.windows.mainWindow);
            break;
        case IDM_EXPORT:
            runExportDialog(shell, shell.windows.mainWindow);
            break;
        case IDM_COPY_TEXT:
            copyPlainText(shell);
            break;
        case IDM_COPY_MEAL_MASTER:
            copyInFormat(shell, "mm");
            break;
        case IDM_COPY_REZKONV:
            copyInFormat(shell, "rk");
            break;
        case IDM_EXIT:
            // Posted, so that the window closes by way of its own WM_CLOSE handling and only after
            // this command has returned.
            PostMessageA(shell.windows.mainWindow, WM_CLOSE, 0, 0);
            break;
        case IDM_PRINT_RECIPE:
            startPrintOrPreview(shell, kRecipePages, false);
            break;
        case IDM_PRINT_RECIPE_PREVIEW:
            startPrintOrPreview(shell, kRecipePages, true);
            break;
        case IDM_PRINT_INGREDIENTS:
            startPrintOrPreview(shell, kIngredientPages, false);
            break;
        case IDM_PRINT_INGREDIENTS_PREVIEW:
            startPrintOrPreview(shell, kIngredientPages, true);
            break;
        case IDM_PRINT_A5:
            toggleSetting(shell, settings.printA5, IDM_PRINT_A5);
            break;
        case IDM_PRINT_PICTURES:
            toggleSetting(shell, settings.printPictures, IDM_PRINT_PICTURES);
            break;
        case IDM_SHOW_PICTURES:
            toggleSetting(shell, settings.showPictures, IDM_SHOW_PICTURES);
            // The main window is repainted without erasing its background. The picture window, if
            // there is one, is erased as well, so that a picture just switched off does not stay
            // behind.
            InvalidateRect(shell.windows.mainWindow, nullptr, FALSE);
            if (shell.windows.pictureWindow)
                RedrawWindow(shell.windows.pictureWindow, nullptr, nullptr,
                             RDW_INVALIDATE | RDW_ERASE);
            break;
        case IDM_MARK_COOKBOOK:
            // Without a recipe there is no current cookbook to go by. The count is shown after the
            // marking, so that it includes the new marks.
            if (shell.db.lastEntry >= 0) {
                markCookbookInIndex(shell.db, shell.db.currentCookbook);
                showMarkedCount(shell.db, shell.windows.viewPane);
            }
            break;
        case IDM_DELETE_MARKED:
            deleteMarkedRecipes(shell);
            break;
        case IDM_TEST_DATABASE:
            testDatabaseAndShowFirst(shell);
            break;
        case IDM_REORGANIZE:
            reorganizeAndShowAgain(shell);
            break;
        case IDM_REBUILD_INDEX:
            rebuildIndexAndShowFirst(shell);
            break;
        case IDM_COOKBOOKS:
            runCookbookDialog(shell, shell.windows.mainWindow);
            break;
        case IDM_MOVE_TO_COOKBOOK:
            runMoveDialog(shell, shell.windows.mainWindow);
            break;
        case IDM_DUPLICATES:
            // The progress box is already gone when the first recipe is shown below.
            runDuplicateScanWithProgress(shell);
            if (shell.db.lastEntry >= 0)
                showRecipeAt(shell, 0, RecipeFocus::keep);
            break;
        case IDM_TREE:
            toggleTree(shell);
            break;
        case IDM_PASTE:
            // Not while the search dialog or the clipboard import itself is open.
            if (!shell.windows.searchDialog && !shell.windows.smartCatchDialog)
                runSmartCatchDialog(shell, shell.windows.mainWindow, SmartCatchText::clipboard);
            break;
        case IDM_SETTINGS:
            runSetupDialog(shell, shell.windows.mainWindow);
            break;
        case IDM_HELP:
            openHelpPage(shell);
            break;
        case IDM_ABOUT:
            runAboutDialog(shell, shell.windows.mainWindow);
            break;
        // The same number serves twice: here it starts the search, and startSearch posts it on to
        // the view pane.
        case IDC_SEARCH:
            startSearch(shell);
            break;
        case IDM_READ_ALOUD:
            readShownRecipeAloud(shell);
            return 1;
        case IDM_CONVERT_UMLAUTS:
            // Only the shown recipe is converted, so its position still holds and needs no
            // clamping.
            if (convertUmlautsOfShownCommand(shell))
                showRecipeAt(shell, shell.db.currentPos, RecipeFocus::keep);
            break;
        case IDM_CONVERT_UMLAUTS_MARKED:
            // The command runs as an argument, thus before the function body:
            // showAgainAfterChanges reads the position and lastEntry as the change left them. The
            // three cases below rely on the same order.
            showAgainAfterChanges(shell, convertUmlautsOfMarkedCommand(shell));
            break;
        case IDM_UPPERCASE_TITLES:
            showAgainAfterChanges(shell, upperCaseMarkedTitlesCommand(shell));
            break;
        case IDM_CHANGE_MARKED:
            showAgainAfterChanges(shell, runChangeMarkedDialog(shell, shell.windows.mainWindow));
            break;
        case IDM_CHANGE_KEYWORD:
            showAgainAfterChanges(shell, runChangeKeywordDialog(shell, shell.windows.mainWindow));
            break;
        case IDM_SCALE_SERVINGS:
            focusServingsField(shell);
            break;
        case IDM_STORE_SCALED:
            storeScaledRecipe(shell);
            break;
        case IDM_SHOPPING_LIST:
            runShoppingListDialog(shell, shell.windows.mainWindow);
            break;
        default:
            break;
    }
    return 0;
}

}  // namespace topfland
