#include "shell/view/view_pane_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/db/cookbook_marks.h"
#include "shell/kit/dialog_controls.h"
#include "shell/kit/dialog_kit.h"
#include "shell/kit/dialog_templates.h"
#include "core/ui/recipe_view_text.h"
#include "shell/kit/shell_win32.h"
#include "shell/kit/tree_refresh.h"
#include "shell/picture/picture_dialog.h"
#include "shell/picture/picture_window.h"
#include "shell/view/servings_field.h"
#include "shell/edit/recipe_editor_dialog.h"
#include "core/common/fixed_text.h"
#include "core/db/record_store.h"
#include "core/db/title_index.h"
#include "core/db/turbo_mode_scope.h"
#include "resource.h"

namespace topfland {
namespace {

bool isValueControl(int control) {
    switch (control) {
        case IDC_TITLE:
        case IDC_CATEGORY:
        case IDC_SERVINGS:
        case IDC_KEYWORDS:
        case IDC_RATING:
        case IDC_DATE:
        case IDC_RECIPE_TEXT:
            return true;
        default:
            return false;
    }
}

// Text background and brush are of one colour: where the menu colour differs from the
// button face (white under Wine's colours), each line of text sat on a band of its own.
INT_PTR valueColours(Shell& shell, HDC context) {
    SetTextColor(context, RGB(0, 0, 0));
    if (shell.settings.searchFlags & searchflag::whiteBackground)
        return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
    SetBkColor(context, GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
}

void createPanePictureWindow(Shell& shell, HWND pane) {
    shell.windows.pictureWindow = createPictureWindow(shell, pane);
    // The button stays on top: it takes the clicks while the picture shows through it.
    SetWindowPos(shell.windows.pictureWindow, GetDlgItem(pane, IDC_PICTURE), 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Reading another recipe lets go of the picture shown; the next paint decodes anew.
    shell.db.releasePicture = [&shell] {
        if (shell.windows.pictureWindow)
            SendMessageA(shell.windows.pictureWindow, kDropPictureMessage, 0, 0);
    };
}

void openPictureDialog(Shell& shell) {
    if (shell.windows.pictureWindow && shell.db.currentPicturePath[0] != 0)
        runPictureDialog(shell, shell.windows.viewPane);
}

// The pane's commands take the focus into the main window only when it is the active window:
// a browse key pressed in the search dialog leaves the focus there, where Esc closes it.
RecipeFocus focusOfPaneCommand(const Shell& shell) {
    return GetActiveWindow() == shell.windows.mainWindow ? RecipeFocus::recipeText
                                                         : RecipeFocus::keep;
}

void step(Shell& shell, Direction direction) {
    Database& db = shell.db;
    TurboModeScope turbo(db, true);
    std::int32_t position = db.currentPos;
    const bool mayStep = direction == Direction::forwards || db.currentPos >= 0;
    if (mayStep && db.lastEntry >= 0 && findMarked(db, position, direction)) {
        showRecipeAt(shell, position, focusOfPaneCommand(shell));
        db.currentCookbook = static_cast<std::int16_t>(db.currentEntry.cookbook);
        SendMessageA(shell.windows.cookbookCombo, CB_SETCURSEL, db.currentCookbook, 0);
        // Painted now: while a browse key is held, the next step waits in the queue ahead
        // of every paint, and the title would run ahead of a text never painted.
        RedrawWindow(shell.windows.viewPane, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
}

void clearShownRecipe(Shell& shell) {
    Database& db = shell.db;
    db.currentPos = 0;
    db.currentHeader = {};
    db.currentEntry = {};
    std::fill(db.recordBuffer.begin(), db.recordBuffer.end(), 0);
    fillRecipeFields(shell, db.currentHeader, shell.windows.viewPane);
}

void showSelectedCookbook(Shell& shell) {
    Database& db = shell.db;
    TurboModeScope turbo(db, true);
    db.currentPos = -1;
    markCookbookInIndex(db, db.currentCookbook);
    if (db.lastEntry >= 0) {
        std::int32_t position = -1;
        if (findMarked(db, position, Direction::forwards)) {
            showRecipeAt(shell, position, RecipeFocus::recipeText);
        } else {
            clearShownRecipe(shell);
        }
    }
}

// Only a recipe of the selected cookbook may be deleted, so that what the user sees in the
// toolbar is what he deletes from.
void deleteShownRecipe(Shell& shell) {
    Database& db = shell.db;
    if (db.lastEntry < 0 ||
        db.currentEntry.cookbook != static_cast<std::uint16_t>(db.currentCookbook))
        return;
    if (shell.ui.showMessage("Rezept wirklich löschen?", MessageKind::destructiveQuestion) !=
        MessageAnswer::yes)
        return;
    if (shell.windows.searchDialog)
        SendMessageA(shell.windows.searchDialog, WM_COMMAND, IDCANCEL, 0);
    std::int32_t position = db.currentPos;
    deleteEntry(db, position);
    if (db.lastEntry < 0)
        clearShownRecipe(shell);  // nothing is left to show: no deleted recipe stays on view
    else
        showRecipeAt(shell, position, RecipeFocus::recipeText);
}

void initialize(Shell& shell, HWND pane) {
    shell.windows.viewPane = pane;
    shell.db.currentPos = 0;
    // Marks that no text was taken from the quick-search field yet.
    setFieldText(shell.quickSearchText(), "#QUARKTOP");
    if (!shell.windows.pictureWindow)
        createPanePictureWindow(shell, pane);
}

// False for what is no command of the pane (the notifications of its fields).
bool runCommand(Shell& shell, int command) {
    switch (command) {
        case IDC_PREVIOUS_RECIPE:
            step(shell, Direction::backwards);
            break;
        case IDC_NEXT_RECIPE:
            step(shell, Direction::forwards);
            break;
        case IDC_COOKBOOK_SELECTED:
            showSelectedCookbook(shell);
            return true;
        case IDC_DELETE_RECIPE:
            deleteShownRecipe(shell);
            break;
        case IDC_PICTURE:
            openPictureDialog(shell);
            return true;
        case IDC_CHANGE_RECIPE:
            changeShownRecipeCommand(shell);
            // Shown again also after a cancel, which read the recipe and let go of its picture.
            fillRecipeFields(shell, shell.db.currentHeader, shell.windows.viewPane);
            break;
        case IDC_NEW_RECIPE:
            enterNewRecipeCommand(shell);
            fillRecipeFields(shell, shell.db.currentHeader, shell.windows.viewPane);
            break;
        case IDC_SEARCH:
            // The main window opens the search over the quick-search text (the search
            // dialog shows its hits in this pane, so the pane cannot open it itself); the
            // focus stays put.
            SendMessageA(shell.windows.mainWindow, WM_COMMAND, IDM_OPEN_SEARCH_DIALOG, 0);
            return true;
        default:
            return false;
    }
    if (focusOfPaneCommand(shell) == RecipeFocus::recipeText)
        SetFocus(shell.windows.quickSearchEdit);
    return true;
}

INT_PTR handleViewPane(HWND pane, UINT message, WPARAM wParam, LPARAM lParam, Shell& shell) {
    switch (message) {
        case WM_INITDIALOG:
            initialize(shell, pane);
            return TRUE;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
            if (!isValueControl(GetDlgCtrlID(reinterpret_cast<HWND>(lParam))))
                return FALSE;
            return valueColours(shell, reinterpret_cast<HDC>(wParam));
        case WM_COMMAND:
            if (refusedDuringOperation(shell, wParam, lParam) ||
                handleServingsFieldCommand(shell, wParam))
                return TRUE;
            // Whatever the command did to the index or the marks, an open tree follows it.
            if (runCommand(shell, LOWORD(wParam)))
                rebuildTree(shell);
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace

HWND createViewPane(Shell& shell, HWND mainWindow) {
    return createModelessDialog<Shell, handleViewPane>(shell, dialog_templates::kViewPane,
                                                       mainWindow, shell);
}

void showRecipeAt(Shell& shell, std::int32_t position, RecipeFocus focus) {
    Database& db = shell.db;
    db.currentPos = position;
    readRecipe(db, db.currentHeader, db.currentRows.data(), position, ReadMode::wholeRecord);
    fillRecipeFields(shell, db.currentHeader, shell.windows.viewPane);
    if (focus == RecipeFocus::recipeText)
        SetFocus(GetDlgItem(shell.windows.viewPane, IDC_RECIPE_TEXT));
}

void showStatusLine(Shell& shell, const std::string& text) {
    const HWND pane = shell.windows.viewPane;
    if (text.empty() || !pane)
        return;
    setControlText(pane, IDC_STATUS_LINE, text);
    ShowWindow(GetDlgItem(pane, IDC_RECIPE_COUNT), SW_HIDE);
    ShowWindow(GetDlgItem(pane, IDC_MARKED_COUNT), SW_HIDE);
    ShowWindow(GetDlgItem(pane, IDC_STATUS_LINE), SW_SHOW);
}

void showMarkedCount(Database& db, HWND target) {
    db.markedCount = countMarked(db);
    setControlText(target, IDC_MARKED_COUNT, std::to_string(db.markedCount) + " markiert");
}

void fillRecipeFields(Shell& shell, const RecipeHeader& header, HWND target) {
    Database& db = shell.db;
    if (target && target == shell.windows.editorDialog) {
        refillRecipeEditor(target, header);
        return;
    }
    if (GetDlgItem(target, IDC_KEYWORDS)) {
        limitControlText(target, IDC_TITLE, 60);
        limitControlText(target, IDC_KEYWORDS, 100);
        limitControlText(target, IDC_CATEGORY, 40);
    }
    setControlText(target, IDC_TITLE, header.title);
    setControlText(target, IDC_KEYWORDS, header.keywords);
    setControlText(target, IDC_CATEGORY, header.category);
    setControlText(target, IDC_SERVINGS, header.servings);
    setControlText(target, IDC_PICTURE,
                   std::string(db.currentPicturePath.data(),
                               boundedLength(db.currentPicturePath.data(), kPicturePathSize)));
    setControlText(target, IDC_DATE, header.date);
    if (shell.windows.pictureWindow)
        InvalidateRect(shell.windows.pictureWindow, nullptr, TRUE);

    char number[40];
    if (header.rating == 0)
        std::strcpy(number, "-");
    else
        std::snprintf(number, sizeof number, "%u", static_cast<unsigned>(header.rating));
    setControlText(target, IDC_RATING, std::string(number));
    std::snprintf(number, sizeof number, "%ld Rezepte", static_cast<long>(db.lastEntry + 1));
    setControlText(target, IDC_RECIPE_COUNT, std::string(number));
    showMarkedCount(db, target);
    if (const HWND status = GetDlgItem(target, IDC_STATUS_LINE);
        status && IsWindowVisible(status)) {
        ShowWindow(status, SW_HIDE);
        ShowWindow(GetDlgItem(target, IDC_RECIPE_COUNT), SW_SHOW);
        ShowWindow(GetDlgItem(target, IDC_MARKED_COUNT), SW_SHOW);
    }

    const int rows = std::clamp(int{header.ingredientCount}, 0, kMaxIngredientRows);
    const std::string text = buildRecipeViewText(
        db.currentRows.data(), rows,
        std::string_view(db.recordBuffer.data(),
                         boundedLength(db.recordBuffer.data(), kMaxRecordSize)));
    setControlText(target, IDC_RECIPE_TEXT, text.empty() ? std::string(" ") : text);
    showServingsField(shell, target);
}

}  // namespace topfland
