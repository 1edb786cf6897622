// Modal means modal: while a modal dialog or a long operation runs, the main window and the
// windows beside it (the view pane and the toolbar in it, the search dialog, the cookbook
// tree, the print preview, the about box) take no input, whatever dialogs open and close
// inside it, and a command that reaches them anyway is refused. Windows enables a dialog's
// owner again when the dialog ends, so whatever opens meanwhile (a dialog, a file dialog, a
// message box) is owned by the window in front (dialogOwner), and every scope that ends
// inside another disables the windows once more.
#pragma once

#include <windows.h>

namespace topfland {

class Shell;

class ModalScope {
  public:
    // front: the operation's own window (its progress box), when it has one already; a
    // modal dialog of the kit becomes the front from its WM_INITDIALOG on. spared: the owner
    // of a dialog that Windows runs (a common dialog), which disables it itself and must
    // enable it again before the dialog goes, so that the activation returns to it.
    explicit ModalScope(Shell& shell, HWND front = nullptr, HWND spared = nullptr);
    ~ModalScope() { end(); }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

    // Ends the scope before its window goes (a second call does nothing): enabled again, the
    // main window takes the activation back from the closing window.
    void end();

  private:
    Shell& shell_;
    HWND previousFront_;
    bool ended_ = false;
};

// True while a modal dialog or a long operation runs.
bool operationRunning(const Shell& shell);

// The owner for what opens now: the dialog or progress box in front, else requested, else
// the main window.
HWND dialogOwner(const Shell& shell, HWND requested = nullptr);

// A modal dialog of the kit has its window: it becomes the front, and the windows beside it
// are disabled (its owner Windows disabled already).
void enterModalFront(Shell& shell, HWND dialog);

// For what reached the main window, the view pane, the tree or the toolbar: true, after a
// beep, while an operation runs; it must then not run inside it.
bool refusedDuringOperation(Shell& shell);
// The same for a WM_COMMAND: only a command (a menu item, an accelerator, a posted command,
// a button) is refused; the notifications of fields pass.
bool refusedDuringOperation(Shell& shell, WPARAM wParam, LPARAM lParam);

// Runs a dialog that Windows makes (a file or printer dialog) as a modal operation; run gets
// the owner it is to give the dialog.
template <class Run>
auto runCommonDialog(Shell& shell, Run run) {
    const HWND owner = dialogOwner(shell);
    const ModalScope modal(shell, nullptr, owner);
    return run(owner);
}

}  // namespace topfland
