// The recipe view pane ARTIKEL inside the main window: the shown recipe, the counters and
// the buttons that step through the marked recipes.
#pragma once

#include <windows.h>

#include <string>

#include <cstdint>

#include "core/db/database.h"
#include "core/db/recipe_record.h"

namespace topfland {

class Shell;

HWND createViewPane(Shell& shell, HWND mainWindow);

// Where the keyboard focus goes once a recipe is shown: the pane's own commands put it on
// the recipe text, the commands of the main window leave it where it is.
enum class RecipeFocus { keep, recipeText };

// Makes the recipe at position the shown one: reads it whole and shows it in the view pane.
// The one way a window changes which recipe is shown.
void showRecipeAt(Shell& shell, std::int32_t position, RecipeFocus focus);

// Until the next recipe is shown, the pane's line of counts gives way to this text (what an
// import did, say). Empty text shows nothing.
void showStatusLine(Shell& shell, const std::string& text);

// Counts the marked recipes again and shows the count in the pane (or a window like it).
void showMarkedCount(Database& db, HWND target);

// Shows the header, with the shown recipe's rows, text and picture, in the target dialog.
// Controls the target lacks are skipped.
void fillRecipeFields(Shell& shell, const RecipeHeader& header, HWND target);

}  // namespace topfland
