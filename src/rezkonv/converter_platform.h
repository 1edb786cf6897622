// The platform of the converter program: its files, messages on stderr, no progress, the
// system clock. It runs without a window; the program that starts it waits for its end.
#pragma once

#include <cstddef>

#include "seam/platform.h"

#ifdef _WIN32
#include "shell/platform/file_win32.h"
#else
#include "posix/file_posix.h"
#endif

namespace topfland::converter {

class StderrInteraction : public Interaction {
  public:
    MessageAnswer showMessage(std::string_view text, MessageKind kind) override;
    void beep() override {}
    bool progressTick(int) override { return false; }  // no Esc without a window
    void showCounter(long) override {}
    void setBusy(bool) override {}
};

class SystemClock : public Clock {
  public:
    CalendarDate today() override;
};

class SilentTrace : public Trace {
  public:
    void write(std::string_view) override {}
};

// The converter is given Windows text; DOS text is not its business.
class UnchangedCodepage : public Codepage {
  public:
    void oemToAnsi(char*, std::size_t) override {}
};

struct ConverterPlatform {
#ifdef _WIN32
    Win32FileSystem files;
#else
    PosixFileSystem files;
#endif
    StderrInteraction ui;
    SystemClock clock;
    SilentTrace trace;
    UnchangedCodepage codepage;
    Platform platform{files, ui, clock, trace, codepage};
};

}  // namespace topfland::converter
