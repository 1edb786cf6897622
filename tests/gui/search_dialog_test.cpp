/*
 * Drives the search dialog of a started shell as a user would and checks its lists, the marks in
 * the index and what is left on disk. A search begins in the quick search field or with the search
 * button of the view pane; its hits become the marked recipes, and double-clicked hits go on the
 * pick list. Most checks compare the dialog with shell->db, with TOPFLAND.IDX or with the INI
 * file. The two files are read after a search or after closing the dialog, because that is when
 * they have been written.
 */
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/db/record_store.h"
#include "core/db/title_index.h"
#include "resource.h"
#include "support/dialog_driver.h"
#include "support/shell_fixture.h"
#include "support/window_shot.h"

namespace topfland::gui {
namespace {

// A missing key gives "(none)", so it can be told from a key with an empty value.
std::string profileValue(const std::string& ini, const char* section, const char* key) {
    char value[128] = {};
    GetPrivateProfileStringA(section, key, "(none)", value, sizeof value, ini.c_str());
    return value;
}

class SearchDialog : public ShellTest {
  protected:
    void SetUp() override {
        // The titles are in alphabetical order and so stand at index positions 0 to 3. The tests
        // rely on these numbers: 2 is Käsekuchen, 3 is Linsensuppe, which lies in cookbook 2.
        // Recipes and settings are written before start() so that the shell finds them.
        storeRecipes({{"Apfelkuchen", 0, "Backen."},
                      {"Brot", 0},
                      {"Käsekuchen", 0, "Kühl stellen."},
                      {"Linsensuppe", 2}});
        writeSettings("[SEARCH]\r\nFLAGS=0\r\n");
        ASSERT_TRUE(start());
    }
    // Does not check that the dialog came up; callers assert dialog() before they use it.
    void startFromQuickSearch(const char* text) {
        const HWND edit = shell->windows.quickSearchEdit;
        SetWindowTextA(edit, text);
        SetFocus(edit);
        pressKey(edit, VK_RETURN);
        pump();
    }
    HWND dialog() const { return shell->windows.searchDialog; }
    std::string itemTextOf(int control) {
        char text[256] = {};
        GetDlgItemTextA(dialog(), control, text, sizeof text);
        return text;
    }
    // Sends what the control itself would send: its number and the notification in wParam, its
    // handle in lParam. SendMessageA returns after the dialog has handled it, and pump() then
    // deals with messages posted meanwhile.
    void command(int control, int notification = 0) {
        SendMessageA(dialog(), WM_COMMAND, MAKEWPARAM(control, notification),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog(), control)));
        pump();
    }
    // A click on a hit: the caret moves there and the item's selection toggles.
    void clickHit(int item) {
        // LB_SETSEL and LB_SETCARETINDEX do not notify the parent, so LBN_SELCHANGE is sent by
        // hand, and last, when selection and caret already have their new state.
        const HWND list = GetDlgItem(dialog(), IDC_HIT_LIST);
        const BOOL selected = SendMessageA(list, LB_GETSEL, item, 0) > 0;
        SendMessageA(list, LB_SETSEL, !selected, item);
        SendMessageA(list, LB_SETCARETINDEX, item, 0);
        command(IDC_HIT_LIST, LBN_SELCHANGE);
    }
    // Moves only the caret and leaves the selection alone, unlike a double-click with the mouse,
    // whose first click also toggles the item.
    void doubleClickHit(int item) {
        SendDlgItemMessageA(dialog(), IDC_HIT_LIST, LB_SETCARETINDEX, item, 0);
        command(IDC_HIT_LIST, LBN_DBLCLK);
    }
    std::vector<std::uint16_t> flagsInFile() {
        // The file has 4 bytes at its head, then records of 76 bytes with the flags at offset 70,
        // low byte first. Record 2 begins at 4 + 2 * 76 = 156, so its flags are bytes 226 and 227.
        // An incomplete record at the end is left out.
        const std::vector<unsigned char> index = readFileBytes(folder.file("TOPFLAND.IDX"));
        std::vector<std::uint16_t> flags;
        for (std::size_t at = 4; at + 76 <= index.size(); at += 76)
            flags.push_back(static_cast<std::uint16_t>(index[at + 70] | index[at + 71] << 8));
        return flags;
    }
    // Aal and Bohnen go in before both hits of "kuchen" while the dialog is open.
    void expectHitsFollowTheirRecipes(const std::function<void()>& change) {
        startFromQuickSearch("kuchen");
        ASSERT_NE(dialog(), nullptr);
        change();
        // Six entries now, 0 to 5: Aal, Apfelkuchen, Bohnen, Brot, Käsekuchen, Linsensuppe. The
        // hits were found at 0 and 2 and have moved to 1 and 4.
        ASSERT_EQ(shell->db.lastEntry, 5);
        clickHit(1);  // Käsekuchen, now at 4; 1 is Apfelkuchen now
        EXPECT_EQ(shownTitle(), "Käsekuchen");
        EXPECT_EQ(keyAt(shell->db.currentPos), "Kaesekuchen");
        // The search had marked Käsekuchen, so the click takes the mark away. Had the dialog kept
        // the old position 2, Bohnen would have been changed instead.
        EXPECT_EQ(shell->db.indexBlock[shell->db.currentPos].flags & marked, 0);
        EXPECT_EQ(shell->db.indexBlock[1].flags & marked, marked) << "Apfelkuchen kept its mark";
        doubleClickHit(0);
        EXPECT_EQ(listBoxItems(dialog(), IDC_PICK_LIST), std::vector<std::string>{"Apfelkuchen"});
        EXPECT_EQ(shell->db.indexBlock[1].flags & listed, listed);
    }
    // Stores through the shell's own database, so the index in memory shifts without being loaded
    // again.
    void storeHere() {
        Database& db = shell->db;
        for (const char* title : {"Aal", "Bohnen"}) {
            RecipeHeader header{};
            setFieldText(header.title, title);
            std::int32_t position = 0;
            // A failed ASSERT leaves only this function, not the test; the check of lastEntry in
            // the caller then ends that too.
            ASSERT_TRUE(storeRecipe(db, {header, db.currentRows.data(), ""}, position, true, 0));
        }
    }
    // Adds the recipes with the fixture's helper and then loads the index anew, which replaces the
    // entries in memory instead of shifting them.
    void storeElsewhere() {
        storeRecipes({{"Aal"}, {"Bohnen"}});
        ASSERT_TRUE(loadIndex(shell->db));
    }
    std::string keyAt(std::int32_t position) {
        return std::string(fieldText(shell->db.indexBlock[position].titleKey));
    }
    std::string shownTitle() {
        char text[128] = {};
        GetDlgItemTextA(shell->windows.viewPane, IDC_TITLE, text, sizeof text);
        return text;
    }
};

