// Starting the external converter and waiting for it, with Esc to end it.
#pragma once

#include "seam/programs.h"

namespace topfland {

class Win32Programs : public Programs {
  public:
    // Polls every 50 ms; while it waits, only key-down messages are taken from the queue,
    // so the program's windows are not repainted until the converter ends.
    ProgramEnd runAndWait(const std::string& commandLine, ShowMode show) override;
};

}  // namespace topfland
