/*
 * Runs the shell's progress box against a live window and checks what it draws and how it can be
 * stopped. ProgressBoxScope opens the box and its end closes it; in between, progressTick draws
 * one step and returns true once the user has asked to stop. Input is posted to the queue, so that
 * it waits there until a step looks at it.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "shell/kit/progress_box_dialog.h"
#include "resource.h"
#include "support/dialog_driver.h"
#include "support/shell_fixture.h"

namespace topfland::gui {
namespace {

// The colour of a pixel of the bar as it is on the screen.
COLORREF pixelOf(HWND control, int x, int y) {
    const HDC dc = GetDC(control);
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(control, dc);
    return colour;
}

class ProgressBox : public ShellTest {
  protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests may use shell
    // unchecked.
    void SetUp() override { ASSERT_TRUE(start()); }
};

TEST_F(ProgressBox, DrawsTheFrameAndTheBarIntoControl1000) {
    ProgressBoxScope scope(*shell);
    const HWND box = shell->windows.progressBox;
    ASSERT_NE(box, nullptr);
    const HWND bar = GetDlgItem(box, IDC_PROGRESS_BAR);
    ASSERT_NE(bar, nullptr);
    pump();
    RECT client;
    GetClientRect(bar, &client);
    const int width = client.right;
    const int height = client.bottom;
    // The probes at x = 2 and x = width - 3 must lie inside the frame and well apart.
    ASSERT_GT(width, 20);
    const int middle = height / 2;
    const COLORREF white = RGB(255, 255, 255);
    const COLORREF green = RGB(127, 255, 127);

    EXPECT_FALSE(shell->ui.progressTick(0));
    EXPECT_EQ(pixelOf(bar, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(pixelOf(bar, width - 1, height - 1), RGB(0, 0, 0));
    EXPECT_EQ(pixelOf(bar, 2, middle), white);
    EXPECT_EQ(pixelOf(bar, width - 3, middle), white);

    EXPECT_FALSE(shell->ui.progressTick(150));
    EXPECT_EQ(pixelOf(bar, 2, middle), green);
    EXPECT_EQ(pixelOf(bar, width - 3, middle), green);

    // After 150 has filled both probes, 50 must turn the right one white again: a smaller value
    // has to repaint what a larger one filled.
    EXPECT_FALSE(shell->ui.progressTick(50));
    EXPECT_EQ(pixelOf(bar, 2, middle), green);
    EXPECT_EQ(pixelOf(bar, width - 3, middle), white);
}

TEST_F(ProgressBox, EscStopsOtherKeysAreDroppedOnePerStep) {
    ProgressBoxScope scope(*shell);
    const HWND main = shell->windows.mainWindow;
    // Both keys wait before the first step. That step takes the A and returns false, the second
    // takes Esc, the third finds nothing; a step that emptied the queue would stop at once.
    PostMessageA(main, WM_KEYDOWN, 'A', 0);
    PostMessageA(main, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(shell->ui.progressTick(10));
    EXPECT_TRUE(shell->ui.progressTick(20));
    EXPECT_FALSE(shell->ui.progressTick(30));
}

TEST_F(ProgressBox, EscPressedAfterTheQueueWasFoundEmptyStillStops) {
    // Once the queue was found empty the steps do not look at it every time; Esc must
    // still come through within a few of them.
    ProgressBoxScope scope(*shell);
    EXPECT_FALSE(shell->ui.progressTick(10));
    PostMessageA(shell->windows.mainWindow, WM_KEYDOWN, VK_ESCAPE, 0);
    const DWORD start = GetTickCount();
    bool stopped = false;
    // The unsigned difference stays right when the tick count wraps, and the limit of 2000 ms ends
    // the loop if Esc never arrives.
    while (!stopped && GetTickCount() - start < 2000)
        stopped = shell->ui.progressTick(20);
    EXPECT_TRUE(stopped);
}

TEST_F(ProgressBox, AClickOnTheEscButtonStopsLikeTheKey) {
    ProgressBoxScope scope(*shell);
    EXPECT_FALSE(shell->ui.progressTick(10));
    const HWND button = GetDlgItem(shell->windows.progressBox, IDCANCEL);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(windowText(button), "ESC");
    // Button down and up at the same point inside the button make one click.
    PostMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    bool stopped = false;
    // Each step waits past the pause between two looks at the queue.
    for (int step = 0; step < 20 && !stopped; ++step) {
        Sleep(50);
        stopped = shell->ui.progressTick(20);
    }
    EXPECT_TRUE(stopped);
}

TEST_F(ProgressBox, AnyCommandReachingTheBoxRaisesTheAbortFlag) {
    ProgressBoxScope scope(*shell);
    shell->printAborted = 0;
    SendMessageA(shell->windows.progressBox, WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(shell->printAborted, 1);
}

TEST_F(ProgressBox, ClosingTheBoxForgetsIt) {
    HWND box = nullptr;
    {
        ProgressBoxScope scope(*shell);
        // The handle is copied out because the shell's own field is null after the block.
        box = shell->windows.progressBox;
    }
    EXPECT_FALSE(IsWindow(box));
    EXPECT_EQ(shell->windows.progressBox, nullptr);
    EXPECT_EQ(shell->ui.progressBox(), nullptr);
}

}  // namespace
}  // namespace topfland::gui
