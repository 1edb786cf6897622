// The main window: its class, its procedure, its layout and its closing.
#pragma once

#include <windows.h>

namespace topfland {

class Shell;

inline constexpr const char* kMainWindowClass = "TopflandClass";

// The pixel sizes of the main window's layout, all in one place.
inline constexpr int kMinimumWidth = 610;
inline constexpr int kMinimumHeight = 470;
// The view pane's place below the toolbar, and what it leaves free at the right and bottom.
inline constexpr int kPaneLeft = 3;
inline constexpr int kPaneTop = 32;
inline constexpr int kPaneRightMargin = 6;
inline constexpr int kPaneBottomMargin = 19;
// The toolbar is wider than any window, so its right end never shows.
inline constexpr int kToolbarWidth = 2000;
inline constexpr int kToolbarHeight = 29;
// Between the right end of the title, category and keywords fields and the picture.
inline constexpr int kHeaderFieldGap = 8;

// The window is created with the Shell as its creation parameter.
LRESULT CALLBACK mainWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Places the view pane, its text field and buttons and the toolbar for the window's size.
void layoutMainWindow(Shell& shell);

// Runs a command of the menu, the accelerators or the toolbar.
LRESULT runMainCommand(Shell& shell, int command, LPARAM lParam);

}  // namespace topfland
