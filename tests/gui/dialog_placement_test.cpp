// The search dialog comes up over the main window, and browsing from it keeps it the
// window the keys go to: Esc still closes it after F4.
#include <windows.h>

#include <gtest/gtest.h>

#include "shell/search/search_dialog.h"
#include "support/shell_fixture.h"

namespace topfland::gui {
namespace {

bool centreInside(HWND window, HWND around) {
    RECT placed;
    RECT over;
    GetWindowRect(window, &placed);
    GetWindowRect(around, &over);
    const POINT centre{(placed.left + placed.right) / 2, (placed.top + placed.bottom) / 2};
    return PtInRect(&over, centre) != FALSE;
}

class SearchDialogPlace : public ShellTest {
  protected:
    void SetUp() override {
        storeRecipes({{"Apfelkuchen"}, {"Brot"}, {"Linsensuppe"}});
        ASSERT_TRUE(start());
        // Away from the screen's top-left corner, where the template would put the dialog.
        SetWindowPos(shell->windows.mainWindow, nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        ASSERT_NE(openSearchDialog(*shell, shell->windows.mainWindow), nullptr);
        pump();
    }
};

TEST_F(SearchDialogPlace, ComesUpOverTheMainWindow) {
    RECT placed;
    GetWindowRect(shell->windows.searchDialog, &placed);
    EXPECT_TRUE(centreInside(shell->windows.searchDialog, shell->windows.mainWindow))
        << placed.left << "," << placed.top;
}

TEST_F(SearchDialogPlace, EscClosesItAfterBrowseKeys) {
    const HWND dialog = shell->windows.searchDialog;
    SetActiveWindow(dialog);
    pump();
    ASSERT_EQ(GetActiveWindow(), dialog);
    for (int step = 0; step < 2; ++step) {
        pressKey(GetFocus(), VK_F4);
        pump();
    }
    EXPECT_EQ(GetActiveWindow(), dialog);
    EXPECT_TRUE(IsChild(dialog, GetFocus()));
    pressKey(GetFocus(), VK_ESCAPE);
    pump();
    EXPECT_EQ(shell->windows.searchDialog, nullptr);
}

}  // namespace
}  // namespace topfland::gui
