// The box PRINTDLG that shows the percentage of a long operation and takes its Esc.
#pragma once

#include "shell/kit/shell_win32.h"

namespace topfland {

// Opens the box, owned by the main window, for as long as it lives; the running work
// reaches it through the Interaction's progressTick.
class ProgressBoxScope {
  public:
    explicit ProgressBoxScope(Shell& shell);
    ~ProgressBoxScope();
    ProgressBoxScope(const ProgressBoxScope&) = delete;
    ProgressBoxScope& operator=(const ProgressBoxScope&) = delete;

  private:
    Shell& shell_;
};

}  // namespace topfland
