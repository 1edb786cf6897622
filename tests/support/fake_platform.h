// A platform for core tests: real files in a temporary folder, and an interaction that
// records what was asked and answers as the test says.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "posix/file_posix.h"
#include "seam/platform.h"

namespace topfland::testing {

struct RecordedMessage {
    std::string text;
    MessageKind kind;
};

class FakeInteraction : public Interaction {
  public:
    MessageAnswer showMessage(std::string_view text, MessageKind kind) override;
    void beep() override { ++beeps; }
    bool progressTick(int percent) override;
    void showCounter(long count) override { counters.push_back(count); }
    void setBusy(bool busy) override { busyCalls.push_back(busy); }

    std::vector<RecordedMessage> messages;
    std::deque<MessageAnswer> answers;  // taken in turn; "yes" (or "ok") when empty
    std::vector<int> ticks;
    int cancelAtTick = -1;  // progressTick reports Esc from this call on (0-based)
    int beeps = 0;
    std::vector<long> counters;
    std::vector<bool> busyCalls;
};

class FixedClock : public Clock {
  public:
    CalendarDate today() override { return date; }
    CalendarDate date{15, 12, 2026};
};

class RecordingTrace : public Trace {
  public:
    void write(std::string_view text) override { lines.emplace_back(text); }
    std::vector<std::string> lines;
};

// Code page 850 to 1252 for the characters German text uses; others stay as they are.
class GermanCodepage : public Codepage {
  public:
    void oemToAnsi(char* text, std::size_t length) override;
};

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    // The folder with a trailing slash, as programFolder wants it.
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + name; }

  private:
    std::string path_;
};

// Everything a core test needs, wired together.
struct FakePlatform {
    PosixFileSystem files;
    FakeInteraction ui;
    FixedClock clock;
    RecordingTrace trace;
    GermanCodepage codepage;
    Platform platform{files, ui, clock, trace, codepage};
};

std::vector<unsigned char> readWholeFile(const std::string& path);
void writeWholeFile(const std::string& path, const std::vector<unsigned char>& bytes);
void writeWholeFile(const std::string& path, std::string_view text);

}  // namespace topfland::testing
