// Starting the external converter and waiting for it, with Esc to end it.
#pragma once

#include "seam/programs.h"
#include "shell/platform/interaction_win32.h"

namespace topfland {

class Win32Programs : public Programs {
  public:
    explicit Win32Programs(Win32Interaction& ui) : ui_(ui) {}
    // A console program runs without a console window: it needs no input, and its window
    // would take the keyboard. A windowed one shows as asked, without taking the keyboard
    // either. Meanwhile Esc, or a click on the progress box's ESC button, ends it; the
    // windows are repainted, and nothing else is handled.
    ProgramEnd runAndWait(const std::string& commandLine, ShowMode show) override;

  private:
    Win32Interaction& ui_;
};

}  // namespace topfland
