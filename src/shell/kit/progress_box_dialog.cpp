#include "shell/kit/progress_box_dialog.h"

#include "shell/kit/dialog_kit.h"
#include "shell/kit/dialog_templates.h"

namespace topfland {
namespace {

// The ESC button and the keyboard's cancel only raise the flag: the work itself watches
// the Esc key, because no messages are dispatched while it runs.
INT_PTR handleProgressBox(HWND, UINT message, WPARAM, LPARAM, Shell& shell) {
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message == WM_COMMAND) {
        shell.printAborted = 1;
        return TRUE;
    }
    return FALSE;
}

}  // namespace

ProgressBoxScope::ProgressBoxScope(Shell& shell)
    : shell_(shell),
      modal_(shell, createModelessDialog<Shell, handleProgressBox>(
                        shell, dialog_templates::kProgressBox, dialogOwner(shell), shell)) {
    shell.windows.progressBox = shell.modal.front;
    shell.ui.setProgressBox(shell.modal.front);
}

ProgressBoxScope::~ProgressBoxScope() {
    // Enabled first, the window beneath takes the activation back when the box goes.
    modal_.end();
    if (shell_.windows.progressBox)
        DestroyWindow(shell_.windows.progressBox);
    shell_.windows.progressBox = nullptr;
    shell_.ui.setProgressBox(nullptr);
}

ProgressInDialogScope::ProgressInDialogScope(Shell& shell, HWND dialog)
    : shell_(shell), previous_(shell.ui.progressBox()) {
    shell.ui.setProgressBox(dialog);
}

ProgressInDialogScope::~ProgressInDialogScope() {
    shell_.ui.setProgressBox(previous_);
}

}  // namespace topfland
