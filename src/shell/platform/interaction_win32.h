// The user side of the platform seam on Windows: message boxes (owned as the shell says),
// the system beep, the wait cursor, Esc during long work, the local clock, the debugger
// output and the OEM code page.
#pragma once

#include <windows.h>

#include <functional>

#include "core/ui/progress_bar.h"
#include "seam/interaction.h"

namespace topfland {

class Win32Interaction : public Interaction {
  public:
    // owner names the variable that holds the main window, which may change or be none.
    explicit Win32Interaction(const HWND& owner) : owner_(owner) { lookAtKeysAtNextStep(); }
    MessageAnswer showMessage(std::string_view text, MessageKind kind) override;
    void beep() override;
    bool progressTick(int percent) override;
    void showCounter(long count) override;
    void setBusy(bool busy) override;

    // The dialog a long operation runs in, or none: its control 1000 shows the percentage
    // bar and its control 2148, where it has one, the running count.
    void setProgressBox(HWND box);
    HWND progressBox() const { return progressBox_; }
    // Takes one key-down off the queue; true for Esc or a click on the progress box's ESC
    // button (the long operations look here at each step, through progressTick).
    bool escapePressed();

    // Shows a message box with the program's caption and answers its button; the shell
    // puts one here that chooses the owner and keeps the program modal meanwhile.
    using MessageBoxRunner = std::function<int(const char* text, UINT style)>;
    void setMessageBoxRunner(MessageBoxRunner runner) { messageBox_ = std::move(runner); }

  private:
    static constexpr DWORD kKeyLookInterval = 10;  // milliseconds

    void lookAtKeysAtNextStep();
    void drawProgress(int percent);

    const HWND& owner_;
    MessageBoxRunner messageBox_;
    DWORD lastEmptyLook_ = 0;
    HWND progressBox_ = nullptr;
    ProgressBar bar_;
};

class Win32Clock : public Clock {
  public:
    CalendarDate today() override;
};

class Win32Trace : public Trace {
  public:
    void write(std::string_view text) override;
};

class Win32Codepage : public Codepage {
  public:
    void oemToAnsi(char* text, std::size_t length) override;
};

}  // namespace topfland
