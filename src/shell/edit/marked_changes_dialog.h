// The changes to all marked recipes: the dialogs ARTIKELEDIT2 (category, keywords, author,
// date) and ARTIKELEDIT3 (one keyword), capital titles, and the umlaut conversion of the
// marked recipes and of the shown one.
#pragma once

#include <windows.h>

namespace topfland {

class Shell;

// True when the dialog changed the recipes, false when it was cancelled.
bool runChangeMarkedDialog(Shell& shell, HWND owner);
bool runChangeKeywordDialog(Shell& shell, HWND owner);

// The commands of the main window: each asks first where it changes many recipes and
// shows its progress. True when recipes were stored: the caller then shows the recipe at
// the shown position again (the store has read other recipes into the shown one's place).
bool upperCaseMarkedTitlesCommand(Shell& shell);
bool convertUmlautsOfMarkedCommand(Shell& shell);
bool convertUmlautsOfShownCommand(Shell& shell);

}  // namespace topfland
