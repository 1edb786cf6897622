// Pixel sizes of the windows are designed for 96 DPI; these scale them to the DPI of the
// screen a window is on. Dialogs need none of this: they scale through their font.
#pragma once

#include <windows.h>

namespace topfland {

inline constexpr UINT kDesignDpi = 96;

// The DPI of the window's monitor (GetDpiForWindow, where the system has it), else the
// DPI of the screen; kDesignDpi when neither can be asked.
UINT windowDpi(HWND window);

// The DPI the system's stock fonts and metrics were made for.
UINT systemDpi();

// A size designed at 96 DPI, at `dpi`, rounded to the nearest pixel.
int scaleToDpi(int pixels, UINT dpi);

// A size designed at 96 DPI, at the DPI of `window`.
int scaledForWindow(HWND window, int pixels);

}  // namespace topfland
