// The view pane's "Portionen" field, "Umgerechnet speichern" and the shopping-list dialog,
// on three stored recipes.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/db/record_store.h"
#include "resource.h"
#include "shell/platform/clipboard_win32.h"
#include "shell/view/view_pane_dialog.h"
#include "support/dialog_driver.h"
#include "support/servings_recipes.h"
#include "support/shell_fixture.h"
#include "support/window_shot.h"

namespace topfland::gui {
namespace {

// Every test starts with the pancake recipe shown at its own 4 servings and no about box in the
// way. The helpers drive the pane through its controls and the main window's commands, so the
// expectations read what a user would see. Only stored() goes past the pane to the record.
class Servings : public ShellTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        // The about box of the start-up goes: it holds the focus and hides the pane.
        if (shell->windows.aboutBox)
            SendMessageA(shell->windows.aboutBox, WM_COMMAND, IDOK, 0);
        // The recipes have to be in the store before positionOf can find one by its title.
        storeServingsRecipes(shell->db);
        showRecipeAt(*shell, positionOf("Pfannkuchen"), RecipeFocus::keep);
        pump();
    }
    // Looks the title up afresh on each call, so no test depends on where a recipe sorts.
    // lastEntry is the last valid index, not a count, hence the <=. A title that is not stored
    // gives -1.
    std::int32_t positionOf(const std::string& title) {
        for (std::int32_t i = 0; i <= shell->db.lastEntry; ++i) {
            if (fieldText(shell->db.indexBlock[i].titleKey) == title)
                return i;
        }
        return -1;
    }
    std::string shown(int control) { return itemText(shell->windows.viewPane, control); }
    void setServings(const char* number) {
        SetDlgItemTextA(shell->windows.viewPane, IDC_SCALE_SERVINGS, number);
        pump();
    }
    // The send returns only when the command is finished. For a command that opens a modal dialog
    // this is after the dialog has closed, so the driver's steps must be queued before the call.
    void command(int number) {
        SendMessageA(shell->windows.mainWindow, WM_COMMAND, number, 0);
        pump();
    }
    // IsWindowVisible also asks the parents, so this is true only while the pane itself is on
    // screen too.
    bool markShown() {
        return IsWindowVisible(GetDlgItem(shell->windows.viewPane, IDC_SCALED_MARK)) != 0;
    }
    // The recipe as TOPFLAND.DAT holds it; reading it ends the pane's scaled view.
    RecipeHeader stored(std::vector<IngredientLine>& rows) {
        RecipeHeader header{};
        // readRecipe gets a bare pointer without a length, so the vector is given the full row
        // count first.
        rows.assign(kMaxIngredientRows, IngredientLine{});
        readRecipe(shell->db, header, rows.data(), positionOf("Pfannkuchen"),
                   ReadMode::wholeRecord);
        return header;
    }
};

constexpr const char* kPancakesFor4 =
    "250 g Mehl\r\n1/2 l Milch\r\n3 Eier\r\n2 EL Zucker\r\nSalz\r\n\r\n"
    "Alles verrühren und ausbacken.";

