// The program's one message loop, with the keys it handles before anybody else.
#pragma once

#include <windows.h>

namespace topfland {

class Shell;

// Looks at a message before the accelerators: Enter in the quick-search field starts the
// search, the browse keys step through the marked recipes (not while the print preview is
// open), Esc silences the reading character. The answer says whether the message may still
// be translated into characters.
bool filterKey(Shell& shell, const MSG& message);

// Tab and Shift+Tab in the main window move the focus: quick-search field, cookbook list,
// the view pane's controls, and round again. True when the key was taken.
bool moveFocusByTab(Shell& shell, const MSG& message);

// One turn of the loop for a message taken from the queue.
void processMessage(Shell& shell, MSG& message);

// Runs until the quit message; the answer is its exit code.
int runMessageLoop(Shell& shell);

}  // namespace topfland
