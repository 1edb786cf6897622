/*
 * Lets the user search the recipes, look through the hits and gather some of them on a pick list.
 * initialize fills the controls from the settings file, the name tables and the last criteria;
 * search turns the controls into criteria, runs them and fills the hit list; clicks on either list
 * show the recipe and change its flags in the index. List items hold slots of a ListedRecipes
 * rather than index positions, so each use goes through positionOfItem and must expect -1. The
 * state lives on the heap from openSearchDialog until WM_NCDESTROY, and close saves the position,
 * history and marks before it.
 */
#include "shell/search/search_dialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/db/name_table_update.h"
#include "core/search/listed_recipes.h"
#include "core/search/search_history.h"
#include "core/search/search_lists.h"
#include "core/search/search_run.h"
#include "resource.h"
#include "shell/kit/dialog_controls.h"
#include "shell/kit/dialog_kit.h"
#include "shell/kit/dialog_placement.h"
#include "shell/kit/dialog_templates.h"
#include "shell/kit/scoped_win32.h"
#include "shell/kit/progress_box_dialog.h"
#include "shell/kit/shell_win32.h"
#include "shell/kit/tree_refresh.h"
#include "shell/platform/profile_win32.h"
#include "shell/view/view_pane_dialog.h"

namespace topfland {
namespace {

// Marks that no quick-search text waits for the dialog.
constexpr const char* kNothingWaiting = "#QUARKTOP";

// showExpertForm shows exactly these controls, so one added to the expert form has to be listed
// here as well, with its label.
constexpr int kExpertControls[] = {
    IDC_SEARCH_CATEGORY,    IDC_LABEL_CATEGORY,    IDC_SEARCH_KEYWORD,     IDC_LABEL_KEYWORD,
    IDC_SEARCH_INGREDIENTS, IDC_LABEL_INGREDIENTS, IDC_SEARCH_PREPARATION, IDC_LABEL_PREPARATION,
    IDC_SEARCH_AUTHOR,      IDC_LABEL_AUTHOR,      IDC_SEARCH_RATING,      IDC_LABEL_RATING,
    IDC_SEARCH_DATE,        IDC_LABEL_DATE,        IDC_ONLY_HIT_LIST,      IDC_ONLY_WITH_PICTURE,
};
// The fields an all-fields search does not use.
constexpr int kCriteriaFields[] = {IDC_SEARCH_CATEGORY, IDC_SEARCH_KEYWORD, IDC_SEARCH_INGREDIENTS,
                                   IDC_SEARCH_DATE,     IDC_SEARCH_AUTHOR,  IDC_SEARCH_PREPARATION,
                                   IDC_SEARCH_RATING};

// One exists for each open dialog. It only refers to the Shell, which must outlive the dialog.
struct SearchDialog {
    explicit SearchDialog(Shell& shell) : shell(shell) {}
    Shell& shell;
    // Read from the settings file when the dialog opens, extended by each search and written back
    // only in close.
    SearchHistory history;
    int listCookbook = kAllCookbooks;  // whose categories and keywords 1103 and 1104 show
    // This and the next flag follow their check boxes click by click; readRequest takes them from
    // here, not from the controls.
    bool onlyHitList = false;
    bool onlyWithPicture = false;
    // The recipes of the hit list and the pick list, their items' data the slots here.
    ListedRecipes hits;
    // Kept apart from hits because each search clears those, while the items on the pick list stay
    // and still need their slots.
    ListedRecipes picks;
};

LRESULT sendItem(HWND dialog, int control, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendDlgItemMessageA(dialog, control, message, wParam, lParam);
}

// Adds a title with the slot of its recipe in listed as item data.
void addRecipeItem(HWND dialog, int list, const std::string& title, std::intptr_t slot) {
    const LRESULT item =
        sendItem(dialog, list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(title.c_str()));
    // LB_ADDSTRING answers a negative number when it fails, and there is then no item to attach
    // the slot to.
    if (item >= 0)
        sendItem(dialog, list, LB_SETITEMDATA, static_cast<WPARAM>(item), slot);
}

// Where the recipe of the list's item is in the index now (the index may have changed since
// it was listed); -1 for none.
std::int32_t positionOfItem(HWND dialog, int list, ListedRecipes& listed, const Database& db,
                            LRESULT item) {
    // A negative item, such as LB_ERR, has no item data to look up.
    if (item < 0)
        return -1;
    return listed.positionOf(db, sendItem(dialog, list, LB_GETITEMDATA, static_cast<WPARAM>(item)));
}

// Emptying the combo box also drops the user's choice in it. The blank first entry lets the user
// go back to no name at all, and redrawing is off meanwhile so that a long list does not flicker
// as it fills.
void fillNameList(HWND dialog, int control, const std::vector<std::string>& names) {
    sendItem(dialog, control, WM_SETREDRAW, FALSE);
    sendItem(dialog, control, CB_RESETCONTENT);
    addComboItem(dialog, control, "");
    for (const std::string& name : names)
        addComboItem(dialog, control, name);
    sendItem(dialog, control, WM_SETREDRAW, TRUE);
}

void fillSearchLists(SearchDialog& state, HWND dialog, int cookbook) {
    ScopedWaitCursor wait;
    const NameTables& names = state.shell.names;
    fillNameList(dialog, IDC_SEARCH_CATEGORY,
                 searchListNames(names.categoryTable, names.lastCategory, cookbook, true));
    fillNameList(dialog, IDC_SEARCH_KEYWORD,
                 searchListNames(names.keywordTable, names.lastKeyword, cookbook, false));
}

// The dialog opens where the user left it. Before it was ever moved (the setting's default,
// the screen's corner) and where the saved place is on no screen (another monitor set-up,
// which would hide it), it opens over the main window.
void moveToSavedPosition(HWND dialog, ScreenPoint point) {
    // Compared with 0 rather than tested for being positive, as a monitor left of the main one has
    // negative coordinates: -1200, 80 is a valid saved place. Only the exact corner 0, 0 counts as
    // never saved.
    const bool saved = point.x != 0 || point.y != 0;
    if (!saved || !MonitorFromPoint(POINT{point.x, point.y}, MONITOR_DEFAULTTONULL)) {
        placeOverOwner(dialog);
        return;
    }
    SetWindowPos(dialog, nullptr, point.x, point.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void fillPickList(SearchDialog& state, HWND dialog) {
    Database& db = state.shell.db;
    RecordTitles titles(db);
    // lastEntry is the last valid index, not a count, so the loop includes it; at -1 it does not
    // run.
    for (std::int32_t i = 0; i <= db.lastEntry; ++i) {
        const IndexEntry& entry = db.indexBlock[i];
        if ((entry.flags & listed) &&
            entry.cookbook == static_cast<std::uint16_t>(db.currentCookbook))
            addRecipeItem(dialog, IDC_PICK_LIST, titles.titleOf(entry), state.picks.add(db, i));
    }
}

// The order matters: the name tables are reloaded before the lists are filled from them, and the
// search text is set after the history has gone into its combo box. Commands are posted rather
// than run, so they find the dialog fully set up.
void initialize(SearchDialog& state, HWND dialog) {
    Shell& shell = state.shell;
    Database& db = shell.db;
    char(&waiting)[68] = shell.quickSearchText();
    // The marker means that no text waits. It is cleared here so that it neither appears in the
    // search field nor starts a search further down.
    if (fieldText(waiting).find(kNothingWaiting) != std::string_view::npos)
        setFieldText(waiting, "");
    if (shell.settings.searchFlags & searchflag::expertMode)
        PostMessageA(dialog, WM_COMMAND, IDC_EXPERT_SEARCH, 0);

    PrivateProfile profile(shell.settingsPath);
    moveToSavedPosition(dialog, readSearchPosition(profile));
    state.history = readSearchHistory(profile);
    // Each text goes in at the top, so the last slot ends up first: slots A, B, C are listed as C,
    // B, A. Empty slots are skipped.
    for (const std::string& text : state.history.slots) {
        if (!text.empty())
            sendItem(dialog, IDC_SEARCH_TEXT, CB_INSERTSTRING, 0,
                     reinterpret_cast<LPARAM>(text.c_str()));
    }

    // Another instance may have stored or changed recipes, and their names, meanwhile.
    reloadNameTables(db, shell.names);
    state.listCookbook = db.currentCookbook;
    fillSearchLists(state, dialog, state.listCookbook);
    addComboItem(dialog, IDC_SEARCH_COOKBOOK, "alle Kochbücher");
    // Item 0 stands for all cookbooks and carries -1; cookbook i sits at item i + 1 and carries i.
    // Cookbook 2 is therefore item 3 with the data 2, which is why the selection below adds 1.
    sendItem(dialog, IDC_SEARCH_COOKBOOK, CB_SETITEMDATA, 0, -1);
    for (int i = 0; i < kCookbooks; ++i) {
        addComboItem(dialog, IDC_SEARCH_COOKBOOK,
                     std::string(cookbookName(shell.names.cookbookTable[i])));
        sendItem(dialog, IDC_SEARCH_COOKBOOK, CB_SETITEMDATA, static_cast<WPARAM>(i + 1), i);
    }
    selectComboItem(dialog, IDC_SEARCH_COOKBOOK, db.currentCookbook + 1);

    // The date and the minimum rating are kept from the last search; the text is the
    // quick-search text, if one waits.
    setControlText(dialog, IDC_SEARCH_TEXT, std::string(fieldText(waiting)));
    // The criteria live in the Shell, so they outlast the dialog that set them. A minimum rating
    // of 3 is shown as 3, and 0, meaning no minimum, as a dash.
    const SearchCriteria& last = shell.searchCriteria;
    setControlText(dialog, IDC_SEARCH_DATE, std::string(fieldText(last.date)));
    setControlText(dialog, IDC_SEARCH_RATING,
                   last.minimumRating ? std::to_string(last.minimumRating) : "-");
    setControlText(dialog, IDC_SEARCH_PREPARATION, "");
    SetFocus(GetDlgItem(dialog, IDC_SEARCH_TEXT));
    // A waiting text starts its search by itself once this function is done. The expert form's
    // command was posted earlier, so it is handled first.
    if (waiting[0] != 0)
        PostMessageA(dialog, WM_COMMAND, IDC_SEARCH, 0);
    shell.windows.searchDialog = dialog;
    fillPickList(state, dialog);
}

void showExpertForm(HWND dialog) {
    ShowWindow(GetDlgItem(dialog, IDC_EXPERT_SEARCH), SW_HIDE);
    for (int control : kExpertControls)
        ShowWindow(GetDlgItem(dialog, control), SW_SHOW);
}

// A click toggles a hit: its selection is its mark.
void hitSelectionChanged(SearchDialog& state, HWND dialog) {
    Shell& shell = state.shell;
    Database& db = shell.db;
    // Many hits can be selected at once, so the caret tells which one was clicked.
    const LRESULT item = sendItem(dialog, IDC_HIT_LIST, LB_GETCARETINDEX);
    const std::int32_t position = positionOfItem(dialog, IDC_HIT_LIST, state.hits, db, item);
    if (position < 0)
        return;
    IndexEntry& entry = db.indexBlock[position];
    // LB_GETSEL is above 0 for a selected item, 0 for an unselected one and -1 on an error, so an
    // error clears the mark.
    if (sendItem(dialog, IDC_HIT_LIST, LB_GETSEL, item) > 0)
        entry.flags |= marked;
    else
        entry.flags &= static_cast<std::uint16_t>(~marked);
    showRecipeAt(shell, position, RecipeFocus::keep);
    // The hit may come from another cookbook than the current one, so the current cookbook and the
    // main window's combo box follow the recipe shown.
    db.currentCookbook = static_cast<std::int16_t>(db.currentEntry.cookbook);
    SendMessageA(shell.windows.cookbookCombo, CB_SETCURSEL, db.currentCookbook, 0);
}

// A double-click puts the hit on the pick list (again, if it is there already). Its first
// click has toggled the hit's mark away (or on): a picked hit stays marked.
void pickHit(SearchDialog& state, HWND dialog) {
    Database& db = state.shell.db;
    const LRESULT item = sendItem(dialog, IDC_HIT_LIST, LB_GETCARETINDEX);
    const std::int32_t position = positionOfItem(dialog, IDC_HIT_LIST, state.hits, db, item);
    if (position < 0)
        return;
    // Selects the item again to match the marked flag set next; the list and the index would
    // otherwise disagree after the double-click.
    sendItem(dialog, IDC_HIT_LIST, LB_SETSEL, TRUE, item);
    db.indexBlock[position].flags |= listed | marked;
    const LRESULT length = sendItem(dialog, IDC_HIT_LIST, LB_GETTEXTLEN, item);
    // LB_GETTEXTLEN leaves out the closing null, so the buffer is one longer: a title of 5
    // characters needs 6 and is cut back to 5 afterwards. An error answer of -1 counts as length
    // 0.
    std::string title(static_cast<std::size_t>(std::max<LRESULT>(length, 0)) + 1, '\0');
    sendItem(dialog, IDC_HIT_LIST, LB_GETTEXT, item, reinterpret_cast<LPARAM>(title.data()));
    title.resize(static_cast<std::size_t>(std::max<LRESULT>(length, 0)));
    addRecipeItem(dialog, IDC_PICK_LIST, title, state.picks.add(db, position));
}

void pickListCommand(SearchDialog& state, HWND dialog, int notification) {
    Shell& shell = state.shell;
    Database& db = shell.db;
    const int item = listSelection(dialog, IDC_PICK_LIST);
    const std::int32_t position = positionOfItem(dialog, IDC_PICK_LIST, state.picks, db, item);
    if (position < 0)
        return;
    // A single click only shows the recipe, a double-click takes it off the list. An item whose
    // recipe is no longer found has been passed over above and does neither.
    if (notification == LBN_SELCHANGE) {
        showRecipeAt(shell, position, RecipeFocus::keep);
    } else if (notification == LBN_DBLCLK) {
        // Only the listed flag goes; a mark on the recipe stays. The slot remains in picks, so the
        // data of the other items still holds.
        db.indexBlock[position].flags &= static_cast<std::uint16_t>(~listed);
        sendItem(dialog, IDC_PICK_LIST, LB_DELETESTRING, static_cast<WPARAM>(item));
    }
}

SearchRequest readRequest(SearchDialog& state, HWND dialog) {
    SearchRequest request;
    request.text = controlText(dialog, IDC_SEARCH_TEXT);
    request.category = controlText(dialog, IDC_SEARCH_CATEGORY);
    request.keyword = controlText(dialog, IDC_SEARCH_KEYWORD);
    request.ingredients = controlText(dialog, IDC_SEARCH_INGREDIENTS);
    request.author = controlText(dialog, IDC_SEARCH_AUTHOR);
    request.preparation = controlText(dialog, IDC_SEARCH_PREPARATION);
    request.date = controlText(dialog, IDC_SEARCH_DATE);
    request.ratingText = controlText(dialog, IDC_SEARCH_RATING);
    request.allFields = isChecked(dialog, IDC_SEARCH_ALL_FIELDS);
    // With no item selected the request asks for cookbook -1, the same value that the entry for
    // all cookbooks carries as its data.
    const int item = comboSelection(dialog, IDC_SEARCH_COOKBOOK);
    request.cookbook =
        item < 0 ? -1
                 : static_cast<int>(sendItem(dialog, IDC_SEARCH_COOKBOOK, CB_GETITEMDATA, item));
    request.onlyHitList = state.onlyHitList;
    request.onlyWithPicture = state.onlyWithPicture;
    return request;
}

// A search kept to one cookbook says so when it found nothing there.
std::string noHitText(const Shell& shell, const SearchCriteria& criteria) {
    // The range check keeps the table access below within kCookbooks; any cookbook outside it gets
    // the general text.
    if ((criteria.mask & criterion::allCookbooks) || criteria.cookbook < 0 ||
        criteria.cookbook >= kCookbooks)
        return kNoRecipeFound;
    return "Kein Rezept gefunden im Kochbuch „" +
           std::string(cookbookName(shell.names.cookbookTable[criteria.cookbook])) + "“!";
}

// Control 1000 of the dialog shows the progress while the search runs; messages of the
// run belong to the dialog.
void search(SearchDialog& state, HWND dialog) {
    Shell& shell = state.shell;
    Database& db = shell.db;
    // Stored in the Shell first and used from there, so the next dialog finds the date and rating
    // of this search.
    shell.searchCriteria = takeCriteria(readRequest(state, dialog));
    const SearchCriteria& criteria = shell.searchCriteria;
    // The text enters the history before the run, so a search that finds nothing is remembered
    // too.
    enterIntoHistory(state.history, fieldText(criteria.title));

    const HWND hitList = GetDlgItem(dialog, IDC_HIT_LIST);
    // The items and their slots must be emptied together, as an old item would otherwise point
    // into the new list of hits.
    sendItem(dialog, IDC_HIT_LIST, LB_RESETCONTENT);
    state.hits.clear();
    SearchOutcome outcome;
    {
        ProgressInDialogScope progress(shell, dialog);
        ScopedWaitCursor wait;
        // Filling a visible list item by item would cost more than the search itself.
        SendMessageA(hitList, WM_SETREDRAW, FALSE, 0);
        // Called for each hit while the search runs. LB_ADDSTRING answers where the item landed,
        // and that index, not a running count, gets the slot and the selection. Every hit starts
        // selected because selection stands for the mark.
        outcome = runSearch(db, criteria, [&](std::int32_t position, std::string_view title) {
            const LRESULT item = SendMessageA(hitList, LB_ADDSTRING, 0,
                                              reinterpret_cast<LPARAM>(std::string(title).c_str()));
            SendMessageA(hitList, LB_SETITEMDATA, static_cast<WPARAM>(item),
                         state.hits.add(db, position));
            SendMessageA(hitList, LB_SETSEL, TRUE, item);
        });
        // Turning redraw on again does not paint what was added meanwhile, hence the
        // InvalidateRect after it.
        SendMessageA(hitList, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(hitList, nullptr, TRUE);
        InvalidateRect(GetDlgItem(dialog, IDC_PROGRESS_BAR), nullptr, TRUE);
    }
    setControlText(dialog, IDC_SEARCH_RESULT, searchResultLine(outcome));
    if (outcome.hits > 0) {
        sendItem(dialog, IDC_HIT_LIST, LB_SETCARETINDEX, 0);
        sendItem(dialog, IDC_HIT_LIST, LB_SETTOPINDEX, 0);
        // Acts as a click on the first hit, since the caret was just put there:
        // hitSelectionChanged shows its recipe, and as the item is selected its mark stays. Being
        // posted, it is handled only after the tree has been rebuilt below.
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_HIT_LIST, LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(hitList));
        SetFocus(hitList);
    } else {
        shell.ui.showMessage(noHitText(shell, criteria), MessageKind::warning);
    }
    // The run changed the marks and may have re-read the index.
    rebuildTree(shell);
}

void close(SearchDialog& state, HWND dialog) {
    Shell& shell = state.shell;
    RECT place;
    // The place has to be read while the window still exists. Only the top left corner is saved,
    // the size is not.
    GetWindowRect(dialog, &place);
    PrivateProfile profile(shell.settingsPath);
    writeSearchPosition(profile, {place.left, place.top});
    writeSearchHistory(profile, state.history);
    SetWindowTextA(shell.windows.quickSearchEdit, "");
    SetFocus(shell.windows.quickSearchEdit);
    storeMarks(shell.db);
    // Leaves the marker in place of a text, so the next dialog does not repeat this search unless
    // a new text is put there.
    setFieldText(shell.quickSearchText(), kNothingWaiting);
    // Must stay last: it sends WM_DESTROY and WM_NCDESTROY before it returns, and the latter
    // deletes state.
    DestroyWindow(dialog);
}

// Deals with the dialog's life in the first switch and with its controls in the second, which only
// WM_COMMAND reaches. After WM_NCDESTROY, and after close, state is gone and nothing but the
// return may follow.
INT_PTR handleSearch(HWND dialog, UINT message, WPARAM wParam, LPARAM, SearchDialog& state) {
    switch (message) {
        case WM_INITDIALOG:
            initialize(state, dialog);
            return FALSE;  // the focus is set
        case WM_DESTROY:
            if (state.shell.windows.searchDialog == dialog)
                state.shell.windows.searchDialog = nullptr;
            return FALSE;
        case WM_NCDESTROY:
            // Clears the pointer to the state before deleting it, so that nothing can fetch it
            // from the window afterwards.
            SetWindowLongPtrA(dialog, DWLP_USER, 0);
            delete &state;
            return FALSE;
        case WM_COMMAND:
            break;
        default:
            return FALSE;
    }
    const int control = LOWORD(wParam);
    const int notification = HIWORD(wParam);
    switch (control) {
        case IDC_EXPERT_SEARCH:
            showExpertForm(dialog);
            return FALSE;
        case IDC_SEARCH_ALL_FIELDS:
            // Runs at each click on the box: the criteria fields are greyed while it is checked
            // and usable again when it is not. Their texts stay as they are.
            for (int field : kCriteriaFields)
                enableControl(dialog, field, !isChecked(dialog, IDC_SEARCH_ALL_FIELDS));
            return FALSE;
        case IDC_ONLY_HIT_LIST:
            state.onlyHitList = isChecked(dialog, IDC_ONLY_HIT_LIST);
            return FALSE;
        case IDC_ONLY_WITH_PICTURE:
            state.onlyWithPicture = isChecked(dialog, IDC_ONLY_WITH_PICTURE);
            return FALSE;
        case IDC_SEARCH_COOKBOOK:
            if (notification == CBN_SELCHANGE) {
                const int item = comboSelection(dialog, IDC_SEARCH_COOKBOOK);
                const auto data =
                    static_cast<int>(sendItem(dialog, IDC_SEARCH_COOKBOOK, CB_GETITEMDATA, item));
                // Item data below 0 means all cookbooks. The lists are refilled only when the
                // cookbook really changes, since refilling drops the category and keyword already
                // chosen.
                const int cookbook = data < 0 ? kAllCookbooks : data;
                if (item >= 0 && cookbook != state.listCookbook) {
                    state.listCookbook = cookbook;
                    fillSearchLists(state, dialog, cookbook);
                }
            }
            return FALSE;
        case IDC_HIT_LIST:
            if (notification == LBN_SELCHANGE)
                hitSelectionChanged(state, dialog);
            else if (notification == LBN_DBLCLK)
                pickHit(state, dialog);
            return TRUE;
        case IDC_PICK_LIST:
            pickListCommand(state, dialog, notification);
            return TRUE;
        case IDC_SEARCH:
            search(state, dialog);
            return TRUE;
        case IDCANCEL:
            close(state, dialog);
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace

// Answers null when a search dialog is already open or the index has no entries, as well as when
// the window could not be created. Only one dialog exists at a time, because
// shell.windows.searchDialog holds a single handle.
HWND openSearchDialog(Shell& shell, HWND owner) {
    if (shell.windows.searchDialog || shell.db.lastEntry < 0)
        return nullptr;
    // The dialog owns its state from here on and deletes it when it is destroyed.
    auto* state = new SearchDialog(shell);
    const HWND dialog = createModelessDialog<SearchDialog, handleSearch>(
        shell, dialog_templates::kSearch, owner, *state);
    if (!dialog)
        delete state;
    return dialog;
}

}  // namespace topfland
