#include "shell/dupes/compare_dialog.h"

#include <cstdio>

#include "shell/kit/dialog_kit.h"
#include "shell/kit/dialog_templates.h"
#include "core/db/title_index.h"
#include "core/dupes/compare_panes.h"
#include "resource.h"

namespace topfland {
namespace {

struct CompareState {
    Shell& shell;
    CompareKind kind;
    std::int32_t comparePos;
    SavedCursor* savedCursor;
};

void initialise(HWND dialog, CompareState& state) {
    const ComparePanes panes =
        prepareComparePanes(state.shell.db, state.shell.settings, state.comparePos);
    SendDlgItemMessageA(dialog, IDC_COMPARE_TITLE, EM_LIMITTEXT, kEditableTitleLength, 0);
    SetDlgItemTextA(dialog, IDC_COMPARE_TITLE, panes.firstTitle.c_str());
    SetDlgItemTextA(dialog, IDC_COMPARE_TEXT, panes.firstText.c_str());
    SetDlgItemTextA(dialog, IDC_TITLE, panes.secondTitle.c_str());
    SetDlgItemTextA(dialog, IDC_RECIPE_TEXT, panes.secondText.c_str());
    char diff[48];
    std::snprintf(diff, sizeof diff, "Diff: %f", static_cast<double>(panes.distance));
    SetDlgItemTextA(dialog, IDC_COMPARE_DIFF, diff);
    // Posted, so that the user sees the dialog come up before it goes again.
    if (ignoresByItself(state.kind, panes.distance))
        PostMessageA(dialog, WM_COMMAND, IDC_COMPARE_SKIP, 0);
}

void takeTitle(HWND dialog, Database& db) {
    char title[kEditableTitleLength + 1] = {};
    GetDlgItemTextA(dialog, IDC_COMPARE_TITLE, title, sizeof title);
    takeEditedTitle(db, title);
}

void finish(HWND dialog, CompareState& state, CompareResult result) {
    if (state.savedCursor && state.savedCursor->isSet) {
        SetCursorPos(state.savedCursor->position.x, state.savedCursor->position.y);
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
            deleteEntry(db, state.comparePos);
            takeTitle(dialog, db);
            finish(dialog, state, CompareResult::keepFirst);
            return true;
        case IDOK:
            takeTitle(dialog, db);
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
            return TRUE;
        case WM_COMMAND:
            return handleCommand(dialog, state, LOWORD(wParam)) ? TRUE : FALSE;
        default:
            return FALSE;
    }
}

}  // namespace

HWND compareDialogOwner(const Shell& shell) {
    const HWND focus = GetFocus();
    return focus ? focus : shell.windows.mainWindow;
}

CompareResult runCompareDialog(Shell& shell, HWND owner, CompareKind kind, std::int32_t comparePos,
                               SavedCursor* savedCursor) {
    CompareState state{shell, kind, comparePos, savedCursor};
    const char* name = kind == CompareKind::import ? dialog_templates::kCompareImport
                                                   : dialog_templates::kCompareScan;
    const INT_PTR result = runModalDialog<CompareState, handleCompare>(shell, name, owner, state);
    // A dialog that cannot be shown cannot be answered: stop rather than go on blindly.
    if (result < 0 || result > static_cast<INT_PTR>(CompareResult::deleteFirst))
        return CompareResult::abort;
    return static_cast<CompareResult>(result);
}

CompareDialog compareDialogFor(Shell& shell, SavedCursor* savedCursor) {
    return [&shell, savedCursor](CompareKind kind, std::int32_t comparePos) {
        return runCompareDialog(shell, compareDialogOwner(shell), kind, comparePos, savedCursor);
    };
}

}  // namespace topfland
