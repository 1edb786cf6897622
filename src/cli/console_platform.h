// The platform seam on a console: messages and progress on stderr, the system clock, and
// the DOS code page turned into Windows-1252 by table.
#pragma once

#include <cstddef>

#include "posix/file_posix.h"
#include "seam/platform.h"

namespace topfland::cli {

class ConsoleInteraction : public Interaction {
  public:
    MessageAnswer showMessage(std::string_view text, MessageKind kind) override;
    void beep() override {}
    bool progressTick(int percent) override;
    void showCounter(long count) override;
    void setBusy(bool) override {}
    // Ends a progress line so that further output starts on a line of its own.
    void endProgress();
    // How many warnings were shown so far.
    int warnings() const { return warnings_; }
    // Answers Yes to a question whose default is No: the user gave the command that asks.
    bool confirmDestructive = false;

  private:
    int lastPercent_ = -1;
    long lastCount_ = -1;
    bool progressShown_ = false;
    int warnings_ = 0;
};

class SystemClock : public Clock {
  public:
    CalendarDate today() override;
};

class StderrTrace : public Trace {
  public:
    void write(std::string_view text) override;
};

class Cp850Codepage : public Codepage {
  public:
    void oemToAnsi(char* text, std::size_t length) override;
};

struct ConsolePlatform {
    PosixFileSystem files;
    ConsoleInteraction ui;
    SystemClock clock;
    StderrTrace trace;
    Cp850Codepage codepage;
    Platform platform{files, ui, clock, trace, codepage};
};

}  // namespace topfland::cli
