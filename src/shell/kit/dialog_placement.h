// Where a dialog comes up: over the window that owns it, not where its template or the
// system would put it (a modeless dialog's template says the screen's top-left corner).
#pragma once

#include <windows.h>

namespace topfland {

// Centres the window over its owner, kept inside the work area of the owner's monitor;
// nothing when it has no owner.
void placeOverOwner(HWND window);

// The hook of a common file dialog (with OFN_ENABLEHOOK | OFN_EXPLORER): places the dialog
// over its owner once it is set up.
UINT_PTR CALLBACK placeFileDialogOverOwner(HWND hook, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace topfland
