// The toolbar of the main window with its quick-search field and cookbook list.
#pragma once

#include <windows.h>

namespace topfland {

class Shell;

inline constexpr int kToolbarSlots = 53;

// Creates the toolbar, places its two children in their separator slots and hooks the
// cookbook selection.
bool createToolbar(Shell& shell);

// The window width that shows the whole toolbar, its last button too, in the window's
// frame as it is now.
int widthForWholeToolbar(const Shell& shell);

// Makes the toolbar again for the window's DPI (images, font, slot places), keeping the
// quick-search text and the selected cookbook.
void rebuildToolbar(Shell& shell);

// Fills the cookbook list with the 100 cookbook names and selects the current cookbook.
void fillCookbookList(Shell& shell);

// Copies the quick-search field's text, at most 67 characters, into quickSearchText.
void takeQuickSearchText(Shell& shell);

// The tooltip text of a toolbar button or child control, from the string table.
void answerTooltipRequest(Shell& shell, NMHDR* request);

}  // namespace topfland
