// The print preview: a page-sized popup showing one page of the layout at a few pixels
// per millimetre; arrows pan it, keypad + and - zoom it, Page Down and Page Up turn the
// page, the left button prints, the right button or Esc closes it.
#pragma once

#include <windows.h>

namespace topfland {

class Shell;

inline constexpr const char* kPreviewClass = "PreviewClass";

// Opens the preview of printSession().state.pageKind over the default printer's page; it
// closes itself at once when there is no default printer. The window, or null.
HWND openPreview(Shell& shell);

LRESULT CALLBACK previewWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace topfland
