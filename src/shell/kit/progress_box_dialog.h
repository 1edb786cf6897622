// The box PRINTDLG that shows the percentage of a long operation and takes its Esc.
#pragma once

#include "shell/kit/modal_scope.h"
#include "shell/kit/shell_win32.h"

namespace topfland {

// Opens the box, owned by the window in front, for as long as it lives; the running work
// reaches it through the Interaction's progressTick. The operation is modal meanwhile
// (modal_scope.h), with the box in front.
class ProgressBoxScope {
  public:
    explicit ProgressBoxScope(Shell& shell);
    ~ProgressBoxScope();
    ProgressBoxScope(const ProgressBoxScope&) = delete;
    ProgressBoxScope& operator=(const ProgressBoxScope&) = delete;

  private:
    Shell& shell_;
    ModalScope modal_;
};

// Lets the running work draw its percentage into control 1000 of a dialog of its own (and
// take Esc there) for as long as it lives; the box drawn into before comes back after.
class ProgressInDialogScope {
  public:
    ProgressInDialogScope(Shell& shell, HWND dialog);
    ~ProgressInDialogScope();
    ProgressInDialogScope(const ProgressInDialogScope&) = delete;
    ProgressInDialogScope& operator=(const ProgressInDialogScope&) = delete;

  private:
    Shell& shell_;
    HWND previous_;
};

}  // namespace topfland
