#include "shell/kit/modal_scope.h"

#include "shell/kit/shell_win32.h"

namespace topfland {
namespace {

// The windows a modal operation keeps disabled: the main window (its children, the view
// pane and the toolbar, take no input with it) and the modeless windows beside it.
template <class Visit>
void forEachWindowBeside(Shell& shell, Visit visit) {
    const ShellWindows& windows = shell.windows;
    for (HWND window : {windows.mainWindow, windows.searchDialog, windows.treeDialog,
                        windows.previewWindow, windows.aboutBox}) {
        if (window && IsWindow(window))
            visit(window);
    }
}

void disableWindowsBeside(Shell& shell, HWND spared) {
    forEachWindowBeside(shell, [&](HWND window) {
        if (window != spared && window != shell.modal.front)
            EnableWindow(window, FALSE);
    });
}

}  // namespace

ModalScope::ModalScope(Shell& shell, HWND front, HWND spared)
    : shell_(shell), previousFront_(shell.modal.front) {
    ++shell.modal.depth;
    if (front)
        shell.modal.front = front;
    // A kit dialog disables them once it has its window (enterModalFront).
    if (front || spared)
        disableWindowsBeside(shell, spared);
}

void ModalScope::end() {
    if (ended_)
        return;
    ended_ = true;
    ModalState& modal = shell_.modal;
    modal.front = previousFront_;
    if (--modal.depth > 0) {
        // Whatever the ending dialog's owner was, the operation around it still runs.
        disableWindowsBeside(shell_, nullptr);
        return;
    }
    forEachWindowBeside(shell_, [](HWND window) { EnableWindow(window, TRUE); });
    if (modal.closeWaiting && shell_.windows.mainWindow) {
        modal.closeWaiting = false;
        PostMessageA(shell_.windows.mainWindow, WM_CLOSE, 0, 0);
    }
}

bool operationRunning(const Shell& shell) {
    return shell.modal.depth > 0;
}

HWND dialogOwner(const Shell& shell, HWND requested) {
    if (shell.modal.front && IsWindow(shell.modal.front))
        return shell.modal.front;
    return requested ? requested : shell.windows.mainWindow;
}

void enterModalFront(Shell& shell, HWND dialog) {
    shell.modal.front = dialog;
    disableWindowsBeside(shell, nullptr);
}

bool refusedDuringOperation(Shell& shell) {
    if (!operationRunning(shell))
        return false;
    MessageBeep(MB_ICONEXCLAMATION);
    return true;
}

bool refusedDuringOperation(Shell& shell, WPARAM wParam, LPARAM lParam) {
    const bool isCommand = lParam == 0 || HIWORD(wParam) == BN_CLICKED;
    return isCommand && refusedDuringOperation(shell);
}

}  // namespace topfland
