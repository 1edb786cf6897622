/*
 * Shows two recipes side by side in a modal dialog and turns the button pressed into a
 * CompareResult. The kind picks the template and decides which buttons count: replacing is taken
 * only for an import, deleting the first recipe only for a scan. CompareState lives in
 * runCompareDialog while the dialog runs. The buttons that end the dialog go through finish, which
 * passes the result on as a number, and runCompareDialog turns it back.
 */
#include "shell/dupes/compare_dialog.h"

#include <cstdio>

#include "shell/kit/dialog_controls.h"
#include "shell/kit/dialog_kit.h"
#include "shell/kit/dialog_templates.h"
#include "core/common/line_ends.h"
#include "core/db/title_index.h"
#include "core/dupes/compare_panes.h"
#include "resource.h"

namespace topfland {
namespace {

struct CompareState {
    Shell& shell;
    CompareKind kind;
    RecipeParts first;
    std::int32_t comparePos;
    // May be null; finish then leaves the mouse pointer where it is.
    SavedCursor* savedCursor;
};

// A recipe text as the user reads it: clean lines, from its first line, nothing selected.
void showRecipeText(HWND dialog, int control, const std::string& text) {
    setControlTextFromTop(dialog, control, withDisplayLineEnds(text));
}

void initialise(HWND dialog, CompareState& state) {
    const ComparePanes panes =
        prepareComparePanes(state.shell.db, state.shell.settings, state.first, state.comparePos);
    limitControlText(dialog, IDC_COMPARE_TITLE, kEditableTitleLength);
    setControlText(dialog, IDC_COMPARE_TITLE, panes.firstTitle);
    showRecipeText(dialog, IDC_COMPARE_TEXT, panes.firstText);
    setControlText(dialog, IDC_TITLE, panes.secondTitle);
    showRecipeText(dialog, IDC_RECIPE_TEXT, panes.secondText);
    char diff[48];
    // A distance of 0.25 reads "Diff: 0.250000" in the C locale; snprintf cuts off what would not
    // fit and still ends the text with a null.
    std::snprintf(diff, sizeof diff, "Diff: %f", static_cast<double>(panes.distance));
    setControlText(dialog, IDC_COMPARE_DIFF, diff);
    // Posted, so that the user sees the dialog come up before it goes again.
    if (ignoresByItself(state.kind, panes.distance))
        PostMessageA(dialog, WM_COMMAND, IDC_COMPARE_SKIP, 0);
}

// Reads with the same limit the field was given for typing, so the header gets what the user could
// enter.
void takeTitle(HWND dialog, RecipeHeader& first) {
    takeEditedTitle(first, controlText(dialog, IDC_COMPARE_TITLE, kEditableTitleLength).c_str());
}

// "Übernehmen" under a title that is stored already would only bring the dialog back, as
// the import checks the title again: say so, and hand the user the title to change.
bool titleStillTaken(HWND dialog, Database& db, RecipeHeader& first) {
    // findTitle wants a place for the position it finds; only its yes or no matters here.
    std::int32_t position = 0;
    if (!findTitle(db, first, position))
        return false;
    MessageBeep(MB_ICONEXCLAMATION);
    setControlText(dialog, IDC_COMPARE_HINT,
                   "Diesen Titel gibt es schon. Bitte ändern Sie ihn, bevor Sie übernehmen.");
    const HWND title = GetDlgItem(dialog, IDC_COMPARE_TITLE);
    // WM_NEXTDLGCTL also keeps the dialog's default button right, which a bare SetFocus would not
    // do.
    SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(title), TRUE);
    // From 0 to -1 is the whole text, so that typing replaces the old title.
    SendMessageA(title, EM_SETSEL, 0, -1);
    return true;
}

void finish(HWND dialog, CompareState& state, CompareResult result) {
    if (state.savedCursor && state.savedCursor->isSet) {
        SetCursorPos(state.savedCursor->position.x, state.savedCursor->position.y);
        // The saved position is used once; a later dialog sharing the same SavedCursor does not
        // move the pointer again.
        state.savedCursor->isSet = false;
    }
    EndDialog(dialog, static_cast<INT_PTR>(result));
}

bool handleCommand(HWND dialog, CompareState& state, int command) {
    Database& db = state.shell.db;
    const bool importing = state.kind == CompareKind::import;
    switch (command) {
        case IDC_COMPARE_SKIP:
            finish(dialog, state, CompareResult::skip);
            return true;
        case IDC_COMPARE_REPLACE:
            if (!importing)
                return false;
            // The stored recipe is deleted here, not by the caller, which gets the same keepFirst
            // as after IDOK.
            deleteEntry(db, state.comparePos);
            takeTitle(dialog, state.first.header);
            finish(dialog, state, CompareResult::keepFirst);
            return true;
        case IDOK:
            // The title goes into the header first, because titleStillTaken looks up the header
            // and not the field. Returning true without finish leaves the dialog open for another
            // title.
            takeTitle(dialog, state.first.header);
            if (importing && titleStillTaken(dialog, db, state.first.header))
                return true;
            finish(dialog, state, CompareResult::keepFirst);
            return true;
        case IDC_COMPARE_DELETE_FIRST:
            if (importing)
                return false;
            finish(dialog, state, CompareResult::deleteFirst);
            return true;
        case IDCANCEL:
            finish(dialog, state, CompareResult::abort);
            return true;
        default:
            return false;
    }
}

INT_PTR handleCompare(HWND dialog, UINT message, WPARAM wParam, LPARAM, CompareState& state) {
    switch (message) {
        case WM_INITDIALOG:
            initialise(dialog, state);
            // The focus on the button that changes nothing, not in a text, which would
            // come up wholly selected.
            SetFocus(GetDlgItem(dialog, IDC_COMPARE_SKIP));
            // FALSE tells Windows that the focus is set already; with TRUE it would move to the
            // first control.
            return FALSE;
        case WM_COMMAND:
            return handleCommand(dialog, state, LOWORD(wParam)) ? TRUE : FALSE;
        default:
            return FALSE;
    }
}

}  // namespace

HWND compareDialogOwner(const Shell& shell) {
    return dialogOwner(shell);
}

CompareResult runCompareDialog(Shell& shell, HWND owner, CompareKind kind, RecipeParts first,
                               std::int32_t comparePos, SavedCursor* savedCursor) {
    // A local is enough, as the modal call returns only after the dialog has ended.
    CompareState state{shell, kind, first, comparePos, savedCursor};
    const char* name = kind == CompareKind::import ? dialog_templates::kCompareImport
                                                   : dialog_templates::kCompareScan;
    const INT_PTR result = runModalDialog<CompareState, handleCompare>(shell, name, owner, state);
    // A dialog that cannot be shown cannot be answered: stop rather than go on blindly.
    if (result < 0 || result > static_cast<INT_PTR>(CompareResult::deleteFirst))
        return CompareResult::abort;
    return static_cast<CompareResult>(result);
}

CompareDialog compareDialogFor(Shell& shell, SavedCursor* savedCursor) {
    // The callback holds a reference and a pointer, so the shell and the saved cursor must outlive
    // it. The owner is looked up at each call, since the window that asks can change.
    return [&shell, savedCursor](CompareKind kind, RecipeParts first, std::int32_t comparePos) {
        return runCompareDialog(shell, compareDialogOwner(shell), kind, first, comparePos,
                                savedCursor);
    };
}

}  // namespace topfland
