// The cookbook tree window: what it lists at first and after opening a cookbook, a large
// cookbook page by page, the marked-only filter, showing a recipe, its place in TOPFLAND.INI,
// opening at start-up, and following every change of the index or the marks while it is open.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/db/title_index.h"
#include "core/exchange/handed_over_text.h"
#include "core/tree/cookbook_tree.h"
#include "resource.h"
#include "support/dialog_driver.h"
#include "support/shell_fixture.h"
#include "support/window_shot.h"

namespace topfland::gui {
namespace {

class CookbookTree : public ShellTest {
  protected:
    HWND openTree() {
        SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_TREE, 0);
        pump();
        return shell->windows.treeDialog;
    }

    HWND treeView() const {
        return FindWindowExA(shell->windows.treeDialog, nullptr, WC_TREEVIEWA, nullptr);
    }

    HTREEITEM cookbookItem(int cookbook) const {
        HTREEITEM item = TreeView_GetRoot(treeView());
        for (int i = 0; i < cookbook && item; ++i)
            item = TreeView_GetNextSibling(treeView(), item);
        return item;
    }

    std::string itemText(HTREEITEM item) const {
        char text[80] = {};
        TVITEMA request{};
        request.mask = TVIF_TEXT;
        request.hItem = item;
        request.pszText = text;
        request.cchTextMax = sizeof text;
        SendMessageA(treeView(), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&request));
        return text;
    }

    // The texts of a cookbook's children, in order.
    std::vector<std::string> recipesOf(int cookbook) const {
        std::vector<std::string> texts;
        for (HTREEITEM item = TreeView_GetChild(treeView(), cookbookItem(cookbook)); item;
             item = TreeView_GetNextSibling(treeView(), item))
            texts.push_back(itemText(item));
        return texts;
    }

    HTREEITEM lastChildOf(int cookbook) const {
        HTREEITEM last = TreeView_GetChild(treeView(), cookbookItem(cookbook));
        while (HTREEITEM next = TreeView_GetNextSibling(treeView(), last))
            last = next;
        return last;
    }

    int rootCount() const {
        int count = 0;
        for (HTREEITEM item = TreeView_GetRoot(treeView()); item;
             item = TreeView_GetNextSibling(treeView(), item))
            ++count;
        return count;
    }

    void expand(int cookbook) {
        TreeView_Expand(treeView(), cookbookItem(cookbook), TVE_EXPAND);
        pump();
    }

    // The index positions a cookbook's children stand for, in order.
    std::vector<std::int32_t> positionsOf(int cookbook) const {
        std::vector<std::int32_t> positions;
        for (HTREEITEM item = TreeView_GetChild(treeView(), cookbookItem(cookbook)); item;
             item = TreeView_GetNextSibling(treeView(), item)) {
            TVITEMA request{};
            request.mask = TVIF_PARAM;
            request.hItem = item;
            SendMessageA(treeView(), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&request));
            positions.push_back(static_cast<std::int32_t>(request.lParam));
        }
        return positions;
    }

    // A tree that follows the index lists under every cookbook the first of its recipes, or
    // all of them once opened, by their positions now; a stale one names positions that
    // hold recipes of other cookbooks by now, or none at all.
    void expectListsTheIndexAsItIs() const {
        ASSERT_NE(treeView(), nullptr);
        CookbookTreeListing listing;
        const bool onlyMarked = shell->onlyMarkedInTree;
        std::vector<std::vector<std::int32_t>> firstOnly(kTreeCookbooks);
        for (const std::int32_t position :
             firstRecipeOfEachCookbook(shell->db, onlyMarked, listing))
            firstOnly[shell->db.indexBlock[static_cast<std::size_t>(position)].cookbook] = {
                position};
        for (int cookbook = 0; cookbook < kTreeCookbooks; ++cookbook) {
            std::vector<std::int32_t> all = firstOnly[static_cast<std::size_t>(cookbook)];
            for (const std::int32_t position :
                 openingPageOf(shell->db, cookbook, onlyMarked, listing, kTreePageSize).positions)
                all.push_back(position);
            const auto listed = positionsOf(cookbook);
            EXPECT_TRUE(listed == firstOnly[static_cast<std::size_t>(cookbook)] || listed == all)
                << "cookbook " << cookbook << " lists " << ::testing::PrintToString(listed)
                << ", the index has " << ::testing::PrintToString(all);
        }
    }

    // Selects the child of a cookbook with the text, as a click on it would; false when the
    // cookbook lists no such child.
    bool selectRecipe(int cookbook, const std::string& text) {
        for (HTREEITEM item = TreeView_GetChild(treeView(), cookbookItem(cookbook)); item;
             item = TreeView_GetNextSibling(treeView(), item)) {
            if (itemText(item) == text) {
                TreeView_SelectItem(treeView(), item);
                pump();
                return true;
            }
        }
        return false;
    }

    std::string shownTitle() const {
        char title[80] = {};
        GetDlgItemTextA(shell->windows.viewPane, IDC_TITLE, title, sizeof title);
        return title;
    }

    // Pressed as the user presses it (with Ctrl held for a letter), at the window with the
    // focus, and what it sets off handled.
    void press(WPARAM key, bool control = false) {
        pressKey(GetFocus(), key, control);
        pump();
    }

    using Texts = std::vector<std::string>;

    // After a change: the tree lists the index as it is, cookbook 0 opened lists these
    // titles, and a click on one of them shows that recipe.
    void expectFollowsTheIndex(const Texts& cookbookZero, const std::string& clicked) {
        expectListsTheIndexAsItIs();
        expand(0);
        EXPECT_EQ(recipesOf(0), cookbookZero);
        ASSERT_TRUE(selectRecipe(0, clicked));
        EXPECT_EQ(shownTitle(), clicked);
    }
};