TEST_F(SearchDialog, QuickSearchOpensTheDialogRunsAndShowsTheFirstHit) {
    startFromQuickSearch("KUCHEN");
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(itemTextOf(IDC_SEARCH_TEXT), "KUCHEN");
    EXPECT_EQ(listBoxItems(dialog(), IDC_HIT_LIST),
              (std::vector<std::string>{"Apfelkuchen", "Käsekuchen"}));
    // rfind with position 0 tests only the beginning; what follows the bracket is not compared.
    EXPECT_EQ(itemTextOf(IDC_SEARCH_RESULT).rfind("2 Rezepte gefunden (", 0), 0u);
    // The hits are the marked recipes, in the file too; cookbook 2 was not searched.
    EXPECT_EQ(flagsInFile(), (std::vector<std::uint16_t>{1, 0, 1, 0}));
    EXPECT_EQ(shownTitle(), "Apfelkuchen");
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog(), IDC_HIT_LIST));
    // The simple form: the expert fields stay hidden.
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog(), IDC_EXPERT_SEARCH)));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog(), IDC_SEARCH_DATE)));
}

TEST_F(SearchDialog, SelectingInTheHitListMarksAndShows) {
    startFromQuickSearch("kuchen");
    ASSERT_NE(dialog(), nullptr);
    clickHit(1);  // Käsekuchen was selected: the click takes its mark
    EXPECT_EQ(shownTitle(), "Käsekuchen");
    // Käsekuchen is hit 1 but stands at index position 2, as Brot lies between the two hits.
    EXPECT_EQ(shell->db.indexBlock[2].flags & 1, 0);
    clickHit(1);
    EXPECT_EQ(shell->db.indexBlock[2].flags & 1, 1);
    // The two clicks cancel each other out, so the file must hold the same marks as right after
    // the search.
    command(IDCANCEL);
    EXPECT_EQ(flagsInFile(), (std::vector<std::uint16_t>{1, 0, 1, 0}));
}

