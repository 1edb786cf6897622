// Starting another program and waiting for it to end: the external recipe converter.
#pragma once

#include <string>

namespace topfland {

// How the started program's window shows (the values of the Win32 show commands); neither
// takes the keyboard from the program, so that Esc reaches it.
enum class ShowMode { hidden = 0, shown = 4, minimized = 7 };

enum class ProgramEnd {
    ended,       // the program ended by itself
    cancelled,   // the user pressed Esc and the program was ended
    notStarted,  // the program could not be started
};

class Programs {
  public:
    virtual ~Programs() = default;
    // Starts commandLine (the program's path first) in the current directory and waits
    // for it; Esc ends it (and it is gone when the call returns).
    virtual ProgramEnd runAndWait(const std::string& commandLine, ShowMode show) = 0;
};

}  // namespace topfland
