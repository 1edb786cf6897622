// Copying the shown recipe to the clipboard: "Kopieren ASCII", "Kopieren Meal-Master" and
// "Kopieren REZKONV".
#pragma once

namespace topfland {

class Shell;

// The shown recipe as readable German text.
void copyPlainText(Shell& shell);

// The shown recipe as a Meal-Master block.
void copyMealMaster(Shell& shell);

// The shown recipe as RezKonv text through the external converter; the Meal-Master block
// stays on the clipboard when the converter yields nothing.
void copyRezKonv(Shell& shell);

}  // namespace topfland