TEST_F(CookbookTree, ListsOneRecipePerCookbookUntilItIsOpenedThenAllOnce) {
    storeRecipes({{"Apfelkuchen", 3},
                  {"Birnen", 0},
                  {"Cremespeise", 3},
                  {"Zwetschgen", 3},
                  {"Überraschung", 5},
                  {"KÄSEKUCHEN mit Äpfeln", 7}});
    ASSERT_TRUE(start());
    ASSERT_NE(openTree(), nullptr);
    ASSERT_NE(treeView(), nullptr);
    EXPECT_TRUE(IsWindowVisible(treeView()));
    EXPECT_EQ(rootCount(), 100);
    EXPECT_EQ(recipesOf(0), Texts{"Birnen"});
    EXPECT_EQ(recipesOf(3), Texts{"Apfelkuchen"});
    // Titles as stored, not as the index key spells them; the last position is listed too.
    EXPECT_EQ(recipesOf(5), Texts{"Überraschung"});
    EXPECT_EQ(recipesOf(7), Texts{"KÄSEKUCHEN mit Äpfeln"});
    EXPECT_EQ(TreeView_GetChild(treeView(), cookbookItem(1)), nullptr);

    expand(3);
    EXPECT_EQ(recipesOf(3), (Texts{"Apfelkuchen", "Cremespeise", "Zwetschgen"}));
    TreeView_SelectItem(treeView(), TreeView_GetChild(treeView(), cookbookItem(3)));
    pump();
    saveWindowShot(shell->windows.treeDialog, "tree");
    TreeView_Expand(treeView(), cookbookItem(3), TVE_COLLAPSE);
    expand(3);
    EXPECT_EQ(recipesOf(3).size(), 3u);
}

std::string menuItemText(HMENU menu, UINT command) {
    char text[80] = {};
    GetMenuStringA(menu, command, text, sizeof text, MF_BYCOMMAND);
    return text;
}

// Ctrl+B (in the menu too) opens the tree with the keyboard in it, on the cookbook chosen in
// the toolbar; the arrow keys walk it, Esc closes it and gives the keyboard back to the
// quick search, Ctrl+B opens and closes it again.
TEST_F(CookbookTree, CtrlBOpensItWithTheKeyboardAndEscClosesIt) {
    storeRecipes({{"Apfelkuchen", 0}, {"Birnen", 3}, {"Cremespeise", 3}});
    writeSettings("[DATA]\r\nBUCH=3\r\n");
    ASSERT_TRUE(start());
    EXPECT_EQ(menuItemText(GetMenu(shell->windows.mainWindow), IDM_TREE),
              "Re&zeptbaum ein/aus\t<Strg>B");
    // The greeting closed, the keyboard where the start leaves it.
    if (shell->windows.aboutBox)
        SendMessageA(shell->windows.aboutBox, WM_COMMAND, IDOK, 0);
    pump();
    SetFocus(shell->windows.quickSearchEdit);

    press('B', true);
    ASSERT_NE(shell->windows.treeDialog, nullptr);
    EXPECT_EQ(GetFocus(), treeView());
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(shell->windows.treeDialog, IDC_TREE_ONLY_MARKED)));
    EXPECT_EQ(TreeView_GetSelection(treeView()), cookbookItem(3));
    press(VK_RIGHT);  // opens the cookbook
    press(VK_DOWN);
    EXPECT_EQ(shownTitle(), "Birnen");

    press(VK_ESCAPE);
    EXPECT_EQ(shell->windows.treeDialog, nullptr);
    EXPECT_EQ(GetFocus(), shell->windows.quickSearchEdit);

    press('B', true);
    ASSERT_NE(shell->windows.treeDialog, nullptr);
    press('B', true);
    EXPECT_EQ(shell->windows.treeDialog, nullptr);
    EXPECT_EQ(GetFocus(), shell->windows.quickSearchEdit);
}

