// The view pane's "Portionen" field: another number of servings shows the shown recipe
// scaled (the pane marked "Umgerechnet"), and "Umgerechnet speichern" stores it so.
#pragma once

#include <windows.h>

namespace topfland {

class Shell;

// Takes the field's change notification; false for every other command of the pane.
bool handleServingsFieldCommand(Shell& shell, WPARAM wParam);

// After the pane was filled: the scaled text and the mark while the recipe is shown scaled,
// else the field set to the recipe's own servings.
void showServingsField(Shell& shell, HWND target);

// "Portionen umrechnen": the keyboard focus to the field, its number selected.
void focusServingsField(Shell& shell);

// "Umgerechnet speichern": the scaled recipe with its exact amounts stored in place of the
// shown one, the way the editor stores a change. A beep when the pane shows no scaled recipe.
void storeScaledRecipe(Shell& shell);

}  // namespace topfland
