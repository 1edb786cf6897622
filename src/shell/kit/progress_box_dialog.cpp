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

ProgressBoxScope::ProgressBoxScope(Shell& shell) : shell_(shell) {
    const HWND box = createModelessDialog<Shell, handleProgressBox>(
        shell, dialog_templates::kProgressBox, shell.windows.mainWindow, shell);
    shell.windows.progressBox = box;
    shell.ui.setProgressBox(box);
}

ProgressBoxScope::~ProgressBoxScope() {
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
