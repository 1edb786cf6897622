// The dialog EINKAUF: the shopping list of the marked recipes, each for the servings chosen
// in it, with a tick per line for what is at home already; copied, printed (A4 or A5, with
// a preview) and saved as text.
#pragma once

#include <windows.h>

namespace topfland {

class Shell;

// Shows a message instead when no recipe is marked. The shown recipe is as it was after.
void runShoppingListDialog(Shell& shell, HWND owner);

}  // namespace topfland
