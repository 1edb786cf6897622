// The main window: its class, its procedure, its layout and its closing.
#pragma once

#include <windows.h>

namespace topfland {

class Shell;

inline constexpr const char* kMainWindowClass = "TopflandClass";
inline constexpr int kMinimumWidth = 610;
inline constexpr int kMinimumHeight = 470;

// The window is created with the Shell as its creation parameter.
LRESULT CALLBACK mainWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Places the view pane, its text field and buttons and the toolbar for the window's size.
void layoutMainWindow(Shell& shell);

// Runs a command of the menu, the accelerators or the toolbar.
LRESULT runMainCommand(Shell& shell, int command, LPARAM lParam);

}  // namespace topfland
