// How a window of the program's own classes (the main window, the picture window, the print
// preview) gets what it works on: its context comes with the creation parameter of
// CreateWindowEx and is kept in GWLP_USERDATA, as dialog_kit.h does for dialogs.
//
//     LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
//         Shell* shell = windowContext<Shell>(window, message, lParam);
//         if (!shell)
//             return DefWindowProcA(window, message, wParam, lParam);
#pragma once

#include <windows.h>

namespace topfland {

// The context the window was created with (taken from WM_NCCREATE on); null before, as for
// WM_GETMINMAXINFO, which comes first.
template <class Context>
Context* windowContext(HWND window, UINT message, LPARAM lParam) {
    if (message == WM_NCCREATE)
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(
                              reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams));
    return reinterpret_cast<Context*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

// The context of a window created before, for code outside its procedure.
template <class Context>
Context* windowContext(HWND window) {
    return reinterpret_cast<Context*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

}  // namespace topfland
