/*
 * Finds the DPI for a window and scales pixel sizes by it. windowDpi asks the system call for the
 * window when there is one and otherwise falls back to systemDpi; the scaling functions build on
 * that result.
 */
#include "shell/kit/dpi_win32.h"

namespace topfland {
namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

// Looked up at run time: the program also runs on Windows before 10 and on Wine builds
// without the call.
GetDpiForWindowFunction getDpiForWindow() {
    // The lookup runs once, at the first call, and a null result is kept as well.
    static const GetDpiForWindowFunction function = [] {
        const HMODULE user = GetModuleHandleA("user32.dll");
        return user ? reinterpret_cast<GetDpiForWindowFunction>(
                          reinterpret_cast<void*>(GetProcAddress(user, "GetDpiForWindow")))
                    : nullptr;
    }();
    return function;
}

}  // namespace

UINT systemDpi() {
    const HDC screen = GetDC(nullptr);
    if (!screen)
        return kDesignDpi;
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : kDesignDpi;
}

UINT windowDpi(HWND window) {
    if (window) {
        if (const GetDpiForWindowFunction function = getDpiForWindow()) {
            // The call answers 0 for an invalid window, which leads on to the screen's DPI.
            if (const UINT dpi = function(window))
                return dpi;
        }
    }
    return systemDpi();
}

int scaleToDpi(int pixels, UINT dpi) {
    // MulDiv rounds and keeps a 64-bit product: 5 pixels at 144 DPI are 7.5 and become 8.
    return MulDiv(pixels, static_cast<int>(dpi), static_cast<int>(kDesignDpi));
}

int scaledForWindow(HWND window, int pixels) {
    return scaleToDpi(pixels, windowDpi(window));
}

}  // namespace topfland
