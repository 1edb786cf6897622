/*
 * Starts the program in a test folder and checks its windows, its data files and its settings
 * file. A test lays down the files it needs, then calls start() and questions the running program
 * through the handles in shell->windows. Where the settings on disk matter, it calls close()
 * before reading them. Files written after start() would come too late for the start under test.
 */
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resource.h"
#include "support/dialog_driver.h"
#include "support/shell_fixture.h"
#include "support/window_shot.h"

namespace topfland::gui {
namespace {

using Bytes = std::vector<unsigned char>;

// CB_GETLBTEXT takes no buffer size, so an entry must fit in 64 bytes with its ending zero. For an
// item that does not exist the text stays empty.
std::string itemText(HWND list, int item) {
    char text[64] = {};
    SendMessageA(list, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(text));
    return text;
}

// Screen coordinates; right and bottom lie one past the last pixel, so right minus left is the
// width.
RECT windowRectangle(HWND window) {
    RECT area{};
    GetWindowRect(window, &area);
    return area;
}

class StartUp : public ShellTest {};

TEST_F(StartUp, FirstStartInAnEmptyFolderCreatesTheDatabase) {
    ASSERT_TRUE(start());
    EXPECT_EQ(readFileBytes(folder.file("TOPFLAND.IDX")), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(readFileBytes(folder.file("TOPFLAND.DAT")), Bytes{});
    EXPECT_EQ(readFileBytes(folder.file("RUBRIK.DAT")), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(readFileBytes(folder.file("STICHW.DAT")), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
    // Low byte first this is 100, the number of entries the combo box must show below. No names
    // follow it, yet entry 0 has a label.
    EXPECT_EQ(readFileBytes(folder.file("BUCH.DAT")), (Bytes{100, 0}));

    const HWND list = shell->windows.cookbookCombo;
    ASSERT_EQ(SendMessageA(list, CB_GETCOUNT, 0, 0), 100);
    EXPECT_EQ(itemText(list, 0), "Neu importierte Rezepte");
    EXPECT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), 0);

    const HWND main = shell->windows.mainWindow;
    EXPECT_TRUE(IsWindowVisible(main));
    char caption[64] = {};
    GetWindowTextA(main, caption, sizeof caption);
    EXPECT_STREQ(caption, "Topfland, V3.62");
    const RECT area = windowRectangle(main);
    EXPECT_GE(area.right - area.left, 610);
    EXPECT_GE(area.bottom - area.top, 470);
    // The whole toolbar shows, its last buttons (tree and help) too; a width the user
    // chose stays (StoredWindowPlaceIsRestored...).
    RECT help{};
    SendMessageA(shell->windows.toolbar, TB_GETITEMRECT, 52, reinterpret_cast<LPARAM>(&help));
    EXPECT_EQ(SendMessageA(shell->windows.toolbar, TB_COMMANDTOINDEX, IDM_HELP, 0), 52);
    RECT client{};
    GetClientRect(main, &client);
    // A failed TB_GETITEMRECT would leave the rectangle at zero, which the upper bound alone would
    // let pass.
    EXPECT_GT(help.right, 0);
    EXPECT_LE(help.right, client.right);
}

TEST_F(StartUp, ToolbarHasItsSlotsAndChildren) {
    ASSERT_TRUE(start());
    const HWND toolbar = shell->windows.toolbar;
    EXPECT_EQ(GetDlgCtrlID(toolbar), IDC_TOOLBAR);
    EXPECT_EQ(SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0), 53);
    // Slots count from 0, so 52 is the last of 53. Slots expected to carry command 0 have no
    // command of their own; slot 12 is the first of those under the quick-search field.
    struct Case {
        int slot;
        int command;
    } cases[] = {{0, IDM_NEW_RECIPE}, {3, 0},  {8, IDM_COPY_REZKONV}, {12, 0},
                 {27, IDC_SEARCH},    {50, 0}, {51, IDM_TREE},        {52, IDM_HELP}};
    for (const Case& c : cases) {
        TBBUTTON button{};
        SendMessageA(toolbar, TB_GETBUTTON, c.slot, reinterpret_cast<LPARAM>(&button));
        EXPECT_EQ(button.idCommand, c.command) << "slot " << c.slot;
    }
    EXPECT_EQ(GetParent(shell->windows.quickSearchEdit), toolbar);
    EXPECT_EQ(GetDlgCtrlID(shell->windows.quickSearchEdit), IDC_QUICK_SEARCH);
    EXPECT_EQ(GetDlgCtrlID(shell->windows.cookbookCombo), IDC_COOKBOOK_LIST);

    // The quick-search field fills the slots 12 to 26.
    RECT first{}, last{};
    SendMessageA(toolbar, TB_GETITEMRECT, 12, reinterpret_cast<LPARAM>(&first));
    SendMessageA(toolbar, TB_GETITEMRECT, 26, reinterpret_cast<LPARAM>(&last));
    RECT edit = windowRectangle(shell->windows.quickSearchEdit);
    // TB_GETITEMRECT answers in the toolbar's client coordinates, GetWindowRect in screen
    // coordinates. The edit's rectangle is converted as two points, its corners, before the edges
    // are compared.
    MapWindowPoints(nullptr, toolbar, reinterpret_cast<POINT*>(&edit), 2);
    EXPECT_EQ(edit.left, first.left);
    EXPECT_EQ(edit.right, last.right);
}

TEST_F(StartUp, StoredWindowPlaceIsRestoredAndAFarLeftEdgeComesBack) {
    writeSettings("[WINDOWS]\r\nMAINX=1500\r\nMAINY=40\r\nMAINDX=700\r\nMAINDY=520\r\n");
    ASSERT_TRUE(start());
    const RECT area = windowRectangle(shell->windows.mainWindow);
    // The stored 1500 must come back as 0, not as the nearest place that fits; top, width and
    // height stay as stored.
    EXPECT_EQ(area.left, 0);
    EXPECT_EQ(area.top, 40);
    EXPECT_EQ(area.right - area.left, 700);
    EXPECT_EQ(area.bottom - area.top, 520);
}

TEST_F(StartUp, StoredCookbookNamesAndSelectionAreShown) {
    // Image of the names file: a two-byte count, low byte first, then zero-filled fields of 32
    // bytes. Name i starts at 2 + i * 32, so entry 5 lies at 162. There is room for 102 fields
    // although the count says 100.
    std::string names(2 + 102 * 32, '\0');
    names[0] = 100;
    names.replace(2 + 0 * 32, 3, "Alt");
    names.replace(2 + 5 * 32, 6, "Kuchen");
    writeFileBytes(folder.file("BUCH.DAT"), names);
    writeSettings("[DATA]\r\nBUCH=5\r\n");
    ASSERT_TRUE(start());
    const HWND list = shell->windows.cookbookCombo;
    // The stored "Alt" must not replace the fixed label of entry 0.
    EXPECT_EQ(itemText(list, 0), "Neu importierte Rezepte");
    // An entry without a name is labelled with its index plus one, so index 4 shows "Buch 5". The
    // BUCH setting is the index itself: 5 selects "Kuchen", not "Buch 5".
    EXPECT_EQ(itemText(list, 4), "Buch 5");
    EXPECT_EQ(itemText(list, 5), "Kuchen");
    EXPECT_EQ(SendMessageA(list, CB_GETCURSEL, 0, 0), 5);
    EXPECT_EQ(shell->db.currentCookbook, 5);
}

TEST_F(StartUp, AboutBoxComesUpOverTheMainWindowAndClosesWithEnterOrEsc) {
    storeRecipes({{"Zwiebelkuchen"}});
    writeSettings("[WINDOWS]\r\nMAINX=60\r\nMAINY=30\r\nMAINDX=800\r\nMAINDY=600\r\n");
    for (const WPARAM key : {VK_RETURN, VK_ESCAPE}) {
        SCOPED_TRACE(key == VK_RETURN ? "Enter" : "Esc");
        ASSERT_TRUE(start());
        const HWND box = shell->windows.aboutBox;
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(IsWindowVisible(box));
        // Owned by the main window, which therefore never covers it.
        EXPECT_EQ(GetWindow(box, GW_OWNER), shell->windows.mainWindow);
        EXPECT_EQ(GetActiveWindow(), box);
        EXPECT_EQ(GetFocus(), GetDlgItem(box, IDOK));
        const RECT main = windowRectangle(shell->windows.mainWindow);
        const RECT about = windowRectangle(box);
        // Compares the centres: a main window at 60, 30 with 800 by 600 pixels has its centre at
        // 460, 330. One pixel of tolerance covers the halves lost in integer division.
        EXPECT_NEAR((about.left + about.right) / 2, (main.left + main.right) / 2, 1);
        EXPECT_NEAR((about.top + about.bottom) / 2, (main.top + main.bottom) / 2, 1);
        if (key == VK_RETURN)
            saveWindowShot(shell->windows.mainWindow, "about-box-at-start");

        // Posted, not sent, so that the key passes through the message loop, where dialog keys are
        // handled; a sent message would go straight to the button. Both messages are queued before
        // pump(), while the focus is still on that button.
        PostMessageA(GetFocus(), WM_KEYDOWN, key, 0);
        PostMessageA(GetFocus(), WM_KEYUP, key, 0);
        pump();
        EXPECT_EQ(shell->windows.aboutBox, nullptr);
        EXPECT_FALSE(IsWindow(box));
        // Then the keyboard is in the quick search: typing goes there.
        EXPECT_EQ(GetFocus(), shell->windows.quickSearchEdit);
        PostMessageA(GetFocus(), WM_CHAR, 'Z', 0);
        pump();
        EXPECT_EQ(windowText(shell->windows.quickSearchEdit), "Z");
        // The loop starts the program once for each key, so this run must end before the next
        // start().
        close();
    }
}

TEST_F(StartUp, ClosingWritesTheSettingsBesideTheDatabase) {
    writeSettings("[PRINT]\r\nA5=1\r\n[DATA]\r\nBUCH=7\r\n");
    ASSERT_TRUE(start());
    const HMENU menu = GetMenu(shell->windows.mainWindow);
    EXPECT_TRUE(GetMenuState(menu, IDM_PRINT_A5, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_FALSE(GetMenuState(menu, IDM_SHOW_PICTURES, MF_BYCOMMAND) & MF_CHECKED);
    // Toggling from the menu changes mark and setting.
    SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_SHOW_PICTURES, 0);
    EXPECT_TRUE(GetMenuState(menu, IDM_SHOW_PICTURES, MF_BYCOMMAND) & MF_CHECKED);
    // The file is read after this call, since closing is what must write it. PREVIEW was not in
    // the settings laid down above, so its 1 comes from the menu toggle.
    close();
    EXPECT_EQ(shell->windows.mainWindow, nullptr);

    const std::string path = folder.file("TOPFLAND.INI");
    // The default -1 makes a missing key fail the check. The full path is needed because the
    // profile functions look for a bare file name in the Windows directory.
    EXPECT_EQ(GetPrivateProfileIntA("PRINT", "A5", -1, path.c_str()), 1);
    EXPECT_EQ(GetPrivateProfileIntA("BILD", "PREVIEW", -1, path.c_str()), 1);
    EXPECT_EQ(GetPrivateProfileIntA("DATA", "BUCH", -1, path.c_str()), 7);
    EXPECT_GE(GetPrivateProfileIntA("WINDOWS", "MAINDX", -1, path.c_str()), 610);
    char limit[16] = {};
    // Read as text, because the integer call would stop at the point and lose the decimals.
    GetPrivateProfileStringA("IMPORT", "VERGLEICHSFAKTUR", "", limit, sizeof limit, path.c_str());
    EXPECT_STREQ(limit, "1.000");
}

TEST_F(StartUp, AFirstStartWithoutSettingsWritesEveryKeyInOrderOnClosing) {
    ASSERT_TRUE(start());
    close();
    // The profile functions group the keys by section, in the order they were first written.
    const std::vector<std::string> expected = {"WINDOWS/MAINX",
                                               "WINDOWS/MAINY",
                                               "WINDOWS/MAINDX",
                                               "WINDOWS/MAINDY",
                                               "WINDOWS/DLGSIZE=8",
                                               "AGENT/NR=0",
                                               "PRINT/A5=0",
                                               "UMLAUTKONVERTER/AKTIV=1",
                                               "BILD/PREVIEW=0",
                                               "BILD/PFAD=",
                                               "BILD/PRINT=0",
                                               "DATA/PFAD=",
                                               "DATA/BUCH=0",
                                               "SEARCH/FLAGS=1",
                                               "IMPORT/DUPLI=0",
                                               "IMPORT/NOFINGERPRINT=0",
                                               "IMPORT/DBIMPORT=0",
                                               "IMPORT/DBZUBEREITUNG=0",
                                               "IMPORT/NZUTATEN=2",
                                               "IMPORT/VERGLEICHSFAKTUR=1.000",
                                               "SHOW/TREE=0",
                                               "REZKONV/HIDE=0",
                                               "REZKONV/IMPORT=0",
                                               "REZKONV/PATH=C:\\REZKONV\\REZKONV.EXE",
                                               "REZKONV/OPT=/fr /Zww /w-",
                                               "REZKONV/OPT2=/fm /Zww /w-"};
    // Read as raw bytes, since the order of the keys in the file is under test.
    const Bytes file = readFileBytes(folder.file("TOPFLAND.INI"));
    std::vector<std::string> keys;
    std::string section, line;
    // Turns the file into "section/key=value" lines: after "[PRINT]", the line "A5=0" becomes
    // "PRINT/A5=0". Carriage returns are dropped, a line feed ends the line, and empty lines
    // between sections add nothing.
    for (unsigned char c : file) {
        if (c != '\n') {
            if (c != '\r')
                line += static_cast<char>(c);
            continue;
        }
        if (!line.empty() && line[0] == '[')
            section = line.substr(1, line.size() - 2);
        else if (!line.empty())
            keys.push_back(section + "/" + line);
        line.clear();
    }
    // Stops here on a difference, because the loop uses the same index for both lists.
    ASSERT_EQ(keys.size(), expected.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const bool positionOnly = i < 4;  // the window's place depends on the screen
        // For the first four keys the value is cut off, so "WINDOWS/MAINX=60" is compared as
        // "WINDOWS/MAINX".
        const std::string written = positionOnly ? keys[i].substr(0, keys[i].find('=')) : keys[i];
        EXPECT_EQ(written, expected[i]) << i;
    }
}

TEST_F(StartUp, ADatabaseThatCannotBeOpenedIsReportedAndEndsTheStart) {
    // An index without its data file: the recipes could not be read.
    writeFileBytes(folder.file("TOPFLAND.IDX"), std::string(4, '\xFF'));
    // Has to exist before start(), because the message box comes up during that call and waits for
    // an answer.
    MessageBoxCatcher boxes;
    EXPECT_FALSE(start());
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find("TOPFLAND.DAT"), std::string::npos) << boxes.texts[0];
    EXPECT_EQ(boxes.captions[0], "Topfland, V3.62");
}

}  // namespace
}  // namespace topfland::gui
