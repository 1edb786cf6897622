// Printing for other servings on a real printer: the PDF printer that
// tests/gui/servings_print.sh starts for this program, which checks the PDFs afterwards. The
// shown recipe scaled to 6 servings, then the shopping list of the three marked recipes
// from its dialog, on A4 and on A5.
#include <windows.h>

#include <dlgs.h>

#include <gtest/gtest.h>

#include "core/common/fixed_text.h"
#include "resource.h"
#include "shell/view/view_pane_dialog.h"
#include "support/dialog_driver.h"
#include "support/servings_recipes.h"
#include "support/shell_fixture.h"

namespace topfland::gui {
namespace {

class ServingsPrint : public ShellTest {};

// Presses OK in the printer dialog, known by its list of printers.
bool answerPrinterDialog(HWND dialog) {
    if (!GetDlgItem(dialog, cmb4))
        return false;
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    return true;
}

// The shopping list once no job spools any more: its cancel box "Topfland" is gone (a print
// command while a job spools only beeps).
bool shoppingListIdle(HWND dialog) {
    return windowText(dialog) == "Einkaufsliste" && !FindWindowA(nullptr, "Topfland");
}

bool pressInShoppingList(HWND dialog, int control) {
    if (!shoppingListIdle(dialog))
        return false;
    PostMessageA(dialog, WM_COMMAND, control, 0);
    return true;
}

TEST_F(ServingsPrint, TheScaledRecipeAndTheShoppingListArePrinted) {
    ASSERT_TRUE(start());
    if (shell->windows.aboutBox)
        SendMessageA(shell->windows.aboutBox, WM_COMMAND, IDOK, 0);
    storeServingsRecipes(shell->db);
    for (std::int32_t i = 0; i <= shell->db.lastEntry; ++i) {
        if (fieldText(shell->db.indexBlock[i].titleKey) == "Pfannkuchen")
            showRecipeAt(*shell, i, RecipeFocus::keep);
    }
    SetDlgItemTextA(shell->windows.viewPane, IDC_SCALE_SERVINGS, "6");
    pump();

    DialogDriver driver;
    driver.then(answerPrinterDialog);
    SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_PRINT_RECIPE, 0);
    pump();
    EXPECT_TRUE(driver.allStepsDone());

    shell->settings.printA5 = 0;
    driver.then([](HWND dialog) { return pressInShoppingList(dialog, IDC_SHOP_PRINT); });
    driver.then(answerPrinterDialog);
    driver.then([](HWND dialog) {
        if (!shoppingListIdle(dialog))
            return false;
        SendDlgItemMessageA(dialog, IDC_SHOP_A5, BM_SETCHECK, BST_CHECKED, 0);
        PostMessageA(dialog, WM_COMMAND, IDC_SHOP_A5, 0);
        PostMessageA(dialog, WM_COMMAND, IDC_SHOP_PRINT, 0);
        return true;
    });
    driver.then(answerPrinterDialog);
    // The preview of the list draws its pages through the same layout.
    driver.then([](HWND dialog) { return pressInShoppingList(dialog, IDC_SHOP_PREVIEW); });
    bool previewShown = false;
    driver.then([&](HWND dialog) {
        if (!shell->windows.previewWindow)
            return false;
        previewShown = IsWindowVisible(shell->windows.previewWindow) != 0;
        SendMessageA(shell->windows.previewWindow, WM_RBUTTONDOWN, 0, 0);
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return true;
    });
    SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_SHOPPING_LIST, 0);
    pump();
    EXPECT_TRUE(driver.allStepsDone());
    EXPECT_EQ(shell->settings.printA5, 1) << "the dialog's A5 box is the menu's setting";
    EXPECT_TRUE(previewShown);
}

}  // namespace
}  // namespace topfland::gui