// The hits keep their recipes when the index changes under the open dialog: a click shows
// and marks the recipe it names, not the one now at its old position.
TEST_F(SearchDialog, HitsNameTheirRecipesAfterThisProgramStoredMore) {
    expectHitsFollowTheirRecipes([this] { storeHere(); });
}

TEST_F(SearchDialog, HitsNameTheirRecipesAfterTheIndexWasReadAgain) {
    expectHitsFollowTheirRecipes([this] { storeElsewhere(); });
}

TEST_F(SearchDialog, ClosingWritesPositionHistoryAndIndexAndFreesTheQuickSearch) {
    startFromQuickSearch("Brot");
    ASSERT_NE(dialog(), nullptr);
    SetDlgItemTextA(dialog(), IDC_SEARCH_TEXT, "Suppe");
    SendDlgItemMessageA(dialog(), IDC_SEARCH_COOKBOOK, CB_SETCURSEL, 0, 0);  // alle Kochbücher
    command(IDC_SEARCH);
    EXPECT_EQ(listBoxItems(dialog(), IDC_HIT_LIST), std::vector<std::string>{"Linsensuppe"});
    // SWP_NOSIZE makes the two zeros for the size count for nothing; only the place changes.
    SetWindowPos(dialog(), nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    command(IDCANCEL);

    EXPECT_EQ(dialog(), nullptr);
    const std::string ini = folder.file("TOPFLAND.INI");
    EXPECT_EQ(profileValue(ini, "WINDOWS", "SEARCHX"), "40");
    EXPECT_EQ(profileValue(ini, "WINDOWS", "SEARCHY"), "30");
    // The history is kept in lower case with the oldest text as HIST1, while the list of the
    // reopened dialog begins with the newest.
    EXPECT_EQ(profileValue(ini, "SEARCH", "HIST1"), "brot");
    EXPECT_EQ(profileValue(ini, "SEARCH", "HIST2"), "suppe");
    EXPECT_EQ(profileValue(ini, "SEARCH", "HIST3"), "(none)");
    // Brot, the hit of the first search, has lost its mark: a run replaces the marks of the one
    // before.
    EXPECT_EQ(flagsInFile(), (std::vector<std::uint16_t>{0, 0, 0, 1}));
    EXPECT_EQ(std::string(fieldText(shell->quickSearchText())), "#QUARKTOP");

    // Opened again: at its place, with the newest text first in the list of 1102.
    SendMessageA(shell->windows.viewPane, WM_COMMAND, IDC_SEARCH, 0);
    pump();
    ASSERT_NE(dialog(), nullptr);
    RECT place;
    GetWindowRect(dialog(), &place);
    EXPECT_EQ(place.left, 40);
    // CB_GETLBTEXT takes no buffer size, so the buffer must be larger than any text in the list.
    char first[64] = {};
    SendDlgItemMessageA(dialog(), IDC_SEARCH_TEXT, CB_GETLBTEXT, 0,
                        reinterpret_cast<LPARAM>(first));
    EXPECT_STREQ(first, "suppe");
    EXPECT_EQ(itemTextOf(IDC_SEARCH_TEXT), "");
}

TEST_F(SearchDialog, PickListSurvivesARestart) {
    startFromQuickSearch("kuchen");
    ASSERT_NE(dialog(), nullptr);
    doubleClickHit(1);
    doubleClickHit(1);  // twice on the list
    EXPECT_EQ(listBoxItems(dialog(), IDC_PICK_LIST),
              (std::vector<std::string>{"Käsekuchen", "Käsekuchen"}));
    command(IDCANCEL);
    // The file keeps one bit for each recipe, not a count. That is why the two entries for
    // Käsekuchen come back as one after the restart.
    EXPECT_EQ(flagsInFile()[2] & 2, 2);

    // The first shell is closed and dropped before start() makes the next one, and no recipes are
    // stored again, so the pick list can come back only from the files.
    close();
    if (shell->windows.aboutBox)
        DestroyWindow(shell->windows.aboutBox);
    pump();
    shell.reset();
    ASSERT_TRUE(start());
    SendMessageA(shell->windows.viewPane, WM_COMMAND, IDC_SEARCH, 0);
    pump();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(listBoxItems(dialog(), IDC_PICK_LIST), std::vector<std::string>{"Käsekuchen"});
    // A double-click takes it off again.
    SendDlgItemMessageA(dialog(), IDC_PICK_LIST, LB_SETCURSEL, 0, 0);
    command(IDC_PICK_LIST, LBN_DBLCLK);
    EXPECT_TRUE(listBoxItems(dialog(), IDC_PICK_LIST).empty());
    command(IDCANCEL);
    EXPECT_EQ(flagsInFile()[2] & 2, 0);
}

TEST_F(SearchDialog, ExpertFormAndNoHitMessage) {
    SendMessageA(shell->windows.viewPane, WM_COMMAND, IDC_SEARCH, 0);
    pump();
    ASSERT_NE(dialog(), nullptr);
    command(IDC_EXPERT_SEARCH);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog(), IDC_EXPERT_SEARCH)));
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog(), IDC_SEARCH_DATE)));
    EXPECT_EQ(itemTextOf(IDC_SEARCH_RATING), "-");
    SetDlgItemTextA(dialog(), IDC_SEARCH_TEXT, "kuchen");
    // No preparation contains "zzz". The title alone would find two recipes, so an empty result
    // shows that both criteria must hold.
    SetDlgItemTextA(dialog(), IDC_SEARCH_PREPARATION, "zzz");
    // The driver has to be in place before the command: a message box runs its own message loop,
    // and the call would not return until the box is answered.
    DialogDriver boxes;
    boxes.onMessageBox([](HWND box) { saveWindowShot(box, "search-no-hit"); });
    command(IDC_SEARCH);
    // It searched the cookbook chosen in the toolbar, and says so.
    EXPECT_EQ(
        boxes.messageTexts,
        std::vector<std::string>{"Kein Rezept gefunden im Kochbuch „Neu importierte Rezepte“!"});
    EXPECT_EQ(itemTextOf(IDC_SEARCH_RESULT).rfind("0 Rezepte gefunden (", 0), 0u);
    // "in allen Feldern suchen" disables the criteria it does not use.
    SendDlgItemMessageA(dialog(), IDC_SEARCH_ALL_FIELDS, BM_SETCHECK, BST_CHECKED, 0);
    // BM_SETCHECK changes the box without notifying the dialog, so the command is sent as well.
    command(IDC_SEARCH_ALL_FIELDS);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog(), IDC_SEARCH_PREPARATION)));
    // "zzz" is still in the disabled field but no longer counts, so both cakes are found again.
    command(IDC_SEARCH);
    EXPECT_EQ(listBoxItems(dialog(), IDC_HIT_LIST),
              (std::vector<std::string>{"Apfelkuchen", "Käsekuchen"}));
}

