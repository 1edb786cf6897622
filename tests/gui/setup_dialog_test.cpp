/*
 * Opens the settings dialog through the main window's command and checks both directions: what the
 * controls show of the settings, and what OK or Cancel leaves in them. The command does not return
 * while the dialog is open, so each test hands its work to runDialog, which has a timer run it
 * from inside the dialog's message loop. The timer callback finds the running test through a
 * static pointer, does the work once and posts the closing button. Settings are therefore prepared
 * before runDialog and judged after it.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "resource.h"
#include "support/shell_fixture.h"

namespace topfland::gui {
namespace {

// Runs the settings command and, once its dialog is up, lets the test look at it and
// fill it, then presses the given button.
class SetupDialog : public ShellTest {
  protected:
    void SetUp() override { ASSERT_TRUE(start()); }

    // active_, work_ and button_ must be set before the timer starts, as the callback reads them.
    // If the dialog never appears, seen_ stays false and the expectation at the end fails.
    void runDialog(std::function<void(HWND)> work, int button) {
        active_ = this;
        work_ = std::move(work);
        button_ = button;
        seen_ = false;
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, onTimer);
        SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_SETTINGS, 0);
        KillTimer(nullptr, timer);
        active_ = nullptr;
        EXPECT_TRUE(seen_);
    }
    static std::string text(HWND dialog, int control) {
        char buffer[300] = {};
        GetDlgItemTextA(dialog, control, buffer, sizeof buffer);
        return buffer;
    }

  private:
    // A timer callback carries no pointer of its own, so the test is reached through active_.
    // Ticks before the dialog is up return without effect, and the next one tries again.
    static void CALLBACK onTimer(HWND, UINT, UINT_PTR, DWORD) {
        SetupDialog* self = active_;
        if (!self || self->seen_)
            return;
        // The active window counts as the settings dialog only if it holds the font size control.
        const HWND dialog =
            GetDlgItem(GetActiveWindow(), IDC_SETUP_FONT_SIZE) ? GetActiveWindow() : nullptr;
        if (!dialog)
            return;
        // Set before the work runs, so that a tick arriving during it cannot start it a second
        // time.
        self->seen_ = true;
        self->work_(dialog);
        // Posted, so the dialog closes only after this callback has returned.
        PostMessageA(dialog, WM_COMMAND, self->button_, 0);
    }
    static SetupDialog* active_;
    std::function<void(HWND)> work_;
    int button_ = IDOK;
    bool seen_ = false;
};
SetupDialog* SetupDialog::active_ = nullptr;

TEST_F(SetupDialog, OpensWithTheSettingsAndTheHiddenSwitch) {
    // Bit 8 is the white background and bit 1 the expert search, so these two boxes must be
    // checked. Bit 4, the cancel box, is clear.
    shell->settings.searchFlags = 8 | 1;
    shell->settings.duplicateLimit = 1.5f;
    shell->settings.agentNumber = 2;
    runDialog(
        [](HWND dialog) {
            EXPECT_EQ(text(dialog, IDC_SETUP_FONT_SIZE), "8");
            // The limit is shown with a decimal comma.
            EXPECT_EQ(text(dialog, IDC_SETUP_MATCH_LIMIT), "1,5");
            EXPECT_EQ(text(dialog, IDC_SETUP_MIN_ROWS), "2");
            EXPECT_EQ(text(dialog, IDC_SETUP_REZKONV_PATH), "C:\\REZKONV\\REZKONV.EXE");
            EXPECT_EQ(text(dialog, IDC_SETUP_REZKONV_EXPORT_OPTIONS), "/fr /Zww /w-");
            EXPECT_EQ(text(dialog, IDC_SETUP_REZKONV_IMPORT_OPTIONS), "/fm /Zww /w-");
            EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_SETUP_WHITE_BACKGROUND), BST_CHECKED);
            EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_SETUP_EXPERT_SEARCH), BST_CHECKED);
            EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_SETUP_CANCEL_PICTURE), BST_UNCHECKED);
            const HWND agents = GetDlgItem(dialog, IDC_SETUP_AGENT);
            EXPECT_EQ(SendMessageA(agents, CB_GETCOUNT, 0, 0), 5);
            // Entry 0 is "Kein Agent", so the agent number is the list index as it stands.
            EXPECT_EQ(SendMessageA(agents, CB_GETCURSEL, 0, 0), 2);
            char first[64] = {};
            SendMessageA(agents, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(first));
            EXPECT_STREQ(first, "Kein Agent");
            const HWND hidden = GetDlgItem(dialog, IDC_SETUP_COMPARE_ON_IMPORT);
            EXPECT_FALSE(IsWindowVisible(hidden));
            EXPECT_FALSE(IsWindowEnabled(hidden));
            // Shown as "Hintergrund Rezeptanzeige "weiß"", with Alt+H as its key.
            EXPECT_EQ(text(dialog, IDC_SETUP_WHITE_BACKGROUND),
                      "&Hintergrund Rezeptanzeige \"weiß\"");
        },
        IDCANCEL);
}

TEST_F(SetupDialog, OkTakesTheFieldsAndLimitsTheNumbers) {
    runDialog(
        [](HWND dialog) {
            SetDlgItemTextA(dialog, IDC_SETUP_FONT_SIZE, "20");
            SetDlgItemTextA(dialog, IDC_SETUP_MATCH_LIMIT, "15.5");
            SetDlgItemTextA(dialog, IDC_SETUP_MIN_ROWS, "5");
            SetDlgItemTextA(dialog, IDC_SETUP_PICTURE_FOLDER, "D:\\Bilder");
            SetDlgItemTextA(dialog, IDC_SETUP_REZKONV_PATH, "E:\\RK.EXE");
            CheckDlgButton(dialog, IDC_SETUP_WHITE_BACKGROUND, BST_CHECKED);
            CheckDlgButton(dialog, IDC_SETUP_EXPERT_SEARCH, BST_UNCHECKED);
            CheckDlgButton(dialog, IDC_SETUP_CANCEL_PICTURE, BST_CHECKED);
            CheckDlgButton(dialog, IDC_SETUP_TREE_AT_START, BST_CHECKED);
            CheckDlgButton(dialog, IDC_SETUP_REZKONV_HIDDEN, BST_CHECKED);
        },
        IDOK);
    const Settings& settings = shell->settings;
    // Values above the range are cut to its end: 20 becomes 12, and 15.5 becomes 10. The 5 rows
    // are taken as typed.
    EXPECT_EQ(settings.dialogFontSize, 12);
    EXPECT_EQ(settings.duplicateLimit, 10.0f);
    EXPECT_EQ(settings.minRowsForCompare, 5);
    EXPECT_EQ(settings.pictureFolder, "D:\\Bilder");
    EXPECT_EQ(settings.rezkonvPath, "E:\\RK.EXE");
    // White background (8) and cancel box (4) are on; the expert search bit, 1, is gone.
    EXPECT_EQ(settings.searchFlags, 8 | 4);
    EXPECT_EQ(settings.showTreeAtStart, 1);
    EXPECT_EQ(settings.rezkonvHidden, 1);
    EXPECT_EQ(settings.agentNumber, 0);

    // The next opening shows the limited threshold.
    runDialog([](HWND dialog) { EXPECT_EQ(text(dialog, IDC_SETUP_MATCH_LIMIT), "10"); }, IDCANCEL);
}

TEST_F(SetupDialog, CancelChangesNothing) {
    runDialog(
        [](HWND dialog) {
            SetDlgItemTextA(dialog, IDC_SETUP_FONT_SIZE, "5");
            SetDlgItemTextA(dialog, IDC_SETUP_MATCH_LIMIT, "-1");
            CheckDlgButton(dialog, IDC_SETUP_WHITE_BACKGROUND, BST_CHECKED);
        },
        IDCANCEL);
    // The values from before the dialog: had the white background been taken over, the flags would
    // be 8 | 1 = 9.
    EXPECT_EQ(shell->settings.dialogFontSize, 8);
    EXPECT_EQ(shell->settings.duplicateLimit, 1.0f);
    EXPECT_EQ(shell->settings.searchFlags, 1);
}

}  // namespace
}  // namespace topfland::gui
