// The modeless search dialog ARTIKELSUCHEN: title, expert and all-fields search, the hit
// list whose selection is the set of marked recipes, the pick list and the history.
#pragma once

#include <windows.h>

namespace topfland {

class Shell;

// Opens the dialog, owned by owner, unless it is open already or the database is empty;
// a quick-search text waiting in quickSearchText is searched at once. Answers the dialog,
// or null when none was opened.
HWND openSearchDialog(Shell& shell, HWND owner);

}  // namespace topfland
