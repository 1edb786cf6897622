/*
 * Turns the marked recipes into one grouped shopping list in a modal dialog, from which it can be
 * copied, printed, previewed or saved. The recipes, the user's groups and the finished list sit in
 * one ShoppingDialog that the dialog procedure hands to its handlers. A changed number of servings
 * is stored in its recipe and the whole list is then made again and shown. The ticks exist only in
 * the list view, so each output reads them there and matches them to the lines by order. Reading
 * recipes uses the database's current-recipe fields, which is why it happens inside a
 * KeptShownRecipe scope.
 */
#include "shell/shopping/shopping_list_dialog.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/common/decimal_text.h"
#include "core/shopping/recipes_to_buy_for.h"
#include "resource.h"
#include "shell/kit/dialog_controls.h"
#include "shell/kit/dialog_kit.h"
#include "shell/kit/dialog_templates.h"
#include "shell/kit/progress_box_dialog.h"
#include "shell/kit/shell_win32.h"
#include "shell/platform/clipboard_win32.h"
#include "shell/print/print_job.h"
#include "shell/view/view_pane_dialog.h"

namespace topfland {
namespace {

constexpr int kMostServings = 999;
// From this many recipes on, reading them shows the progress box (and takes Esc there).
constexpr std::size_t kRecipesWithProgress = 50;
// Lines are numbered from 0, so -1 can't be mistaken for one.
constexpr int kNoLine = -1;  // the item data of a group's heading

// What reading the recipes for the list takes from the shown recipe's state, given back.
class KeptShownRecipe {
  public:
    // Must be constructed before the first recipe is read, since it copies the fields as they are
    // at that moment. It holds the database by reference, so the database has to outlive it.
    explicit KeptShownRecipe(Database& db)
        : db_(db),
          header_(db.currentHeader),
          rows_(db.currentRows),
          text_(db.recordBuffer),
          entry_(db.currentEntry),
          picturePath_(db.currentPicturePath) {}
    // Runs on every way out of the scope, an early return or an exception included.
    ~KeptShownRecipe() {
        db_.currentHeader = header_;
        db_.currentRows = rows_;
        db_.recordBuffer = text_;
        db_.currentEntry = entry_;
        db_.currentPicturePath = picturePath_;
    }
    // A copy would write the same old state back a second time, perhaps over a recipe shown since.
    KeptShownRecipe(const KeptShownRecipe&) = delete;
    KeptShownRecipe& operator=(const KeptShownRecipe&) = delete;

