// The recipe editor ARTIKELEDIT: a modal dialog over the shown recipe (the current-recipe
// state of the database), which it changes in place.
#pragma once

#include <windows.h>

#include "core/db/recipe_record.h"

namespace topfland {

class Shell;

// Runs the editor. True when the user accepted: the edited recipe is then in the shown
// recipe's state, for the caller to store. On cancel the shown recipe is read again.
bool runRecipeEditorDialog(Shell& shell, HWND owner);

// Puts the header, with the shown recipe's rows and text, into the open editor's fields.
void refillRecipeEditor(HWND editor, const RecipeHeader& header);

// "Neu" and "Ändern" of the view pane: the editor around the shown recipe, and storing what
// was accepted. The recipe shown afterwards is in the shown recipe's state.
void enterNewRecipeCommand(Shell& shell);
void changeShownRecipeCommand(Shell& shell);

}  // namespace topfland
