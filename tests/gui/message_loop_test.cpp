/*
 * Drives the shell's message loop with key presses and WM_COMMAND messages and checks what each
 * one leaves behind. The main evidence is takePostedCommand, which yields the command the program
 * posted, or 0 when there is none. Other checks read the quick search text held by the shell and
 * look for WM_CHAR messages still waiting for a window. Each test starts with no posted command
 * pending, so an expected 0 or command id stems from the test's own input.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "shell/app/message_loop_win32.h"
#include "core/common/fixed_text.h"
#include "resource.h"
#include "support/shell_fixture.h"

namespace topfland::gui {
namespace {

class MessageLoop : public ShellTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        // Starting may post commands of its own; left in place, the first one would be taken for
        // the answer to a test's first key.
        while (takePostedCommand() != 0) {
        }
    }

    // Sends a key press through the program's message loop, as if it came from the queue.
    void press(HWND target, WPARAM key) { pressKey(target, key); }
    bool charactersWaitingFor(HWND window) {
        MSG message;
        // PM_NOREMOVE only looks. A WM_CHAR waiting here means that the key press was translated
        // into a character the field would still receive.
        return PeekMessageA(&message, window, WM_CHAR, WM_CHAR, PM_NOREMOVE) != 0;
    }
    std::string quickSearchText() { return std::string(fieldText(shell->quickSearchText())); }
};

TEST_F(MessageLoop, EnterInTheQuickSearchFieldStartsTheSearchAndTypesNothing) {
    const HWND edit = shell->windows.quickSearchEdit;
    SetWindowTextA(edit, "Käsekuchen");
    press(edit, VK_RETURN);
    EXPECT_EQ(takePostedCommand(), IDC_SEARCH);
    EXPECT_FALSE(charactersWaitingFor(edit));
    EXPECT_EQ(quickSearchText(), "Käsekuchen");
    char text[80] = {};
    GetWindowTextA(edit, text, sizeof text);
    EXPECT_STREQ(text, "Käsekuchen");
}

TEST_F(MessageLoop, QuickSearchTextIsCutTo67Characters) {
    SetWindowTextA(shell->windows.quickSearchEdit, std::string(90, 'x').c_str());
    press(shell->windows.quickSearchEdit, VK_RETURN);
    // The 90 characters exceed what is kept: the first 67 stay and the remaining 23 are dropped.
    EXPECT_EQ(quickSearchText(), std::string(67, 'x'));
}

TEST_F(MessageLoop, EnterElsewhereIsAnOrdinaryKey) {
    press(GetDlgItem(shell->windows.viewPane, IDC_RECIPE_TEXT), VK_RETURN);
    EXPECT_EQ(takePostedCommand(), 0);
}

TEST_F(MessageLoop, BrowseKeysStepThroughTheMarkedRecipes) {
    struct Case {
        WPARAM key;
        int command;
    } cases[] = {{VK_F3, IDC_PREVIOUS_RECIPE},
                 {VK_F4, IDC_NEXT_RECIPE},
                 {VK_ADD, IDC_NEXT_RECIPE},
                 {VK_SUBTRACT, IDC_PREVIOUS_RECIPE}};
    const HWND text = GetDlgItem(shell->windows.viewPane, IDC_RECIPE_TEXT);
    for (const Case& c : cases) {
        press(text, c.key);
        EXPECT_EQ(takePostedCommand(), c.command) << "key " << c.key;
    }
}

TEST_F(MessageLoop, KeypadPlusInTheQuickSearchFieldStepsAndTypesNoPlus) {
    const HWND edit = shell->windows.quickSearchEdit;
    press(edit, VK_ADD);
    EXPECT_EQ(takePostedCommand(), IDC_NEXT_RECIPE);
    EXPECT_FALSE(charactersWaitingFor(edit));
}

TEST_F(MessageLoop, BrowseKeysAreSwallowedWhileThePrintPreviewIsOpen) {
    shell->windows.previewWindow = shell->windows.mainWindow;  // any window stands for it
    const HWND text = GetDlgItem(shell->windows.viewPane, IDC_RECIPE_TEXT);
    for (WPARAM key : {VK_F3, VK_F4, VK_ADD, VK_SUBTRACT}) {
        press(text, key);
        EXPECT_EQ(takePostedCommand(), 0) << "key " << key;
    }
    // The borrowed handle is taken out again, so that the main window does not go on counting as
    // an open preview.
    shell->windows.previewWindow = nullptr;
}

TEST_F(MessageLoop, SearchCommandTakesTheQuickSearchTextOnlyWithTheFocusThere) {
    const HWND edit = shell->windows.quickSearchEdit;
    SetWindowTextA(edit, "Suppe");
    SetFocus(edit);
    SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDC_SEARCH, 0);
    EXPECT_EQ(takePostedCommand(), IDC_SEARCH);
    EXPECT_EQ(quickSearchText(), "Suppe");

    // The field still contains "Suppe", so the empty text expected below shows that the focus
    // decides, and that the text taken before is not kept.
    SetFocus(GetDlgItem(shell->windows.viewPane, IDC_RECIPE_TEXT));
    SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDC_SEARCH, 0);
    EXPECT_EQ(takePostedCommand(), IDC_SEARCH);
    EXPECT_EQ(quickSearchText(), "");
}

TEST_F(MessageLoop, ChoosingAnotherCookbookPostsTheSelectionOnce) {
    const HWND list = shell->windows.cookbookCombo;
    auto choose = [&](int item) {
        // CB_SETCURSEL sends no CBN_SELCHANGE, so the notification a user's choice would cause is
        // sent by hand.
        SendMessageA(list, CB_SETCURSEL, item, 0);
        SendMessageA(shell->windows.toolbar, WM_COMMAND,
                     MAKEWPARAM(IDC_COOKBOOK_LIST, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    };
    choose(3);
    EXPECT_EQ(shell->db.currentCookbook, 3);
    EXPECT_EQ(takePostedCommand(), IDC_COOKBOOK_SELECTED);
    // Cookbook 3 is already the current one, so the same notification must post nothing this time.
    choose(3);
    EXPECT_EQ(takePostedCommand(), 0);
}

}  // namespace
}  // namespace topfland::gui
