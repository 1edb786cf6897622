// Printing and the preview on a system without any printer: both say so instead of doing
// nothing. The GUI tests' Wine prefix has no printer (print_to_pdf.sh starts one only for
// the print tests).
#include <windows.h>

#include <commdlg.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resource.h"
#include "shell/print/print_job.h"
#include "support/shell_fixture.h"

namespace topfland::gui {
namespace {

class NoPrinter : public ShellTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        if (shell->windows.aboutBox) {
            DestroyWindow(shell->windows.aboutBox);
            shell->windows.aboutBox = nullptr;
        }
        PRINTDLGA dialog{};
        dialog.lStructSize = sizeof dialog;
        dialog.Flags = PD_RETURNDEFAULT | PD_RETURNDC;
        if (PrintDlgA(&dialog)) {
            DeleteDC(dialog.hDC);
            GTEST_SKIP() << "a printer is set up here";
        }
    }
};

TEST_F(NoPrinter, PrintAndPreviewSaySoAndLeaveNoWindow) {
    for (const int command : {IDM_PRINT_RECIPE_PREVIEW, IDM_PRINT_RECIPE,
                              IDM_PRINT_INGREDIENTS_PREVIEW, IDM_PRINT_INGREDIENTS}) {
        MessageBoxCatcher boxes;
        SendMessageA(shell->windows.mainWindow, WM_COMMAND, command, 0);
        pump();
        EXPECT_EQ(boxes.texts, std::vector<std::string>{kNoPrinterMessage}) << command;
        EXPECT_EQ(shell->windows.previewWindow, nullptr) << command;
        EXPECT_EQ(printSession().printerDc, nullptr) << command;
        EXPECT_EQ(GetCapture(), nullptr) << command;
    }
}

}  // namespace
}  // namespace topfland::gui
