// The cookbook tree "Kochbuchübersicht": a modeless window listing the 100 cookbooks and
// their recipes; selecting a recipe shows it in the view pane.
#pragma once

#include <windows.h>

namespace topfland {

class Shell;

// Whether the tree takes the keyboard once it is built.
enum class TreeFocus { leave, take };

// Opens the tree window (it builds itself from the index once placed); the open one when
// it is open already.
HWND openTree(Shell& shell, HWND owner, TreeFocus focus = TreeFocus::leave);

// Command 152 (the toolbar's button, the menu, Ctrl+B): opens the tree with the keyboard
// in it, on the current cookbook, or closes it when it is open.
void toggleTree(Shell& shell);

}  // namespace topfland