// A double-click with the mouse: its first click takes the hit's mark, the double-click puts
// it on the pick list, and it stays marked and selected.
TEST_F(SearchDialog, DoubleClickingAHitPicksItAndKeepsItMarked) {
    startFromQuickSearch("kuchen");
    ASSERT_NE(dialog(), nullptr);
    const HWND list = GetDlgItem(dialog(), IDC_HIT_LIST);
    RECT item{};
    // The rectangle is in client coordinates of the list, as mouse messages need them; the point
    // lies 5 pixels from the left edge at half the height of item 1.
    SendMessageA(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
    const LPARAM at = MAKELPARAM(item.left + 5, (item.top + item.bottom) / 2);
    // Windows reports the second press of a double-click as WM_LBUTTONDBLCLK in place of a second
    // WM_LBUTTONDOWN. The list box gets the raw messages and sends its notifications itself, so
    // their real order is tested.
    for (const UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}) {
        SendMessageA(list, message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, at);
        pump();
    }
    EXPECT_EQ(listBoxItems(dialog(), IDC_PICK_LIST), std::vector<std::string>{"Käsekuchen"});
    EXPECT_GT(SendMessageA(list, LB_GETSEL, 1, 0), 0);
    // Both bits must be set at once: picking a hit may not cost it the mark that the first click
    // had taken.
    EXPECT_EQ(shell->db.indexBlock[2].flags & (marked | listed), marked | listed);
    command(IDCANCEL);
    EXPECT_EQ(flagsInFile()[2], marked | listed);
}

