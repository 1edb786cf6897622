// Start-up of the program, in the order it happens, in steps that tests can run too.
#pragma once

#include <windows.h>

namespace topfland {

class Shell;

// Registers TopflandClass, PreviewClass and PicClass; a class that is already registered
// counts as done.
bool registerWindowClasses(HINSTANCE instance);

// Everything up to the message loop: the main window with its view pane, the about box,
// the database, the toolbar. False when the program cannot go on; a database that cannot
// be opened has been reported to the user then.
bool startProgram(Shell& shell);

// The deferred part of the start-up, the first message the main window gets: window
// position, agent and converter, settings, cookbook list, the first marked recipe.
void deferredStartUp(Shell& shell);

}  // namespace topfland
