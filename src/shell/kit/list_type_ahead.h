// Finding a list box's items by the beginning typed, as a combo box's completion does.
#pragma once

#include <windows.h>

namespace topfland {

// The letters typed into the list in a quick run select the first item that begins with
// all of them ("Teel" selects "Teel.", where a plain list box jumps from letter to letter
// and ends on "l"); the same letter typed again steps through the items it begins. A
// pause, a key that moves in the list or the focus leaving starts a new run. The parent
// hears of each new selection as of a click (LBN_SELCHANGE).
void findItemsByTypedBeginning(HWND list);

}  // namespace topfland
