#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "resource.h"
#include "support/shell_fixture.h"

namespace topfland::gui {
namespace {

class ViewPane : public ShellTest {
  protected:
    // "Apfelkuchen" and "Brot" in cookbook 0, "Chili" and "Dampfnudeln" in cookbook 2.
    void SetUp() override {
        storeRecipes({{"Dampfnudeln", 2, "Hefeteig gehen lassen."},
                      {"Apfelkuchen", 0, "Backen."},
                      {"Chili", 2},
                      {"Brot", 0}});
        ASSERT_TRUE(start());
    }
    std::string shown(int control) {
        char text[256] = {};
        GetDlgItemTextA(shell->windows.viewPane, control, text, sizeof text);
        return text;
    }
    void chooseCookbook(int item) {
        const HWND list = shell->windows.cookbookCombo;
        SendMessageA(list, CB_SETCURSEL, item, 0);
        SendMessageA(shell->windows.toolbar, WM_COMMAND,
                     MAKEWPARAM(IDC_COOKBOOK_LIST, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
        pump();
    }
    void command(HWND target, int number) {
        SendMessageA(target, WM_COMMAND, number, 0);
        pump();
    }
};

TEST_F(ViewPane, StartShowsTheFirstMarkedRecipeAndTheCounters) {
    EXPECT_EQ(shown(IDC_TITLE), "Apfelkuchen");
    EXPECT_EQ(shown(IDC_RECIPE_TEXT), "\r\nBacken.");
    EXPECT_EQ(shown(IDC_RECIPE_COUNT), "4 Rezepte");
    EXPECT_EQ(shown(IDC_MARKED_COUNT), "4 markiert");
    EXPECT_EQ(shown(IDC_RATING), "-");
    EXPECT_EQ(shell->db.currentPos, 0);
}

TEST_F(ViewPane, BrowseKeysStepAndStopAtTheEnds) {
    const HWND pane = shell->windows.viewPane;
    command(pane, IDC_PREVIOUS_RECIPE);
    EXPECT_EQ(shown(IDC_TITLE), "Apfelkuchen");
    const char* forwards[] = {"Brot", "Chili", "Dampfnudeln", "Dampfnudeln"};
    for (const char* title : forwards) {
        command(pane, IDC_NEXT_RECIPE);
        EXPECT_EQ(shown(IDC_TITLE), title);
    }
    // Stepping follows the recipe's cookbook in the toolbar list.
    EXPECT_EQ(SendMessageA(shell->windows.cookbookCombo, CB_GETCURSEL, 0, 0), 2);
}

TEST_F(ViewPane, SelectingACookbookMarksExactlyItsRecipes) {
    chooseCookbook(2);
    EXPECT_EQ(shown(IDC_TITLE), "Chili");
    EXPECT_EQ(shown(IDC_MARKED_COUNT), "2 markiert");
    EXPECT_EQ(shown(IDC_RECIPE_COUNT), "4 Rezepte");

    // A cookbook without recipes empties the pane; the counters show the totals.
    chooseCookbook(9);
    EXPECT_EQ(shown(IDC_TITLE), "");
    EXPECT_EQ(shown(IDC_MARKED_COUNT), "0 markiert");
    EXPECT_EQ(shell->db.currentPos, 0);
}

TEST_F(ViewPane, DeletingTheMarkedRecipesAsksFirst) {
    shell->db.currentCookbook = 2;
    command(shell->windows.mainWindow, IDM_MARK_COOKBOOK);
    {
        MessageBoxCatcher refuse(IDNO);
        command(shell->windows.mainWindow, IDM_DELETE_MARKED);
        ASSERT_EQ(refuse.texts.size(), 1u);
        EXPECT_EQ(refuse.texts[0], "Alle markierten Rezepte wirklich löschen?");
        EXPECT_EQ(shell->db.lastEntry, 3);
    }
    MessageBoxCatcher agree(IDYES);
    command(shell->windows.mainWindow, IDM_DELETE_MARKED);
    EXPECT_EQ(shell->db.lastEntry, 1);
    EXPECT_EQ(shown(IDC_TITLE), "Apfelkuchen");
    EXPECT_EQ(shown(IDC_RECIPE_COUNT), "2 Rezepte");
}

}  // namespace
}  // namespace topfland::gui
