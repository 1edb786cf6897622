/*
 * Checks that dialogs made from templates open in the font size of the settings, whether modeless
 * or modal, and that a missing template is reported to the caller. The size is measured on the
 * font the finished dialog really uses; a modal dialog is measured by its own procedure, since the
 * caller is blocked until it ends.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "shell/kit/dialog_template_win32.h"
#include "support/shell_fixture.h"

namespace topfland::gui {
namespace {

// lfHeight is negative when it gives the character height in pixels. With 96 pixels per inch, -13
// becomes 13 * 72 / 96 = 9.75, which MulDiv rounds to 10 points.
int pointSizeOf(HWND dialog) {
    const HFONT font = reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
    LOGFONTA description{};
    GetObjectA(font, sizeof description, &description);
    const HDC screen = GetDC(nullptr);
    const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return MulDiv(-description.lfHeight, 72, pixelsPerInch);
}

INT_PTR CALLBACK plainProcedure(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

int modalPointSize = 0;

// Multiplying by the parameter checks that it arrives: with 1 the size stays as it is, with a lost
// 0 the result would be 0. The 7 is there to be recognised as the return value of the dialog.
INT_PTR CALLBACK measuringProcedure(HWND dialog, UINT message, WPARAM, LPARAM parameter) {
    if (message != WM_INITDIALOG)
        return FALSE;
    modalPointSize = pointSizeOf(dialog) * static_cast<int>(parameter);
    EndDialog(dialog, 7);
    return TRUE;
}

class DialogFont : public ShellTest {};

TEST_F(DialogFont, DialogsDesignedWithSize11OpenInTheChosenSize) {
    writeSettings("[WINDOWS]\r\nDLGSIZE=10\r\n");
    ASSERT_TRUE(start());
    EXPECT_EQ(shell->settings.dialogFontSize, 10);
    EXPECT_EQ(pointSizeOf(shell->windows.viewPane), 10);

    const HWND about = createDialogFromTemplate(*shell, "ABOUTBOX", nullptr, plainProcedure, 0);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(pointSizeOf(about), 10);
    DestroyWindow(about);

    // Changed while the program runs: the size is looked up when a dialog is made, not just at
    // start.
    shell->settings.dialogFontSize = 12;
    EXPECT_EQ(runDialogFromTemplate(*shell, "ABOUTBOX", nullptr, measuringProcedure, 1), 7);
    EXPECT_EQ(modalPointSize, 12);
}

TEST_F(DialogFont, AMissingTemplateMakesNoDialog) {
    ASSERT_TRUE(start());
    EXPECT_EQ(createDialogFromTemplate(*shell, "GIBTESNICHT", nullptr, plainProcedure, 0), nullptr);
    EXPECT_EQ(runDialogFromTemplate(*shell, "GIBTESNICHT", nullptr, plainProcedure, 0), -1);
}

}  // namespace
}  // namespace topfland::gui
