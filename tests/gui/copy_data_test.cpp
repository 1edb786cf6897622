#include <windows.h>

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "support/shell_fixture.h"

namespace topfland::gui {
namespace {

class CopyData : public ShellTest {
  protected:
    void SetUp() override { ASSERT_TRUE(start()); }
    LRESULT send(std::uint32_t mark, WPARAM wParam,
                 const std::string& text = "MMMMM----- Meal-Master -----") {
        std::string bytes(24, '\0');
        bytes[0] = static_cast<char>(mark & 0xFF);
        bytes[1] = static_cast<char>(mark >> 8);
        bytes += text;
        COPYDATASTRUCT block{0, static_cast<DWORD>(bytes.size() + 1), bytes.data()};
        return SendMessageA(shell->windows.mainWindow, WM_COPYDATA, wParam,
                            reinterpret_cast<LPARAM>(&block));
    }
};

// Blocks of another kind or with a sender window are ignored, and still answered with 1.
// (A block of ours with nothing open opens the clipboard import: smart_catch_test.cpp.)
TEST_F(CopyData, BlocksThatAreNotOursAreIgnoredAndAnswered) {
    EXPECT_EQ(send(517, 0), 1);
    EXPECT_EQ(send(518, 1), 1);
    EXPECT_TRUE(shell->handedOverTexts.empty());
    EXPECT_EQ(shell->windows.smartCatchDialog, nullptr);
    EXPECT_TRUE(IsWindow(shell->windows.mainWindow));
}

// Two senders one right after the other: each text waits whole in the shell, in the order
// sent, and the open clipboard import is told once for each; no message points into memory
// that the next hand-over replaces.
TEST_F(CopyData, AnOpenClipboardImportIsToldOfEachTextWhichWaitsForItInTurn) {
    const HWND stand_in =
        CreateWindowA("STATIC", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    shell->windows.smartCatchDialog = stand_in;
    const std::string longText(3000, 'x');
    EXPECT_EQ(send(518, 1), 1);
    EXPECT_EQ(send(518, 0, "erster"), 1);
    EXPECT_EQ(send(518, 0, longText), 1);
    for (int expected = 0; expected < 2; ++expected) {
        MSG message{};
        ASSERT_TRUE(PeekMessageA(&message, stand_in, 1123, 1123, PM_REMOVE));
        EXPECT_EQ(message.lParam, 0);
    }
    MSG extra{};
    EXPECT_FALSE(PeekMessageA(&extra, stand_in, 1123, 1123, PM_REMOVE));
    EXPECT_EQ(shell->handedOverTexts, (std::deque<std::string>{"erster", longText}));
    shell->windows.smartCatchDialog = nullptr;
    shell->handedOverTexts.clear();
    DestroyWindow(stand_in);
}

}  // namespace
}  // namespace topfland::gui
