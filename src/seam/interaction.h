// The user side of the platform seam: what the core asks of the person at the screen.
// The Win32 shell answers with message boxes and the progress box; tests answer with fakes
// that record what was asked; the command-line tool answers on the console.
#pragma once

#include <string>
#include <string_view>

namespace topfland {

// Every message box of the program carries this caption.
inline constexpr const char* kProgramCaption = "Topfland, V3.62";

enum class MessageKind {
    warning,              // exclamation icon, OK
    information,          // information icon, OK
    error,                // stop icon, OK
    question,             // question icon, Yes and No, Yes the default
    destructiveQuestion,  // question icon, Yes and No, No the default
    plain,                // no icon, OK
};

enum class MessageAnswer { ok, yes, no };

class Interaction {
  public:
    virtual ~Interaction() = default;
    virtual MessageAnswer showMessage(std::string_view text, MessageKind kind) = 0;
    virtual void beep() = 0;
    // Shows the percentage of a long operation; true when the user pressed Esc to stop it.
    virtual bool progressTick(int percent) = 0;
    // Shows a running count (the record counter of the import dialog).
    virtual void showCounter(long count) = 0;
    // Wait cursor on or off around work that blocks the window.
    virtual void setBusy(bool busy) = 0;
    // Tells the user why the program cannot go on, and ends it.
    [[noreturn]] virtual void fatalExit(std::string_view text);
};

// Today's date, as the user's clock has it.
struct CalendarDate {
    int day = 1;
    int month = 1;
    int year = 2000;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual CalendarDate today() = 0;
};

// Diagnostic output for developers (the debugger output on Windows, stderr elsewhere).
class Trace {
  public:
    virtual ~Trace() = default;
    virtual void write(std::string_view text) = 0;
};

// Turns text in the DOS code page (850) into Windows-1252, in place.
class Codepage {
  public:
    virtual ~Codepage() = default;
    virtual void oemToAnsi(char* text, std::size_t length) = 0;
};

}  // namespace topfland
