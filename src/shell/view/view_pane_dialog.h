// The recipe view pane ARTIKEL inside the main window: the shown recipe, the counters and
// the buttons that step through the marked recipes.
#pragma once

#include <windows.h>

#include "core/db/recipe_record.h"

namespace topfland {

HWND createViewPane(HWND mainWindow);

// Shows the header, with the shown recipe's rows, text and picture, in the target dialog.
// Controls the target lacks are skipped.
void fillRecipeFields(const RecipeHeader& header, HWND target);

}  // namespace topfland
