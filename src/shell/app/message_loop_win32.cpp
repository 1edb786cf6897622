#include "shell/app/message_loop_win32.h"

#include <algorithm>
#include <vector>

#include "shell/kit/shell_win32.h"
#include "shell/view/toolbar_window.h"
#include "resource.h"

namespace topfland {
namespace {

void postToViewPane(Shell& shell, int command) {
    PostMessageA(shell.windows.viewPane, WM_COMMAND, command, 0);
}

bool takesTabStop(HWND control) {
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    // The picture's button draws nothing, so a focus on it could not be seen.
    return (style & WS_TABSTOP) && IsWindowVisible(control) && IsWindowEnabled(control) &&
           GetDlgCtrlID(control) != IDC_PICTURE;
}

// The order Tab walks: the quick-search field, the cookbook list, then the view pane's
// controls in their order in the pane.
std::vector<HWND> tabOrder(const Shell& shell) {
    std::vector<HWND> order{shell.windows.quickSearchEdit, shell.windows.cookbookCombo};
    for (HWND child = GetWindow(shell.windows.viewPane, GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (takesTabStop(child))
            order.push_back(child);
    }
    return order;
}

}  // namespace

bool moveFocusByTab(Shell& shell, const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB || GetKeyState(VK_CONTROL) < 0 ||
        GetKeyState(VK_MENU) < 0 || !shell.windows.viewPane)
        return false;
    const std::vector<HWND> order = tabOrder(shell);
    // The focus may sit in a child of one of them (the edit part of a list).
    const auto here = std::find_if(order.begin(), order.end(), [&](HWND window) {
        return window && (window == message.hwnd || IsChild(window, message.hwnd));
    });
    if (here == order.end())
        return false;
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    const std::ptrdiff_t step = GetKeyState(VK_SHIFT) < 0 ? count - 1 : 1;
    const HWND next = order[static_cast<std::size_t>((here - order.begin() + step) % count)];
    SetFocus(next);
    if (next == shell.windows.quickSearchEdit)
        SendMessageA(next, EM_SETSEL, 0, -1);
    return true;
}

bool filterKey(Shell& shell, const MSG& message) {
    if (message.message != WM_KEYDOWN)
        return true;
    // A key goes to the window with the focus, so its target tells where the focus is.
    const bool inQuickSearch =
        message.hwnd != nullptr && message.hwnd == shell.windows.quickSearchEdit;
    const bool browsing = shell.windows.previewWindow == nullptr;
    switch (message.wParam) {
        case VK_RETURN:
            if (!inQuickSearch)
                return true;
            takeQuickSearchText(shell);
            postToViewPane(shell, IDC_SEARCH);
            return false;
        case VK_ADD:
        case VK_SUBTRACT:
            if (!browsing)
                return true;
            postToViewPane(shell, message.wParam == VK_ADD ? IDC_NEXT_RECIPE : IDC_PREVIOUS_RECIPE);
            // The sign must not land in the quick-search field.
            return !inQuickSearch;
        case VK_ESCAPE:
            // Esc in the main window silences the reading character.
            if (shell.agent.reading() && (message.hwnd == shell.windows.mainWindow ||
                                          IsChild(shell.windows.mainWindow, message.hwnd))) {
                shell.agent.stopSpeaking();
                return false;
            }
            return true;
        case VK_F3:
        case VK_F4:
            if (browsing)
                postToViewPane(shell,
                               message.wParam == VK_F4 ? IDC_NEXT_RECIPE : IDC_PREVIOUS_RECIPE);
            return true;
        default:
            return true;
    }
}

void processMessage(Shell& shell, MSG& message) {
    if (moveFocusByTab(shell, message))
        return;
    const bool translate = filterKey(shell, message);
    if (shell.accelerators && shell.windows.mainWindow &&
        TranslateAcceleratorA(shell.windows.mainWindow, shell.accelerators, &message))
        return;
    if (shell.windows.searchDialog && IsDialogMessageA(shell.windows.searchDialog, &message))
        return;
    // Esc closes the cookbook tree, Tab goes between its check box and its tree.
    if (shell.windows.treeDialog && IsDialogMessageA(shell.windows.treeDialog, &message))
        return;
    // Enter and Esc close the about box of the start-up.
    if (shell.windows.aboutBox && IsDialogMessageA(shell.windows.aboutBox, &message))
        return;
    if (translate)
        TranslateMessage(&message);
    DispatchMessageA(&message);
}

int runMessageLoop(Shell& shell) {
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0)
        processMessage(shell, message);
    return static_cast<int>(message.wParam);
}

}  // namespace topfland