TEST_F(CookbookTree, SelectingARecipeShowsItAndMakesItsCookbookCurrent) {
    storeRecipes({{"Apfelkuchen", 3}, {"Birnen", 0}});
    ASSERT_TRUE(start());
    openTree();
    TreeView_SelectItem(treeView(), cookbookItem(0));
    pump();
    EXPECT_EQ(shell->db.currentCookbook, 0);

    TreeView_SelectItem(treeView(), TreeView_GetChild(treeView(), cookbookItem(3)));
    pump();
    char title[80] = {};
    GetDlgItemTextA(shell->windows.viewPane, IDC_TITLE, title, sizeof title);
    EXPECT_STREQ(title, "Apfelkuchen");
    EXPECT_EQ(shell->db.currentCookbook, 3);
    EXPECT_EQ(shell->db.currentPos, 0);
}

TEST_F(CookbookTree, OnlyMarkedRecipesWithTheFilterAndAllAgainWithout) {
    storeRecipes({{"Apfelkuchen", 3}, {"Birnen", 0}, {"Cremespeise", 3}});
    ASSERT_TRUE(start());
    shell->db.indexBlock[0].flags &= static_cast<std::uint16_t>(~marked);
    shell->db.indexBlock[1].flags &= static_cast<std::uint16_t>(~marked);
    openTree();
    const HWND window = shell->windows.treeDialog;
    SendMessageA(window, WM_COMMAND, IDC_TREE_ONLY_MARKED, 0);
    pump();
    EXPECT_TRUE(IsDlgButtonChecked(window, IDC_TREE_ONLY_MARKED) == BST_CHECKED);
    EXPECT_EQ(recipesOf(0), Texts{});
    EXPECT_EQ(recipesOf(3), Texts{"Cremespeise"});
    SendMessageA(window, WM_COMMAND, IDC_TREE_ONLY_MARKED, 0);
    pump();
    EXPECT_TRUE(IsDlgButtonChecked(window, IDC_TREE_ONLY_MARKED) == BST_UNCHECKED);
    EXPECT_EQ(recipesOf(0), Texts{"Birnen"});
    expand(3);
    EXPECT_EQ(recipesOf(3), (Texts{"Apfelkuchen", "Cremespeise"}));
}

TEST_F(CookbookTree, KeepsItsRectangleAndOpensAtStartWhenAsked) {
    writeSettings(
        "[WINDOWS]\r\nTREEX=40\r\nTREEY=50\r\nTREEDX=320\r\nTREEDY=480\r\n"
        "[SHOW]\r\nTREE=1\r\n");
    storeRecipes({{"Apfelkuchen"}});
    ASSERT_TRUE(start());
    const HWND window = shell->windows.treeDialog;
    ASSERT_NE(window, nullptr);
    RECT area;
    GetWindowRect(window, &area);
    EXPECT_EQ(area.left, 40);
    EXPECT_EQ(area.top, 50);
    EXPECT_EQ(area.right - area.left, 320);
    EXPECT_EQ(area.bottom - area.top, 480);

    MoveWindow(window, 60, 70, 330, 490, TRUE);
    SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_TREE, 0);
    pump();
    EXPECT_EQ(shell->windows.treeDialog, nullptr);
    const HWND again = openTree();
    GetWindowRect(again, &area);
    EXPECT_EQ(area.left, 60);
    EXPECT_EQ(area.top, 70);
    EXPECT_EQ(area.right - area.left, 330);
    EXPECT_EQ(area.bottom - area.top, 490);
}