// The title is compared alike with another criterion: "kaese" with a word of the
// preparation finds "Käsekuchen", as "kaese" alone does.
TEST_F(SearchDialog, TheTitleFindsTheSameBesideAnotherCriterion) {
    SendMessageA(shell->windows.viewPane, WM_COMMAND, IDC_SEARCH, 0);
    pump();
    ASSERT_NE(dialog(), nullptr);
    command(IDC_EXPERT_SEARCH);
    SetDlgItemTextA(dialog(), IDC_SEARCH_TEXT, "kaese");
    command(IDC_SEARCH);
    EXPECT_EQ(listBoxItems(dialog(), IDC_HIT_LIST), std::vector<std::string>{"Käsekuchen"});
    // The stored text is "Kühl stellen.", so the preparation is compared without regard to case as
    // well.
    SetDlgItemTextA(dialog(), IDC_SEARCH_PREPARATION, "kühl");
    command(IDC_SEARCH);
    EXPECT_EQ(listBoxItems(dialog(), IDC_HIT_LIST), std::vector<std::string>{"Käsekuchen"});
}

// An open cookbook tree that lists marked recipes only follows the marks of a search.
TEST_F(SearchDialog, ARunRebuildsAnOpenTree) {
    SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_TREE, 0);
    pump();
    const HWND tree = shell->windows.treeDialog;
    ASSERT_NE(tree, nullptr);
    SendMessageA(tree, WM_COMMAND, IDC_TREE_ONLY_MARKED, 0);
    pump();
    // Looks the tree view up on each call, so it does not depend on a handle from before the
    // rebuild. It returns the text of the first child under the first root item.
    const auto firstOfCookbookZero = [this] {
        const HWND view = FindWindowExA(shell->windows.treeDialog, nullptr, WC_TREEVIEWA, nullptr);
        char text[80] = {};
        TVITEMA request{};
        request.mask = TVIF_TEXT;
        request.hItem = TreeView_GetChild(view, TreeView_GetRoot(view));
        request.pszText = text;
        request.cchTextMax = sizeof text;
        SendMessageA(view, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&request));
        return std::string(text);
    };
    EXPECT_EQ(firstOfCookbookZero(), "Apfelkuchen");
    // The run marks Brot alone, so a tree that had not been rebuilt would still begin with
    // Apfelkuchen.
    startFromQuickSearch("Brot");
    EXPECT_EQ(firstOfCookbookZero(), "Brot");
}

}  // namespace
}  // namespace topfland::gui
