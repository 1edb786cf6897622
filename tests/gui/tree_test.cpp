// The cookbook tree window: what it lists at first and after opening a cookbook, the
// marked-only filter, showing a recipe, its place in TOPFLAND.INI and opening at start-up.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "resource.h"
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

    using Texts = std::vector<std::string>;
};

TEST_F(CookbookTree, ListsOneRecipePerCookbookUntilItIsOpenedThenAllOnce) {
    storeRecipes({{"Apfelkuchen", 3},
                  {"Birnen", 0},
                  {"Cremespeise", 3},
                  {"Zwetschgen", 3},
                  {"Überraschung", 5}});
    ASSERT_TRUE(start());
    ASSERT_NE(openTree(), nullptr);
    ASSERT_NE(treeView(), nullptr);
    EXPECT_TRUE(IsWindowVisible(treeView()));
    EXPECT_EQ(rootCount(), 100);
    EXPECT_EQ(recipesOf(0), Texts{"Birnen"});
    EXPECT_EQ(recipesOf(3), Texts{"Apfelkuchen"});
    // Umlauts are listed as the index key writes them; the last position is listed too.
    EXPECT_EQ(recipesOf(5), Texts{"ueberraschung"});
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

// 100,000 entries, a fifth of them in cookbook 1: the build lists 100 recipes at most, and
// opening the cookbook takes one pass over the index. The time is logged, not judged.
TEST_F(CookbookTree, OpeningACookbookOfTwentyThousandRecipes) {
    ASSERT_TRUE(start());
    Database& db = shell->db;
    constexpr int kEntries = 100000;
    db.indexBlock.resize(kEntries);
    for (int i = 0; i < kEntries; ++i) {
        IndexEntry& entry = db.indexBlock[static_cast<std::size_t>(i)];
        entry = IndexEntry{};
        const std::string key = "Rezept " + std::to_string(100000 + i);
        key.copy(entry.titleKey, key.size());
        entry.cookbook = static_cast<std::uint16_t>(i % 5 == 0 ? 1 : 2 + i % 90);
        entry.flags = marked;
    }
    db.lastEntry = kEntries - 1;

    LARGE_INTEGER frequency, begin, built, expanded;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&begin);
    openTree();
    QueryPerformanceCounter(&built);
    expand(1);
    QueryPerformanceCounter(&expanded);
    EXPECT_EQ(recipesOf(1).size(), 20000u);
    const auto ms = [&](const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
        return static_cast<double>(to.QuadPart - from.QuadPart) * 1000.0 /
               static_cast<double>(frequency.QuadPart);
    };
    RecordProperty("build_ms", std::to_string(ms(begin, built)));
    RecordProperty("expand_ms", std::to_string(ms(built, expanded)));
    std::printf("cookbook tree over %d entries: build %.1f ms, opening 20,000 recipes %.1f ms\n",
                kEntries, ms(begin, built), ms(built, expanded));
    // The index is not on disk: nothing may be written back when the program closes.
    db.lastEntry = -1;
}

}  // namespace
}  // namespace topfland::gui