  private:
    Database& db_;
    RecipeHeader header_;
    std::vector<IngredientLine> rows_;
    std::vector<char> text_;
    IndexEntry entry_;
    decltype(Database::currentPicturePath) picturePath_;
};

// Lives on the stack of runShoppingListDialog for as long as the modal dialog runs. An index into
// recipes is also the index in the recipe list box.
struct ShoppingDialog {
    explicit ShoppingDialog(Shell& shell) : shell(shell) {}
    Shell& shell;
    IngredientGroups groups;
    std::vector<RecipeToBuyFor> recipes;
    std::vector<ShoppingGroup> list;
    bool complete = true;  // false when Esc stopped the reading
    bool filling = false;  // the dialog sets its own fields
};

std::string recipeItem(const RecipeToBuyFor& recipe) {
    std::string item = recipe.title;
    if (!recipe.servings)
        return item + " (ohne Portionen)";
    // The number chosen in the dialog wins over the recipe's own: with servings 4 and wanted 6 the
    // item shows 6.
    const double servings = recipe.wanted ? *recipe.wanted : *recipe.servings;
    return item + " (" + decimalText(servings, 2) + ")";
}

// The ticks ("habe ich schon") in the order of the list's lines.
std::vector<bool> ticks(HWND dialog) {
    const HWND lines = GetDlgItem(dialog, IDC_SHOP_LINES);
    std::vector<bool> have;
    const int count = ListView_GetItemCount(lines);
    for (int i = 0; i < count; ++i) {
        LVITEMA item{};
        item.mask = LVIF_PARAM;
        item.iItem = i;
        ListView_GetItem(lines, &item);
        // Headings are left out so that the flags count lines only: heading, line, line, heading,
        // line gives three flags, not five.
        if (item.lParam != kNoLine)
            have.push_back(ListView_GetCheckState(lines, i) != 0);
    }
    return have;
}

// Reads the ticks at the moment of the call, so context.list must still be the list that showList
// put into the view.
std::string listText(HWND dialog, const ShoppingDialog& context) {
    return shoppingListText(context.list, ticks(dialog));
}

void insertItem(HWND lines, int index, const std::string& text, LPARAM data) {
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = index;
    // The structure also serves for reading text back, hence the non-const pointer; inserting only
    // reads the string and the control keeps its own copy.
    item.pszText = const_cast<char*>(text.c_str());
    item.lParam = data;
    ListView_InsertItem(lines, &item);
    // A heading has no tick box: state image 0.
    if (data == kNoLine)
        ListView_SetItemState(lines, index, INDEXTOSTATEIMAGEMASK(0), LVIS_STATEIMAGEMASK);
}

void showList(HWND dialog, ShoppingDialog& context) {
    const HWND lines = GetDlgItem(dialog, IDC_SHOP_LINES);
    // Taking the tick box off a heading is itself a state image change, which onNotify would
    // refuse if this flag were not set.
    context.filling = true;
    ListView_DeleteAllItems(lines);
    int index = 0;
    // Numbering runs on across the groups: groups of two and one lines get the item data -1, 0, 1,
    // -1, 2.
    LPARAM line = 0;
    for (const ShoppingGroup& group : context.list) {
        insertItem(lines, index++, group.name, kNoLine);
        for (const std::string& text : group.lines)
            insertItem(lines, index++, "    " + text, line++);
    }
    context.filling = false;
    SetWindowTextA(dialog, context.complete ? "Einkaufsliste"
                                            : "Einkaufsliste (abgebrochen: nicht alle Rezepte)");
}

// Reads the recipes anew into the list; many of them in the progress box, which Esc stops.
void makeList(HWND dialog, ShoppingDialog& context) {
    Shell& shell = context.shell;
    ShoppingList list(shell.units, context.groups);
    {
        // The scope ends before the list is shown: the progress box goes first, then the shown
        // recipe's fields are put back.
        const KeptShownRecipe kept(shell.db);
        std::optional<ProgressBoxScope> box;
        if (context.recipes.size() >= kRecipesWithProgress)
            box.emplace(shell);
        context.complete = addRecipesToList(shell.db, context.recipes, list);
    }
    // The box took the activation with it.
    SetActiveWindow(dialog);
    context.list = list.groups();
    showList(dialog, context);
}

void showSelectedServings(HWND dialog, ShoppingDialog& context) {
    const int selected = listSelection(dialog, IDC_SHOP_RECIPES);
    const bool any = selected >= 0 && selected < static_cast<int>(context.recipes.size());
    enableControl(dialog, IDC_SHOP_SERVINGS, any);
    if (!any)
        return;
    const RecipeToBuyFor& recipe = context.recipes[static_cast<std::size_t>(selected)];
    const std::optional<double> servings = recipe.wanted ? recipe.wanted : recipe.servings;
    context.filling = true;
    // The field takes whole numbers, so 2.5 servings appear as 3 and 2.4 as 2. Setting the text
    // sends EN_CHANGE; without the flag the rounded number would be taken as the user's wish.
    setControlText(dialog, IDC_SHOP_SERVINGS,
                   servings ? std::to_string(static_cast<int>(*servings + 0.5)) : "");
    context.filling = false;
    // Without servings of its own a recipe takes no wanted number, so the field stays disabled.
    enableControl(dialog, IDC_SHOP_SERVINGS, recipe.servings.has_value());
}

void servingsChanged(HWND dialog, ShoppingDialog& context) {
    const int selected = listSelection(dialog, IDC_SHOP_RECIPES);
    BOOL read = FALSE;
    const int wanted = static_cast<int>(GetDlgItemInt(dialog, IDC_SHOP_SERVINGS, &read, FALSE));
    // An empty field is not read as a number and 0 is refused, so while the user is retyping, the
    // last valid number stays in force.
    if (context.filling || selected < 0 || !read || wanted <= 0)
        return;
    RecipeToBuyFor& recipe = context.recipes[static_cast<std::size_t>(selected)];
    // The same number again would only cost another reading of all recipes.
    if (!recipe.servings || (recipe.wanted && *recipe.wanted == wanted))
        return;
    recipe.wanted = wanted;
    // The item text contains the servings, so it is replaced, and the selection is set again
    // because this handler finds its recipe through it.
    replaceListItem(dialog, IDC_SHOP_RECIPES, selected, recipeItem(recipe));
    selectListItem(dialog, IDC_SHOP_RECIPES, selected);
    // Runs for each accepted change: typing 12 into an empty field makes the list for 1 and then
    // for 12.
    makeList(dialog, context);
}

void printList(HWND dialog, ShoppingDialog& context, bool preview) {
    // The text goes into the print session first, as the start call is given only the kind of
    // pages.
    printSession().listText = listText(dialog, context);
    startPrintOrPreview(context.shell, kShoppingListPages, preview);
}

void setA5(HWND dialog, Shell& shell) {
    // The setting is shared with the main window's menu, so its tick is changed along with it.
    shell.settings.printA5 = isChecked(dialog, IDC_SHOP_A5) ? 1 : 0;
    CheckMenuItem(GetMenu(shell.windows.mainWindow), IDM_PRINT_A5,
                  MF_BYCOMMAND | (shell.settings.printA5 ? MF_CHECKED : MF_UNCHECKED));
}

void saveList(HWND dialog, ShoppingDialog& context) {
    // Holds the suggested name on entry and the chosen path after the call.
    char path[MAX_PATH] = "Einkaufsliste.txt";
    OPENFILENAMEA request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = dialog;
    // Pairs of label and pattern; the closing \0 and the literal's own terminator form the double
    // null that ends the list.
    request.lpstrFilter = "Textdateien (*.txt)\0*.txt\0Alle Dateien (*.*)\0*.*\0";
    request.lpstrFile = path;
    request.nMaxFile = sizeof path;
    request.lpstrDefExt = "txt";
    request.Flags = OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    if (!GetSaveFileNameA(&request))
        return;
    Shell& shell = context.shell;
    const std::string text = listText(dialog, context);
    OpenStatus status = OpenStatus::ok;
    auto file = shell.files.open(path, OpenMode::create, status);
    // A file that did not open, a short write and a failed flush all count as not written and lead
    // to the one message.
    const bool written =
        file && file->write(text.data(), text.size()) == text.size() && file->flush();
    if (!written)
        shell.ui.showMessage(
            std::string("Die Einkaufsliste konnte nicht in ") + path + " gespeichert werden.",
            MessageKind::error);
}

void initialize(HWND dialog, ShoppingDialog& context) {
    const HWND lines = GetDlgItem(dialog, IDC_SHOP_LINES);
    ListView_SetExtendedListViewStyle(lines, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    RECT area{};
    GetClientRect(lines, &area);
    LVCOLUMNA column{};
    column.mask = LVCF_WIDTH;
    // Leaves room for the vertical scroll bar, so that its appearance does not bring a horizontal
    // one.
    column.cx = area.right - GetSystemMetrics(SM_CXVSCROLL);
    ListView_InsertColumn(lines, 0, &column);
    // The items must keep this order, since the selected index is used directly on
    // context.recipes.
    for (const RecipeToBuyFor& recipe : context.recipes)
        addListItem(dialog, IDC_SHOP_RECIPES, recipeItem(recipe));
    SendDlgItemMessageA(dialog, IDC_SHOP_SERVINGS_SPIN, UDM_SETRANGE32, 1, kMostServings);
    setChecked(dialog, IDC_SHOP_A5, context.shell.settings.printA5 != 0);
    selectListItem(dialog, IDC_SHOP_RECIPES, 0);
    // A list box sends no LBN_SELCHANGE for a selection set by code, so the field is filled
    // explicitly.
    showSelectedServings(dialog, context);
    makeList(dialog, context);
}

INT_PTR onNotify(const NMHDR& header, const ShoppingDialog& context) {
    if (context.filling || header.idFrom != IDC_SHOP_LINES || header.code != LVN_ITEMCHANGING)
        return FALSE;
    // A heading keeps having no tick box.
    const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
    // A true answer refuses the change. Going from state image 0 to 1 alters the masked bits and
    // is refused on a heading; selecting or focusing it leaves them equal and passes.
    return change.lParam == kNoLine && (change.uChanged & LVIF_STATE) &&
           ((change.uNewState ^ change.uOldState) & LVIS_STATEIMAGEMASK);
}

INT_PTR handleShoppingList(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                           ShoppingDialog& context) {
    switch (message) {
        case WM_INITDIALOG:
            initialize(dialog, context);
            return TRUE;
        case WM_NOTIFY:
            // A dialog procedure's return value only says that the message was handled; the
            // refusal reaches the list view through DWLP_MSGRESULT, and only when TRUE is
            // returned.
            SetWindowLongPtrA(dialog, DWLP_MSGRESULT,
                              onNotify(*reinterpret_cast<const NMHDR*>(lParam), context));
            return TRUE;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDC_SHOP_RECIPES:
                    if (HIWORD(wParam) == LBN_SELCHANGE)
                        showSelectedServings(dialog, context);
                    return TRUE;
                case IDC_SHOP_SERVINGS:
                    if (HIWORD(wParam) == EN_CHANGE)
                        servingsChanged(dialog, context);
                    return TRUE;
                case IDC_SHOP_COPY:
                    putClipboardText(dialog, listText(dialog, context));
                    return TRUE;
                case IDC_SHOP_PRINT:
                    printList(dialog, context, false);
                    return TRUE;
                case IDC_SHOP_PREVIEW:
                    printList(dialog, context, true);
                    return TRUE;
                case IDC_SHOP_EXPORT:
                    saveList(dialog, context);
                    return TRUE;
                case IDC_SHOP_A5:
                    setA5(dialog, context.shell);
                    return TRUE;
                case IDCANCEL:
                    EndDialog(dialog, 0);
                    return TRUE;
                default:
                    return FALSE;
            }
        default:
            return FALSE;
    }
}

}  // namespace

void runShoppingListDialog(Shell& shell, HWND owner) {
    ShoppingDialog context(shell);
    {
        // The block gives the shown recipe back before the message or the dialog appears.
        const KeptShownRecipe kept(shell.db);
        context.recipes = markedRecipesToBuyFor(shell.db);
    }
    if (context.recipes.empty()) {
        shell.ui.showMessage("Es sind keine Rezepte markiert.", MessageKind::information);
        return;
    }
    // The groups are loaded once here, because makeList builds every new list from them.
    addUserGroupFile(shell.db, context.groups);
    runModalDialog<ShoppingDialog, handleShoppingList>(shell, dialog_templates::kShoppingList,
                                                       owner, context);
    // By now the database holds the shown recipe's header again, so the view pane is filled from
    // that and not from a recipe read for the list.
    fillRecipeFields(shell, shell.db.currentHeader, shell.windows.viewPane);
}

}  // namespace topfland
