// The cookbook tree "Kochbuchübersicht": a modeless window listing the 100 cookbooks and
// their recipes; selecting a recipe shows it in the view pane.
#pragma once

#include <windows.h>

namespace topfland {

class Shell;

// Opens the tree window (it builds itself from the index once placed); the open one when
// it is open already.
HWND openTree(Shell& shell, HWND owner);

// Command 152: opens the tree, or closes it when it is open.
void toggleTree(Shell& shell);

}  // namespace topfland
