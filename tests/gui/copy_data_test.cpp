#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "support/shell_fixture.h"

namespace topfland::gui {
namespace {

class CopyData : public ShellTest {
  protected:
    void SetUp() override { ASSERT_TRUE(start()); }
    LRESULT send(std::uint32_t mark, WPARAM wParam) {
        std::string bytes(24, '\0');
        bytes[0] = static_cast<char>(mark & 0xFF);
        bytes[1] = static_cast<char>(mark >> 8);
        bytes += "MMMMM----- Meal-Master -----";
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
    EXPECT_TRUE(shell->handedOverText.empty());
    EXPECT_EQ(shell->windows.smartCatchDialog, nullptr);
    EXPECT_TRUE(IsWindow(shell->windows.mainWindow));
}

TEST_F(CopyData, AnOpenClipboardImportIsToldWhereTheTextIs) {
    const HWND stand_in =
        CreateWindowA("STATIC", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    shell->windows.smartCatchDialog = stand_in;
    EXPECT_EQ(send(518, 1), 1);
    EXPECT_EQ(send(518, 0), 1);
    MSG message{};
    ASSERT_TRUE(PeekMessageA(&message, stand_in, 1123, 1123, PM_REMOVE));
    EXPECT_STREQ(reinterpret_cast<const char*>(message.lParam), "MMMMM----- Meal-Master -----");
    shell->windows.smartCatchDialog = nullptr;
    DestroyWindow(stand_in);
}

}  // namespace
}  // namespace topfland::gui
