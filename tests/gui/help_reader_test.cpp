// F1 without a browser: the help page in the program's own window, its table of contents
// jumping to the sections.
#include <windows.h>

#include <commdlg.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <string>

#include "resource.h"
#include "shell/app/help_reader_window.h"
#include "support/shell_fixture.h"
#include "support/window_shot.h"

namespace topfland::gui {
namespace {

class HelpReader : public ShellTest {};

std::wstring lineText(HWND text, LRESULT line) {
    wchar_t buffer[512] = {};
    buffer[0] = static_cast<wchar_t>(std::size(buffer) - 1);
    const auto length =
        SendMessageW(text, EM_GETLINE, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(buffer));
    return std::wstring(buffer, static_cast<std::size_t>(length));
}

// The test's Wine prefix has no browser, as a fresh one has none.
TEST_F(HelpReader, F1WithoutABrowserShowsThePageInTheProgramsOwnWindow) {
    ASSERT_TRUE(start());
    MessageBoxCatcher boxes;
    SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_HELP, 0);
    pump();
    EXPECT_TRUE(boxes.texts.empty());
    const HWND window = shell->windows.helpWindow;
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsWindowVisible(window));
    const HWND text = FindWindowExW(window, nullptr, RICHEDIT_CLASSW, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(lineText(text, 0).substr(0, 8), L"Topfland");
    saveWindowShot(window, "help-window");

    // A click on "Drucken" in the table of contents brings its section to the top.
    FINDTEXTEXW find{{0, -1}, L"Drucken", {}};
    const auto link = SendMessageW(text, EM_FINDTEXTEXW, FR_DOWN | FR_MATCHCASE | FR_WHOLEWORD,
                                   reinterpret_cast<LPARAM>(&find));
    ASSERT_GE(link, 0);
    ENLINK click{};
    click.nmhdr = {text, 0, EN_LINK};
    click.msg = WM_LBUTTONUP;
    click.chrg = find.chrgText;
    SendMessageW(window, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
    const auto first = SendMessageW(text, EM_GETFIRSTVISIBLELINE, 0, 0);
    EXPECT_GT(first, 0);
    EXPECT_EQ(lineText(text, first).substr(0, 7), L"Drucken");

    // F1 again brings the same window forward.
    SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_HELP, 0);
    pump();
    EXPECT_EQ(shell->windows.helpWindow, window);
    DestroyWindow(window);
    EXPECT_EQ(shell->windows.helpWindow, nullptr);
}

}  // namespace
}  // namespace topfland::gui