TEST_F(CookbookTree, ChoosingACookbookBuildsAnOpenTreeAgain) {
    storeRecipes({{"Apfelkuchen", 3}, {"Birnen", 0}, {"Cremespeise", 3}});
    ASSERT_TRUE(start());
    openTree();
    expand(3);
    ASSERT_EQ(recipesOf(3).size(), 2u);
    SendMessageA(shell->windows.cookbookCombo, CB_SETCURSEL, 3, 0);
    SendMessageA(shell->windows.toolbar, WM_COMMAND,
                 MAKEWPARAM(GetDlgCtrlID(shell->windows.cookbookCombo), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(shell->windows.cookbookCombo));
    pump();
    // A fresh build lists the first recipe of each cookbook only.
    ASSERT_NE(shell->windows.treeDialog, nullptr);
    EXPECT_EQ(recipesOf(3), Texts{"Apfelkuchen"});
}

// A cookbook of more recipes than a page: opening it lists its first page and "weitere …";
// choosing that lists the rest in its place and shows the first recipe of the new page, and a
// recipe of the later page shows itself.
TEST_F(CookbookTree, ALargeCookbookIsListedPageByPage) {
    constexpr int kRecipes = static_cast<int>(kTreePageSize) + 3;
    std::vector<std::string> titles;
    for (int i = 0; i < kRecipes; ++i) {
        char title[16];
        std::snprintf(title, sizeof title, "Rezept %04d", i);
        titles.emplace_back(title);
    }
    std::vector<RecipeSeed> seeds;
    for (const std::string& title : titles)
        seeds.push_back({title.c_str(), 1});
    seeds.push_back({"Zwetschgen", 2});
    storeRecipes(seeds);
    ASSERT_TRUE(start());
    openTree();
    EXPECT_EQ(recipesOf(1), Texts{"Rezept 0000"});

    expand(1);
    Texts firstPage(titles.begin(), titles.begin() + kTreePageSize + 1);
    firstPage.push_back("weitere …");
    ASSERT_EQ(recipesOf(1), firstPage);
    TreeView_EnsureVisible(treeView(), lastChildOf(1));
    saveWindowShot(shell->windows.treeDialog, "tree-pages");
    ASSERT_TRUE(selectRecipe(1, "Rezept 0500"));
    EXPECT_EQ(shownTitle(), "Rezept 0500");

    ASSERT_TRUE(selectRecipe(1, "weitere …"));
    EXPECT_EQ(recipesOf(1), titles);
    EXPECT_EQ(itemText(TreeView_GetSelection(treeView())), "Rezept 1001");
    EXPECT_EQ(shownTitle(), "Rezept 1001");
    ASSERT_TRUE(selectRecipe(1, "Rezept 1002"));
    EXPECT_EQ(shownTitle(), "Rezept 1002");
    EXPECT_EQ(shell->db.currentCookbook, 1);
    // Closed and opened again, the cookbook keeps what it lists.
    TreeView_Expand(treeView(), cookbookItem(1), TVE_COLLAPSE);
    expand(1);
    EXPECT_EQ(recipesOf(1).size(), titles.size());
    EXPECT_EQ(recipesOf(2), Texts{"Zwetschgen"});
}

// Run by hand (tools/tree-bench.sh): an index of TOPFLAND_TREE_RECIPES entries in memory
// (100,000 unless given), all in cookbook 1. Prints the times of building the tree, opening
// the cookbook, the "weitere …" step and closing the tree; it judges none of them.
TEST_F(CookbookTree, DISABLED_Benchmark) {
    const char* value = std::getenv("TOPFLAND_TREE_RECIPES");
    const int entries = value ? std::atoi(value) : 100000;
    ASSERT_GT(entries, 0);
    ASSERT_TRUE(start());
    Database& db = shell->db;
    db.indexBlock.resize(static_cast<std::size_t>(entries));
    for (int i = 0; i < entries; ++i) {
        IndexEntry& entry = db.indexBlock[static_cast<std::size_t>(i)];
        entry = IndexEntry{};
        const std::string key = "Rezept " + std::to_string(10000000 + i);
        key.copy(entry.titleKey, key.size());
        entry.cookbook = 1;
        entry.flags = marked;
    }
    db.lastEntry = entries - 1;

    LARGE_INTEGER frequency, begin, built, expanded, pageAsked, paged, closed;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&begin);
    openTree();
    QueryPerformanceCounter(&built);
    expand(1);
    QueryPerformanceCounter(&expanded);
    EXPECT_EQ(recipesOf(1).size(),
              std::min<std::size_t>(kTreePageSize + 2, static_cast<std::size_t>(entries)));
    const HTREEITEM last = lastChildOf(1);
    QueryPerformanceCounter(&pageAsked);
    if (itemText(last) == "weitere …") {
        TreeView_SelectItem(treeView(), last);
        pump();
    }
    QueryPerformanceCounter(&paged);
    SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_TREE, 0);
    pump();
    QueryPerformanceCounter(&closed);
    EXPECT_EQ(shell->windows.treeDialog, nullptr);
    const auto ms = [&](const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
        return static_cast<double>(to.QuadPart - from.QuadPart) * 1000.0 /
               static_cast<double>(frequency.QuadPart);
    };
    std::printf(
        "cookbook tree, a cookbook of %d recipes: build %.1f ms, opening %.1f ms, "
        "weitere %.1f ms, closing %.1f ms\n",
        entries, ms(begin, built), ms(built, expanded), ms(pageAsked, paged), ms(paged, closed));
    // The index is not on disk: nothing may be written back when the program closes.
    db.lastEntry = -1;
}

