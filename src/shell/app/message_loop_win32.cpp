#include "shell/app/message_loop_win32.h"

#include "shell/kit/shell_win32.h"
#include "shell/view/toolbar_window.h"
#include "resource.h"

namespace topfland {
namespace {

void postToViewPane(Shell& shell, int command) {
    PostMessageA(shell.windows.viewPane, WM_COMMAND, command, 0);
}

}  // namespace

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
    const bool translate = filterKey(shell, message);
    if (shell.accelerators && shell.windows.mainWindow &&
        TranslateAcceleratorA(shell.windows.mainWindow, shell.accelerators, &message))
        return;
    if (shell.windows.searchDialog && IsDialogMessageA(shell.windows.searchDialog, &message))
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
