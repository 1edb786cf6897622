// Runs the program's own start-up inside a test, on a database in a temporary folder.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "shell/kit/shell_win32.h"

namespace topfland::gui {

// A fresh folder under the Windows temporary folder, removed with everything in it.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    // With a trailing backslash, as programFolder wants it.
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + name; }

  private:
    std::string path_;
};

std::vector<unsigned char> readFileBytes(const std::string& path);
void writeFileBytes(const std::string& path, const std::string& bytes);

// Message boxes shown while alive are recorded and answered at once (OK, or Yes/No as
// given), so that no test waits for a person.
class MessageBoxCatcher {
  public:
    explicit MessageBoxCatcher(int answer = IDOK);
    ~MessageBoxCatcher();
    MessageBoxCatcher(const MessageBoxCatcher&) = delete;
    MessageBoxCatcher& operator=(const MessageBoxCatcher&) = delete;

    std::vector<std::string> texts;
    std::vector<std::string> captions;

  private:
    static LRESULT CALLBACK watch(int code, WPARAM wParam, LPARAM lParam);
    static MessageBoxCatcher* active_;
    HHOOK hook_;
    int answer_;
    HWND lastBox_ = nullptr;
};

struct RecipeSeed {
    const char* title;
    std::uint16_t cookbook = 0;
    const char* text = "";
};

// Adds the data in the format to the clipboard, which is emptied first when asked, waiting a
// moment while another window has it.
void addToClipboard(UINT format, const std::string& data, bool emptyFirst);
// Puts the text alone on the clipboard as CF_TEXT.
void putOnClipboard(const std::string& text);

class ShellTest : public ::testing::Test {
  protected:
    ~ShellTest() override;

    // Starts the program on the folder as WinMain does and lets the deferred start-up run.
    // False when the start-up gave up.
    bool start();
    // Handles what is waiting in the queue, through the program's own message loop.
    void pump();
    // A key press as the program's own message loop takes it from the queue, at the window
    // given, with Ctrl held when asked.
    void pressKey(HWND target, WPARAM key, bool control = false);
    // Closes the main window as the user would and lets the closing run.
    void close();
    // A posted command waiting for the view pane, or 0; it is taken from the queue.
    int takePostedCommand();
    // Stores recipes in the folder's database before the start, as another instance would.
    void storeRecipes(const std::vector<RecipeSeed>& recipes);
    // Writes TOPFLAND.INI before the start.
    void writeSettings(const std::string& text);
    // Whether the running program's index names a recipe of the title.
    bool stored(const char* title);

    TempFolder folder;
    std::unique_ptr<Shell> shell;
};

}  // namespace topfland::gui