TEST_F(CookbookTree, AfterAnImportTheNewRecipeIsListed) {
    storeRecipes({{"Birnen"}, {"Zwetschgen"}});
    ASSERT_TRUE(start());
    openTree();
    expand(0);
    ASSERT_EQ(recipesOf(0), (Texts{"Birnen", "Zwetschgen"}));

    // Text handed over by another program is imported into cookbook 0; it sorts first.
    DialogDriver driver;
    driver.then([](HWND dialog) {
        if (!GetDlgItem(dialog, IDC_SMART_CATCH_TEXT))
            return false;
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        return true;
    });
    const auto block = handOverBlock(
        "MMMMM----- Meal-Master -----\r\n      Title: Apfelkuchen\r\n\r\nBacken.\r\nMMMMM\r\n",
        false);
    COPYDATASTRUCT data{0, static_cast<DWORD>(block.size()),
                        const_cast<unsigned char*>(block.data())};
    SendMessageA(shell->windows.mainWindow, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    pump();
    ASSERT_TRUE(driver.allStepsDone());
    ASSERT_EQ(shell->db.lastEntry, 2);

    expectFollowsTheIndex({"Apfelkuchen", "Birnen", "Zwetschgen"}, "Zwetschgen");
}

TEST_F(CookbookTree, AfterDeletingTheShownRecipeTheOneThatFollowedShowsItself) {
    storeRecipes({{"Apfelkuchen"}, {"Birnen"}, {"Cremespeise"}, {"Dattelbrot"}});
    ASSERT_TRUE(start());
    openTree();
    expand(0);
    ASSERT_TRUE(selectRecipe(0, "Birnen"));
    ASSERT_EQ(shownTitle(), "Birnen");

    {
        MessageBoxCatcher boxes(IDYES);
        SendMessageA(shell->windows.viewPane, WM_COMMAND, IDC_DELETE_RECIPE, 0);
        pump();
    }
    ASSERT_EQ(shell->db.lastEntry, 2);
    expectFollowsTheIndex({"Apfelkuchen", "Cremespeise", "Dattelbrot"}, "Cremespeise");
    EXPECT_EQ(shell->db.currentPos, 1);
}

// The index changed while the tree was not told (as under a dialog of the main window that
// is still open): a click on it builds it again instead of showing what now stands at the
// item's old position.
TEST_F(CookbookTree, AClickOnATreeWhoseIndexChangedBuildsItAgainFirst) {
    storeRecipes({{"Apfelkuchen"}, {"Birnen"}, {"Cremespeise"}});
    ASSERT_TRUE(start());
    openTree();
    expand(0);
    std::int32_t first = 0;
    ASSERT_TRUE(deleteEntry(shell->db, first));
    const std::string before = shownTitle();
    TreeView_SelectItem(
        treeView(),
        TreeView_GetNextSibling(treeView(), TreeView_GetChild(treeView(), cookbookItem(0))));
    pump();
    EXPECT_EQ(shownTitle(), before);
    expectListsTheIndexAsItIs();
    expand(0);
    EXPECT_EQ(recipesOf(0), (Texts{"Birnen", "Cremespeise"}));
}

// Each command of the main window or the view pane that changes the index or the marks
// leaves an open tree listing the index as it is then.
enum class CommandTarget { mainWindow, viewPane };

struct IndexChange {
    const char* what;
    std::function<void(Shell&)> prepare;  // after the start, before the tree opens
    CommandTarget target;
    int command;
    int messageAnswer;
    DialogStep dialog;  // the command's dialog, or none
};

void PrintTo(const IndexChange& change, std::ostream* out) {
    *out << change.what;
}

class CookbookTreeAfterCommand : public CookbookTree,
                                 public ::testing::WithParamInterface<IndexChange> {};

TEST_P(CookbookTreeAfterCommand, ListsTheIndexAsTheCommandLeftIt) {
    const IndexChange& change = GetParam();
    storeRecipes({{"Apfelkuchen", 3},
                  {"Birnen", 0},
                  {"Cremespeise", 3},
                  {"Dattelbrot", 7},
                  {"Eierlikoer", 3}});
    ASSERT_TRUE(start());
    if (change.prepare)
        change.prepare(*shell);
    openTree();
    expand(0);
    expand(3);
    const std::size_t before = indexFingerprint(shell->db);

    // Message boxes are answered by the catcher alone; a driver runs only the dialog.
    std::optional<DialogDriver> driver;
    if (change.dialog)
        driver.emplace().then(change.dialog);
    {
        MessageBoxCatcher boxes(change.messageAnswer);
        SendMessageA(change.target == CommandTarget::mainWindow ? shell->windows.mainWindow
                                                                : shell->windows.viewPane,
                     WM_COMMAND, change.command, 0);
        pump();
    }
    EXPECT_TRUE(!driver || driver->allStepsDone());
    ASSERT_NE(indexFingerprint(shell->db), before) << "the command changed nothing";
    expectListsTheIndexAsItIs();
}

// The recipe editor: the title typed, the recipe stored.
bool storeWithTitle(HWND dialog, const char* title) {
    if (!GetDlgItem(dialog, IDC_EDITOR_ACCEPT))
        return false;
    SetDlgItemTextA(dialog, IDC_TITLE, title);
    PostMessageA(dialog, WM_COMMAND, IDC_EDITOR_ACCEPT, 0);
    return true;
}

void markOnly(Shell& shell, std::int32_t position) {
    Database& db = shell.db;
    for (std::int32_t p = 0; p <= db.lastEntry; ++p)
        db.indexBlock[static_cast<std::size_t>(p)].flags = p == position ? marked : 0;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CookbookTreeAfterCommand,
    ::testing::Values(
        IndexChange{"deleting the marked recipes", [](Shell& shell) { markOnly(shell, 1); },
                    CommandTarget::mainWindow, IDM_DELETE_MARKED, IDYES, nullptr},
        IndexChange{"marking the current cookbook, with only marked recipes listed",
                    [](Shell& shell) {
                        shell.onlyMarkedInTree = true;
                        shell.db.currentCookbook = 3;
                        markOnly(shell, 1);
                    },
                    CommandTarget::mainWindow, IDM_MARK_COOKBOOK, IDOK, nullptr},
        IndexChange{"moving the marked recipes to another cookbook",
                    [](Shell& shell) { markOnly(shell, 0); }, CommandTarget::mainWindow,
                    IDM_MOVE_TO_COOKBOOK, IDOK,
                    [](HWND dialog) {
                        if (!GetDlgItem(dialog, IDC_COOKBOOKS))
                            return false;
                        SendDlgItemMessageA(dialog, IDC_COOKBOOKS, CB_SETCURSEL, 0, 0);
                        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                        return true;
                    }},
        IndexChange{"a new recipe stored from the editor", nullptr, CommandTarget::viewPane,
                    IDC_NEW_RECIPE, IDOK,
                    [](HWND dialog) { return storeWithTitle(dialog, "Aal blau"); }},
        IndexChange{"the shown recipe given a title that moves it", nullptr,
                    CommandTarget::viewPane, IDC_CHANGE_RECIPE, IDOK,
                    [](HWND dialog) { return storeWithTitle(dialog, "Zimtsterne"); }}),
    [](const ::testing::TestParamInfo<IndexChange>& info) {
        // "deleting the marked recipes" becomes DeletingTheMarkedRecipes.
        std::string name;
        bool wordStart = true;
        for (const char c : std::string_view(info.param.what)) {
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                wordStart = true;
                continue;
            }
            name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            wordStart = false;
        }
        return name;
    });

}  // namespace
}  // namespace topfland::gui