TEST_F(Servings, TheFieldScalesThePaneAndLeavesTheStoredRecipe) {
    EXPECT_EQ(shown(IDC_SCALE_SERVINGS), "4");
    EXPECT_EQ(shown(IDC_RECIPE_TEXT), kPancakesFor4);
    EXPECT_FALSE(markShown());

    setServings("6");
    // The factor is 6/4 = 1.5: 250 g become 375 g, 3 eggs 4 1/2 and 2 EL 3 EL. Half a litre
    // becomes 0.75 l and is shown as 750 ml, and the salt without an amount stays as it is.
    EXPECT_EQ(shown(IDC_RECIPE_TEXT),
              "375 g Mehl\r\n750 ml Milch\r\n4 1/2 Eier\r\n3 EL Zucker\r\nSalz\r\n\r\n"
              "Alles verrühren und ausbacken.");
    EXPECT_EQ(shown(IDC_SERVINGS), "6 Portionen");
    EXPECT_TRUE(markShown());
    EXPECT_EQ(shown(IDC_SCALED_MARK), "Umgerechnet von 4 Portionen");
    // Paints what is still pending, so that the shot does not catch a half-drawn pane.
    RedrawWindow(shell->windows.mainWindow, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    saveWindowShot(shell->windows.mainWindow, "scaled-pane");

    // The arrow key of the field counts on from the number shown.
    SendDlgItemMessageA(shell->windows.viewPane, IDC_SCALE_SERVINGS, WM_KEYDOWN, VK_UP, 0);
    pump();
    EXPECT_EQ(shown(IDC_SCALE_SERVINGS), "7");
    EXPECT_EQ(shown(IDC_SERVINGS), "7 Portionen");

    // The copy takes the scaled amounts as the pane shows them.
    command(IDM_COPY_TEXT);
    const std::string copied = clipboardText(nullptr);
    // The factor is now 7/4 = 1.75. The flour comes to 437.5 g and is shown rounded as 440 g,
    // while 875 ml, 5 1/4 and 3 1/2 are exact.
    EXPECT_NE(copied.find("440 g Mehl\r\n875 ml Milch\r\n5 1/4 Eier\r\n3 1/2 EL Zucker"),
              std::string::npos)
        << copied;
    EXPECT_NE(copied.find("7 Portionen"), std::string::npos) << copied;

    // Back to the recipe's own number: the stored amounts, no mark.
    setServings("4");
    // The milk reads 1/2 l again, not 500 ml: at the recipe's own number the stored unit and
    // amount are shown.
    EXPECT_EQ(shown(IDC_RECIPE_TEXT), kPancakesFor4);
    EXPECT_FALSE(markShown());

    // At 8 servings the pane would show 500 g of flour, so the 250 read back below can only come
    // from the untouched record.
    setServings("8");
    std::vector<IngredientLine> rows;
    const RecipeHeader header = stored(rows);
    EXPECT_EQ(fieldText(header.servings), "4 Portionen");
    EXPECT_EQ(rows[0].quantity, 250);
}

TEST_F(Servings, AnotherRecipeShowsItsOwnServingsUnscaled) {
    setServings("2");
    command(IDM_SCALE_SERVINGS);
    EXPECT_EQ(GetFocus(), GetDlgItem(shell->windows.viewPane, IDC_SCALE_SERVINGS));
    // The field reads 2 before and after the change, so it proves little by itself. The amounts
    // do: had the pancakes' factor 2/4 been carried over, the 4 tomatoes would be 2.
    showRecipeAt(*shell, positionOf("Tomatensalat"), RecipeFocus::keep);
    pump();
    EXPECT_EQ(shown(IDC_SCALE_SERVINGS), "2");
    EXPECT_EQ(shown(IDC_RECIPE_TEXT),
              "1 Zwiebel\r\n4 Tomaten\r\n2 Stück Ei\r\n1 TL Zucker\r\nSalz\r\n"
              "\r\nSchneiden.");
    EXPECT_FALSE(markShown());
}

TEST_F(Servings, StoringTheScaledRecipeKeepsTheExactAmounts) {
    setServings("3");
    command(IDM_STORE_SCALED);
    // The number 3 is now the recipe's own, so there is nothing left to mark as scaled.
    EXPECT_FALSE(markShown());
    EXPECT_EQ(shown(IDC_SERVINGS), "3 Portionen");
    EXPECT_EQ(shown(IDC_SCALE_SERVINGS), "3");
    std::vector<IngredientLine> rows;
    const RecipeHeader header = stored(rows);
    EXPECT_EQ(fieldText(header.servings), "3 Portionen");
    // The factor is 3/4: 250 gives 187.5, 1/2 l gives 0.375 l and 2 EL give 1.5. Neither the
    // rounding nor the change to ml that the pane applies may reach the record.
    EXPECT_DOUBLE_EQ(rows[0].quantity, 187.5);
    EXPECT_DOUBLE_EQ(rows[1].quantity, 0.375);
    EXPECT_EQ(fieldText(rows[1].unit), "l");
    EXPECT_DOUBLE_EQ(rows[3].quantity, 1.5);
    EXPECT_EQ(shell->db.lastEntry, 2) << "stored in place of the recipe, not beside it";
}

// Headings and ingredients share the first column; the ingredients are told apart by their four
// leading spaces.
std::vector<std::string> listLines(HWND dialog) {
    const HWND list = GetDlgItem(dialog, IDC_SHOP_LINES);
    std::vector<std::string> lines;
    for (int i = 0; i < ListView_GetItemCount(list); ++i) {
        char text[128] = "";
        ListView_GetItemText(list, i, 0, text, sizeof text);
        lines.push_back(text);
    }
    return lines;
}

// A text that is not in the list gives the number of lines, one past the last index, not -1.
int lineIndex(HWND dialog, const std::string& text) {
    const std::vector<std::string> lines = listLines(dialog);
    return static_cast<int>(std::find(lines.begin(), lines.end(), text) - lines.begin());
}

TEST_F(Servings, TheShoppingListOfThreeMarkedRecipesIsShownTickedAndCopied) {
    DialogDriver driver;
    std::vector<std::string> shownLines, linesForEight;
    std::string copied, copiedForEight;
    driver.then([&](HWND dialog) {
        if (windowText(dialog) != "Einkaufsliste")
            return false;
        shownLines = listLines(dialog);
        // Sent, not posted, so the clipboard is filled before the next line reads it.
        SendMessageA(dialog, WM_COMMAND, IDC_SHOP_COPY, 0);
        copied = clipboardText(nullptr);
        // Pancakes for 8, and the potatoes at home already.
        const int pancakes = static_cast<int>(SendDlgItemMessageA(
            dialog, IDC_SHOP_RECIPES, LB_FINDSTRING, -1, reinterpret_cast<LPARAM>("Pfannkuchen")));
        SendDlgItemMessageA(dialog, IDC_SHOP_RECIPES, LB_SETCURSEL, pancakes, 0);
        // LB_SETCURSEL does not notify the parent, so the message a click would cause is sent by
        // hand. Without it the dialog would not learn that the servings set next belong to the
        // pancakes.
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_SHOP_RECIPES, LBN_SELCHANGE), 0);
        SetDlgItemTextA(dialog, IDC_SHOP_SERVINGS, "8");
        ListView_SetCheckState(GetDlgItem(dialog, IDC_SHOP_LINES),
                               lineIndex(dialog, "    1 kg Kartoffeln"), TRUE);
        SendMessageA(dialog, WM_COMMAND, IDC_SHOP_COPY, 0);
        copiedForEight = clipboardText(nullptr);
        linesForEight = listLines(dialog);
        return true;
    });
    // Two ticks later, once the dialog has painted what it shows.
    driver.then([&](HWND dialog) {
        RedrawWindow(dialog, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        return true;
    });
    driver.then([&](HWND dialog) {
        SetForegroundWindow(dialog);
        RedrawWindow(dialog, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        saveWindowShot(dialog, "shopping-list");
        // Posted, so the dialog closes only after this step has returned.
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return true;
    });
    command(IDM_SHOPPING_LIST);
    EXPECT_TRUE(driver.allStepsDone());
    EXPECT_EQ(copied, kThreeRecipesList);
    // The lines add up across recipes: 3 eggs and 2 more make 5, and 2 EL plus 1 TL sugar make 2
    // 1/3 EL, a TL counting as a third of an EL.
    EXPECT_EQ(shownLines, (std::vector<std::string>{
                              "Obst und Gemüse", "    1 kg Kartoffeln", "    4 Tomaten",
                              "    3 Zwiebeln", "Milchprodukte", "    5 Eier", "    500 ml Milch",
                              "    200 ml Sahne", "Backen", "    250 g Mehl", "    2 1/3 EL Zucker",
                              "Gewürze", "    Pfeffer", "    1 TL Salz"}));
    // Ticking a line leaves it in the dialog; only the copied text drops it.
    EXPECT_EQ(linesForEight.size(), shownLines.size());
    EXPECT_EQ(linesForEight[5], "    8 Eier");
    // Only the pancakes' share doubles: eggs go from 3 + 2 to 6 + 2 = 8, sugar from 2 1/3 to 4 1/3
    // EL, and 500 ml milk become 1 l. The ticked potatoes are left out.
    EXPECT_EQ(copiedForEight,
              "Einkaufsliste\r\n"
              "\r\nObst und Gemüse\r\n  4 Tomaten\r\n  3 Zwiebeln\r\n"
              "\r\nMilchprodukte\r\n  8 Eier\r\n  1 l Milch\r\n  200 ml Sahne\r\n"
              "\r\nBacken\r\n  500 g Mehl\r\n  4 1/3 EL Zucker\r\n"
              "\r\nGewürze\r\n  Pfeffer\r\n  1 TL Salz\r\n");
    // The shown recipe is as it was.
    EXPECT_EQ(shown(IDC_TITLE), "Pfannkuchen");
    EXPECT_EQ(shown(IDC_RECIPE_TEXT), kPancakesFor4);
}

TEST_F(Servings, TheShoppingListIsSavedAsText) {
    const std::string path = folder.file("EINKAUF-LISTE.TXT");
    std::string offered;
    DialogDriver driver;
    driver.then([](HWND dialog) {
        if (windowText(dialog) != "Einkaufsliste")
            return false;
        // The export opens a file dialog and would hold a sent message until that is closed, so
        // the step posts it and leaves the answer to the next step.
        PostMessageA(dialog, WM_COMMAND, IDC_SHOP_EXPORT, 0);
        return true;
    });
    driver.then([&](HWND dialog) {
        if (!isFileDialog(dialog))
            return false;
        offered = fileDialogName(dialog);
        answerFileDialog(dialog, path);
        return true;
    });
    driver.then([](HWND dialog) {
        if (windowText(dialog) != "Einkaufsliste")
            return false;
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return true;
    });
    command(IDM_SHOPPING_LIST);
    EXPECT_TRUE(driver.allStepsDone());
    EXPECT_EQ(offered, "Einkaufsliste.txt");
    const std::vector<unsigned char> saved = readFileBytes(path);
    // Compared byte for byte with the text the copy command gives, line ends included.
    EXPECT_EQ(std::string(saved.begin(), saved.end()), kThreeRecipesList);
    EXPECT_TRUE(driver.messageTexts.empty());
}

}  // namespace
}  // namespace topfland::gui
