/*
 * Turns edits of the servings field into a scaled or unscaled view of the shown recipe and, on
 * request, stores the scaled one. A change notification runs through servingsChanged, which
 * updates the shared ScaledView and refills the pane; that refill ends in showServingsField, which
 * adjusts the field, text and mark. The stored servings, or a number the user gave for a recipe
 * without one, are the base of the scaling.
 */
#include "shell/view/servings_field.h"

#include <commctrl.h>

#include <optional>
#include <string>

#include "core/common/fixed_text.h"
#include "core/edit/edit_flow.h"
#include "core/scaling/servings_text.h"
#include "resource.h"
#include "shell/kit/shell_win32.h"
#include "shell/view/view_pane_dialog.h"

namespace topfland {
namespace {

// The highest number the field's arrows reach.
constexpr int kMostServings = 999;

// The servings the shown recipe is written for: its text's number, or the one the user gave
// for it.
std::optional<double> recipeServings(const ScaledView& view, const Database& db,
                                     const RecipeHeader& stored) {
    if (const std::optional<double> servings = servingsFromText(fieldText(stored.servings)))
        return servings;
    // The given number counts only for the record at the same data offset, so it does not carry
    // over to the next recipe shown.
    if (view.givenForRecord == db.currentEntry.dataOffset && view.givenServings > 0)
        return view.givenServings;
    return std::nullopt;
}

// Rounds to a whole number, 2.6 to "3"; without servings the field is emptied.
void setFieldNumber(HWND pane, std::optional<double> servings) {
    const std::string text = servings ? std::to_string(static_cast<int>(*servings + 0.5)) : "";
    SetDlgItemTextA(pane, IDC_SCALE_SERVINGS, text.c_str());
}

void servingsChanged(Shell& shell) {
    const HWND pane = shell.windows.viewPane;
    Database& db = shell.db;
    ScaledView& view = shell.scaledView;
    BOOL read = FALSE;
    const int wanted = static_cast<int>(GetDlgItemInt(pane, IDC_SCALE_SERVINGS, &read, FALSE));
    // An emptied field, as between deleting one number and typing the next, reads as no number and
    // leaves the view as it is.
    if (!read || wanted <= 0 || db.lastEntry < 0)
        return;
    // While scaled, the base comes from the saved header: going from 4 to 8 and then to 6 scales
    // from 4 to 6, not from 8.
    const bool scaled = scaledViewStillShown(db, view);
    const RecipeHeader& stored = scaled ? view.storedHeader : db.currentHeader;
    const std::optional<double> from = recipeServings(view, db, stored);
    if (!from) {
        // The recipe names no servings: the first number given is what it is written for.
        view.givenServings = wanted;
        view.givenForRecord = db.currentEntry.dataOffset;
        return;
    }
    // Writing the field from code also sends EN_CHANGE; a recipe for 4 with "4" put in the field
    // stops here instead of refilling again.
    if (scaled ? wanted == view.wanted : wanted == *from)
        return;
    if (wanted == *from) {
        unscaleShownRecipe(db, view);
    } else {
        scaleShownRecipe(db, shell.units, view, *from, wanted);
    }
    fillRecipeFields(shell, db.currentHeader, pane);
}

}  // namespace

bool handleServingsFieldCommand(Shell& shell, WPARAM wParam) {
    if (LOWORD(wParam) != IDC_SCALE_SERVINGS)
        return false;
    if (HIWORD(wParam) == EN_CHANGE)
        servingsChanged(shell);
    // Other notifications of the field count as handled too, so the pane does not run them as
    // commands.
    return true;
}

void showServingsField(Shell& shell, HWND target) {
    if (!target || target != shell.windows.viewPane)
        return;
    Database& db = shell.db;
    ScaledView& view = shell.scaledView;
    // The range binds the arrows only; servingsChanged sets no upper limit for a typed number.
    SendDlgItemMessageA(target, IDC_SCALE_SPIN, UDM_SETRANGE32, 1, kMostServings);
    const bool scaled = scaledViewStillShown(db, view);
    // The field is left alone while scaled, so a refill does not disturb the number being typed.
    if (scaled) {
        SetDlgItemTextA(target, IDC_RECIPE_TEXT, scaledViewText(db, view).c_str());
        SetDlgItemTextA(
            target, IDC_SCALED_MARK,
            ("Umgerechnet von " + std::string(fieldText(view.storedHeader.servings))).c_str());
    } else {
        setFieldNumber(target, recipeServings(view, db, db.currentHeader));
    }
    ShowWindow(GetDlgItem(target, IDC_SCALED_MARK), scaled ? SW_SHOW : SW_HIDE);
}

void focusServingsField(Shell& shell) {
    const HWND field = GetDlgItem(shell.windows.viewPane, IDC_SCALE_SERVINGS);
    SetFocus(field);
    SendMessageA(field, EM_SETSEL, 0, -1);
}

void storeScaledRecipe(Shell& shell) {
    Database& db = shell.db;
    ScaledView& view = shell.scaledView;
    if (!scaledViewStillShown(db, view)) {
        MessageBeep(MB_OK);
        return;
    }
    const EditorCall call{[&shell] {
                              if (shell.windows.searchDialog)
                                  SendMessageA(shell.windows.searchDialog, WM_COMMAND, IDCANCEL, 0);
                          },
                          [&db, &view] {
                              putScaledRecipeToStore(db, view);
                              return true;
                          }};
    changeShownRecipe(db, call);
    fillRecipeFields(shell, db.currentHeader, shell.windows.viewPane);
}

}  // namespace topfland
