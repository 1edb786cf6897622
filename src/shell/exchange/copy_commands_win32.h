// Copying the shown recipe to the clipboard: "Kopieren ASCII" and "Kopieren Meal-Master".
#pragma once

namespace topfland {

class Shell;

// The shown recipe as readable German text.
void copyPlainText(Shell& shell);

// The shown recipe as a Meal-Master block.
void copyMealMaster(Shell& shell);

}  // namespace topfland
