/*
 * Centres a window over its owner by comparing their screen rectangles and clamping the result to
 * the monitor's work area; the file dialog hook reaches the same code once the dialog is laid out.
 */
#include "shell/kit/dialog_placement.h"

#include <commdlg.h>

#include <algorithm>

namespace topfland {

void placeOverOwner(HWND window) {
    const HWND owner = GetWindow(window, GW_OWNER);
    if (!owner)
        return;
    RECT over;
    RECT placed;
    GetWindowRect(owner, &over);
    GetWindowRect(window, &placed);
    const int width = placed.right - placed.left;
    const int height = placed.bottom - placed.top;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    // The inner max keeps the upper bound from falling below the lower: with a work area from 0 to
    // 1000 and a width of 1200 it gives 0, not -200, so the left edge stays visible.
    const int left = std::clamp((over.left + over.right - width) / 2, work.left,
                                std::max(work.left, work.right - width));
    const int top = std::clamp((over.top + over.bottom - height) / 2, work.top,
                               std::max(work.top, work.bottom - height));
    SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

UINT_PTR CALLBACK placeFileDialogOverOwner(HWND hook, UINT message, WPARAM, LPARAM lParam) {
    // The hook gets a child window of the file dialog, so its parent is the one to move.
    if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == CDN_INITDONE)
        placeOverOwner(GetParent(hook));
    return 0;
}

}  // namespace topfland
