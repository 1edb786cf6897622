/*
 * Runs the modal recipe editor on the current recipe of the database. EditorContext lasts for one
 * run and joins the shell to the core RecipeEditor. refill puts the recipe into the controls; row
 * commands and scrolling read the controls back through readFieldsOf, hand them to the editor and
 * refill, while accept reads them a last time before closing. Setting a control causes
 * notifications, so a flag keeps these from counting as the user's changes. initialize replaces
 * the scroll bar's window procedure, and endEditor must put it back before the dialog ends.
 */
#include "shell/edit/recipe_editor_dialog.h"

#include <commdlg.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/db/title_index.h"
#include "core/edit/edit_flow.h"
#include "core/edit/picture_choice.h"
#include "core/edit/recipe_editor.h"
#include "core/units/unit_table.h"
#include "resource.h"
#include "shell/kit/dialog_controls.h"
#include "shell/kit/dialog_kit.h"
#include "shell/kit/dialog_templates.h"
#include "shell/kit/list_type_ahead.h"
#include "shell/kit/shell_win32.h"

namespace topfland {
namespace {

// Typing limits of the fields, set at every refill: each field takes what the recipe keeps
// of it, the preparation text what the record holds.
struct TypingLimit {
    int control;
    int characters;
};
constexpr TypingLimit kTypingLimits[] = {
    {IDC_TITLE, 60},
    {IDC_SERVINGS, 39},
    {IDC_DATE, 10},
    {IDC_EDITOR_AUTHOR, 39},
    {IDC_EDITOR_AMOUNT, 6},
    {IDC_EDITOR_SECTION, 74},
    {IDC_EDITOR_ROW_TEXT, 49},
    {IDC_RECIPE_TEXT, kMaxRecordSize - 1},
    {IDC_CATEGORY, 39},
    {IDC_KEYWORDS, 99},
};

// The number in this text has to agree with the typing limit of the preparation field,
// kMaxRecordSize - 1.
constexpr char kTextTooLong[] =
    "Die Zubereitung nimmt höchstens 64999 Zeichen auf; was darüber hinausgeht, wurde nicht "
    "übernommen.";
constexpr char kDiscardChanges[] = "Änderungen verwerfen?";

// What the editor keeps of the notifications of its fields.
constexpr std::size_t kKeywordsLength = 99;
// The same 39 as the typing limit; cut applies it again to text that was not typed, such as a list
// item.
constexpr std::size_t kCategoryLength = 39;
constexpr std::size_t kAuthorLength = 39;
constexpr std::size_t kDateLength = 11;

// The columns of the list of following rows: section mark, amount, unit, text.
constexpr std::array<INT, 3> kRowListTabStops = {10, 43, 76};

// Lives on the stack of runRecipeEditorDialog. The message handler gets it as a parameter, the
// scroll bar procedure looks it up through the dialog.
struct EditorContext {
    explicit EditorContext(Shell& s) : shell(s), editor(s.db, s.units) {}

    Shell& shell;
    RecipeEditor editor;
    int listCookbook = 0;  // the cookbook chosen, whose names fill the category and keyword boxes
    // The bar's own procedure, kept for passing messages on and for putting it back at the end.
    WNDPROC scrollBarProcedure = nullptr;
    std::string openedTitleKey;  // the key of the title the recipe had when the editor opened
    bool filling = false;        // the fields are being filled, not typed into
    bool changed = false;        // the user changed something since the editor opened
};

// Counts bytes: 45 cut to 39 lose the last 6, and a shorter text comes back whole.
std::string cut(const std::string& text, std::size_t length) {
    return text.substr(0, std::min(text.size(), length));
}

HWND item(HWND dialog, int control) {
    return GetDlgItem(dialog, control);
}

// Fills the category and keyword boxes with the names collected for the cookbook; the
// texts the fields hold stay.
void fillEditorLists(HWND dialog, const NameTables& names, int cookbook) {
    // Emptying a combo box can also clear its edit field, so the texts are read first and set
    // again at the end.
    const std::string category = controlText(dialog, IDC_CATEGORY);
    const std::string keywords = controlText(dialog, IDC_KEYWORDS);
    clearComboItems(dialog, IDC_CATEGORY);
    clearComboItems(dialog, IDC_KEYWORDS);
    // Byte 31 of a slot holds the cookbook the name belongs to. Both sides are compared as
    // unsigned char, so that a value above 127 does not turn negative on one side.
    const auto belongs = [cookbook](const NameSlot& slot) {
        return static_cast<unsigned char>(slot.bytes[31]) == static_cast<unsigned char>(cookbook);
    };
    // lastCategory is the index of the last slot in use and not a count, so the loop includes it;
    // a value of -1 adds nothing.
    for (std::int32_t i = 0; i <= names.lastCategory; ++i) {
        const NameSlot& slot = names.categoryTable[static_cast<std::size_t>(i)];
        if (belongs(slot))
            addComboItem(dialog, IDC_CATEGORY, std::string(slotName(slot)));
    }
    for (std::int32_t i = 0; i <= names.lastKeyword; ++i) {
        const NameSlot& slot = names.keywordTable[static_cast<std::size_t>(i)];
        if (belongs(slot))
            addComboItem(dialog, IDC_KEYWORDS, std::string(slotName(slot)));
    }
    setControlText(dialog, IDC_CATEGORY, category);
    setControlText(dialog, IDC_KEYWORDS, keywords);
}

// Takes the texts and the unit as they stand in the controls. Rating, cookbook and picture are not
// among them, because runCommand keeps those when they change.
EditorFields readFieldsOf(HWND dialog) {
    EditorFields fields;
    fields.title = controlText(dialog, IDC_TITLE);
    fields.keywords = controlText(dialog, IDC_KEYWORDS);
    fields.category = controlText(dialog, IDC_CATEGORY);
    fields.author = controlText(dialog, IDC_EDITOR_AUTHOR);
    fields.date = controlText(dialog, IDC_DATE);
    fields.servings = controlText(dialog, IDC_SERVINGS);
    fields.instructions = controlText(dialog, IDC_RECIPE_TEXT);
    fields.amount = controlText(dialog, IDC_EDITOR_AMOUNT);
    fields.section = controlText(dialog, IDC_EDITOR_SECTION);
    fields.text = controlText(dialog, IDC_EDITOR_ROW_TEXT);
    const int selected = listSelection(dialog, IDC_EDITOR_UNITS);
    // The item data is the row in the unit table, stored by initialize; the position in the list
    // need not be the same number. Without a selection the unit is -1.
    fields.unitRow =
        selected < 0 ? -1 : static_cast<int>(listItemData(dialog, IDC_EDITOR_UNITS, selected));
    return fields;
}

// The path lies in a buffer of fixed size, so the read stops at kPicturePathSize even if no null
// comes before.
std::string picturePathText(const Database& db) {
    return std::string(db.currentPicturePath.data(),
                       boundedLength(db.currentPicturePath.data(), kPicturePathSize));
}

// The unit of the row: the blank unit, or the row's own when it has a code; the list is
// scrolled so that two units above it stay in sight.
void selectUnit(HWND dialog, const IngredientLine& row) {
    const HWND units = item(dialog, IDC_EDITOR_UNITS);
    // The first item is the starting point and stays selected when the row has no unit code or its
    // unit is not in the list.
    SendMessageA(units, LB_SETCURSEL, 0, 0);
    SendMessageA(units, LB_SETTOPINDEX, 0, 0);
    if (row.unitCode[0] == 0)
        return;
    const std::string unit(fieldText(row.unit));
    // The whole name has to match, so a unit "g" does not stop at "gr"; -1 starts the search at
    // the top.
    const LRESULT found = SendMessageA(units, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(unit.c_str()));
    if (found == LB_ERR)
        return;
    SendMessageA(units, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
    // Found at 7, the list begins with item 5; found at 0 or 1, it stays at the top.
    if (found > 1)
        SendMessageA(units, LB_SETTOPINDEX, static_cast<WPARAM>(found - 2), 0);
}

// Fills the controls from two sources: the header comes as a parameter, while the picture path,
// the ingredient rows and the preparation text come from shell.db.
void fill(HWND dialog, EditorContext& context, const RecipeHeader& header) {
    Shell& shell = context.shell;
    Database& db = shell.db;
    // These limits hold for typing only; the texts set below are not shortened by them.
    for (const TypingLimit& limit : kTypingLimits)
        limitControlText(dialog, limit.control, limit.characters);

    setControlText(dialog, IDC_TITLE, header.title);
    setControlText(dialog, IDC_KEYWORDS, header.keywords);
    setControlText(dialog, IDC_CATEGORY, header.category);
    setControlText(dialog, IDC_SERVINGS, header.servings);
    setControlText(dialog, IDC_PICTURE, picturePathText(db));
    // The date and author typed last stand in for a recipe that names none. The fields
    // are read first: setting one tells the editor, which takes it as the new default.
    const std::string date(fieldText(header.date));
    const std::string author(fieldText(header.author));
    const std::string defaultDate = shell.defaultDate;
    const std::string defaultAuthor = shell.defaultAuthor;
    setControlText(dialog, IDC_DATE, date.empty() ? defaultDate : date);
    setControlText(dialog, IDC_EDITOR_AUTHOR, author.empty() ? defaultAuthor : author);

    // Needs the six rating ids to follow one another: rating 3 checks IDC_EDITOR_RATING_1 + 2. A
    // rating outside 1 to 6 leaves the buttons as they are.
    if (header.rating >= 1 && header.rating <= 6)
        CheckRadioButton(dialog, IDC_EDITOR_RATING_1, IDC_EDITOR_RATING_6,
                         IDC_EDITOR_RATING_1 - 1 + header.rating);
    // The cookbook chosen in this run and not the stored one, so that a refill after a row command
    // keeps the user's choice.
    selectComboItem(dialog, IDC_EDITOR_COOKBOOK, context.listCookbook);

    const int currentRow = context.editor.currentRow();
    setControlText(dialog, IDC_EDITOR_ROW_NUMBER, rowNumberText(currentRow));

    const HWND rowList = item(dialog, IDC_EDITOR_ROW_LIST);
    // Drawing is off while the list is rebuilt, which avoids flicker. It has to be switched on
    // again below, and the list is then repainted because nothing was drawn meanwhile.
    SendMessageA(rowList, WM_SETREDRAW, FALSE, 0);
    SendMessageA(rowList, LB_RESETCONTENT, 0, 0);
    // LB_SETTABSTOPS gets a pointer to plain INTs, so a local copy is handed over in place of the
    // constant.
    std::array<INT, 3> tabStops = kRowListTabStops;
    SendMessageA(rowList, LB_SETTABSTOPS, tabStops.size(),
                 reinterpret_cast<LPARAM>(tabStops.data()));
    // The current row can be the slot after the last row, where a new one is typed, so currentRows
    // must have room for that index too.
    const IngredientLine& row = db.currentRows[static_cast<std::size_t>(currentRow)];
    setControlText(dialog, IDC_EDITOR_AMOUNT, amountFieldText(row.exchangeQuantity));
    selectUnit(dialog, row);
    setControlText(dialog, IDC_EDITOR_ROW_TEXT, row.text);
    setControlText(dialog, IDC_EDITOR_SECTION, row.section);
    const std::vector<std::string> lines = rowListLines(db, currentRow);
    for (const std::string& line : lines)
        addListItem(dialog, IDC_EDITOR_ROW_LIST, line);
    // The rows typed before the slot end with the one appended last, which stays in view.
    if (currentRow >= context.editor.rowCount() && !lines.empty())
        SendMessageA(rowList, LB_SETTOPINDEX, lines.size() - 1, 0);
    SendMessageA(rowList, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(rowList, nullptr, TRUE);

    // Read up to the first null or up to kMaxRecordSize, whichever comes first.
    const char* text = db.recordBuffer.data();
    setControlText(dialog, IDC_RECIPE_TEXT, std::string(text, boundedLength(text, kMaxRecordSize)));
}

// Filling the fields tells the dialog of every text set; none of that is the user's change.
void refill(HWND dialog, EditorContext& context, const RecipeHeader& header) {
    // The notifications arrive while fill is still running, so the flag need only span the call.
    // It holds back context.changed alone: runCommand still acts on them, which is how a date or
    // author set here becomes the default.
    context.filling = true;
    fill(dialog, context, header);
    context.filling = false;
}

// Refills from the header the commands write to; refillRecipeEditor lets its caller pass another
// one.
void refill(HWND dialog, EditorContext& context) {
    refill(dialog, context, context.shell.db.currentHeader);
}

// The row buttons, and with them Enter, work only while the user is at the row's amount or
// text or on the buttons themselves.
void switchRowButtons(HWND dialog, int command) {
    const HWND focus = GetFocus();
    // Without a focus inside the dialog this is 0, and the command alone decides.
    const int focused = focus && IsChild(dialog, focus) ? GetDlgCtrlID(focus) : 0;
    // IDOK switches the buttons on wherever the focus is; for other commands the focus decides.
    bool enabled = command == IDOK;
    switch (focused) {
        case IDC_EDITOR_AMOUNT:
        case IDC_EDITOR_ROW_TEXT:
        case IDC_EDITOR_DELETE_ROW:
        case IDC_EDITOR_INSERT_ROW:
        case IDOK:
            enabled = true;
            break;
        default:
            break;
    }
    enableControl(dialog, IDC_EDITOR_DELETE_ROW, enabled);
    enableControl(dialog, IDC_EDITOR_INSERT_ROW, enabled);
    enableControl(dialog, IDOK, enabled);
}

// The scroll bar tells nobody when it gets the focus; it reports that as a command of its
// own, so that the row buttons are switched off while the user is on it.
LRESULT CALLBACK rowScrollBarProcedure(HWND bar, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND dialog = GetParent(bar);
    EditorContext* context = dialogContext<EditorContext>(dialog);
    // Posted and not sent, so that the focus has finished moving when switchRowButtons asks for
    // it.
    if (message == WM_SETFOCUS)
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_EDITOR_ROW_SCROLL, 0),
                     reinterpret_cast<LPARAM>(bar));
    // Without a context the bar's own procedure is not known, so the default one answers.
    return context ? CallWindowProcA(context->scrollBarProcedure, bar, message, wParam, lParam)
                   : DefWindowProcA(bar, message, wParam, lParam);
}

void choosePictureFile(Shell& shell) {
    Database& db = shell.db;
    char fileName[kPicturePathSize] = {};
    // At most one character less than the buffer is copied into zeroed memory, so the name offered
    // to the file dialog ends with a null.
    std::copy_n(db.currentPicturePath.data(), kPicturePathSize - 1, fileName);
    OPENFILENAMEA request{};
    request.lStructSize = sizeof request;
    // Pairs of shown text and pattern, each ended by a null. The null the compiler adds to the
    // literal makes the second one in a row, which ends the list.
    request.lpstrFilter = "JPEG-Bilder (*.jpg, *.jpeg)\0*.jpg;*.jpeg\0Alle Dateien\0*.*\0";
    request.lpstrFile = fileName;
    request.nMaxFile = sizeof fileName;
    // A null pointer leaves the starting folder to Windows.
    request.lpstrInitialDir =
        shell.settings.pictureFolder.empty() ? nullptr : shell.settings.pictureFolder.c_str();
    request.lpstrTitle = "Bildposition einlesen";
    request.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    // Owned by the editor, so that the editor stays the one window that takes input.
    // Cancelling the choice keeps the picture; "Kein Bild" takes it away.
    if (!runCommonDialog(shell, [&request](HWND owner) {
            request.hwndOwner = owner;
            return GetOpenFileNameA(&request);
        }))
        return;
    // The next choice of a picture starts in the folder of this one.
    shell.settings.pictureFolder = folderOf(fileName);
    const std::string stored = storedPicturePath(fileName, db.programFolder);
    // Zeroed first, so that nothing of a longer old path remains behind the new one. Copying one
    // character less than the size keeps a null at the end.
    db.currentPicturePath.fill(0);
    std::copy_n(stored.data(), std::min<std::size_t>(stored.size(), kPicturePathSize - 1),
                db.currentPicturePath.data());
}

// The order matters: the lists need their items before refill selects a unit and a cookbook among
// them, and the focus must be set before switchRowButtons, which goes by it.
void initialize(HWND dialog, EditorContext& context) {
    Shell& shell = context.shell;
    Database& db = shell.db;
    context.listCookbook = db.currentEntry.cookbook;
    fillEditorLists(dialog, shell.names, context.listCookbook);
    for (int cookbook = 0; cookbook < kCookbooks; ++cookbook)
        addComboItem(dialog, IDC_EDITOR_COOKBOOK,
                     std::string(cookbookName(shell.names.cookbookTable[cookbook])));
    const HWND units = item(dialog, IDC_EDITOR_UNITS);
    for (int row = 0; row < shell.units.count; ++row) {
        const std::string name(fieldText(shell.units.rows[row].name));
        const LRESULT added =
            SendMessageA(units, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        // The answer to LB_ADDSTRING says where the item landed, which in a sorted list is not the
        // row number. The row goes along as item data, for readFieldsOf to read.
        SendMessageA(units, LB_SETITEMDATA, static_cast<WPARAM>(added), row);
    }
    findItemsByTypedBeginning(units);
    const HWND scrollBar = item(dialog, IDC_EDITOR_ROW_SCROLL);
    // One position for each row and one more for the slot of a new row: 5 ingredients give 0 to 5.
    // A negative count is taken as 0.
    SetScrollRange(scrollBar, SB_CTL, 0, std::max(int{db.currentHeader.ingredientCount}, 0), TRUE);
    SetScrollPos(scrollBar, SB_CTL, 0, TRUE);
    // From here on the bar's messages pass through rowScrollBarProcedure, which hands them on to
    // the procedure kept here.
    context.scrollBarProcedure = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
        scrollBar, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(rowScrollBarProcedure)));
    shell.windows.editorDialog = dialog;
    char key[68];
    formTitleKey(db.currentHeader.title, key);
    // Kept as a key and not as the title, because acceptsTitle compares it with a key formed in
    // the same way.
    context.openedTitleKey = std::string(fieldText(key));
    refill(dialog, context);
    // The title is what a person types first.
    SetFocus(item(dialog, IDC_TITLE));
    // Command 0 is not IDOK, so only the focus counts; it is on the title, and the row buttons
    // start switched off.
    switchRowButtons(dialog, 0);
}

void endEditor(HWND dialog, EditorContext& context, INT_PTR result) {
    // Put back before the dialog goes, because the replacement depends on the context, which ends
    // together with the run.
    SetWindowLongPtrA(item(dialog, IDC_EDITOR_ROW_SCROLL), GWLP_WNDPROC,
                      reinterpret_cast<LONG_PTR>(context.scrollBarProcedure));
    context.shell.windows.editorDialog = nullptr;
    EndDialog(dialog, result);
}

// The buttons tell when they get and lose the focus (for the row-button rule); only a click
// is a command.
bool isButton(int command) {
    switch (command) {
        case IDOK:
        case IDCANCEL:
        case IDC_EDITOR_INSERT_ROW:
        case IDC_EDITOR_DELETE_ROW:
        case IDC_EDITOR_PICTURE_FILE:
        case IDC_EDITOR_NO_PICTURE:
        case IDC_EDITOR_ACCEPT:
            return true;
        default:
            // Covers the rating buttons as a range, which needs their ids to be consecutive.
            return command >= IDC_EDITOR_RATING_1 && command <= IDC_EDITOR_RATING_6;
    }
}

// Whether a notification is the user changing the recipe: typing into a field, choosing
// from a list, a rating, a row button or a picture.
bool changesRecipe(int command, int notification) {
    switch (command) {
        case IDC_TITLE:
        case IDC_SERVINGS:
        case IDC_DATE:
        case IDC_EDITOR_AUTHOR:
        case IDC_EDITOR_AMOUNT:
        case IDC_EDITOR_SECTION:
        case IDC_EDITOR_ROW_TEXT:
        case IDC_RECIPE_TEXT:
            return notification == EN_CHANGE;
        case IDC_CATEGORY:
        case IDC_KEYWORDS:
        case IDC_EDITOR_COOKBOOK:
            // Typed text and a chosen item each have their own notification; opening the list or
            // moving the focus counts as no change.
            return notification == CBN_EDITCHANGE || notification == CBN_SELCHANGE;
        case IDC_EDITOR_UNITS:
            return notification == LBN_SELCHANGE;
        case IDOK:
        case IDC_EDITOR_INSERT_ROW:
        case IDC_EDITOR_DELETE_ROW:
        case IDC_EDITOR_PICTURE_FILE:
            // BN_CLICKED is 0, which Enter also sends along with IDOK, so a row appended by Enter
            // counts as a change too.
            return notification == BN_CLICKED;
        default:
            return command >= IDC_EDITOR_RATING_1 && command <= IDC_EDITOR_RATING_6 &&
                   notification == BN_CLICKED;
    }
}

// A title already stored (other than the recipe's own) makes a second recipe of that
// title; the user says whether that is meant.
bool acceptsTitle(HWND dialog, EditorContext& context) {
    // The typed title is put into an otherwise empty header, because findTitle takes a header and
    // not a text.
    RecipeHeader typed{};
    setFieldText(typed.title, controlText(dialog, IDC_TITLE));
    char key[68];
    formTitleKey(typed.title, key);
    std::int32_t position = 0;
    // The recipe's own key passes before the lookup; otherwise saving under an unchanged title
    // would find the recipe itself and ask.
    if (fieldText(key) == context.openedTitleKey || !findTitle(context.shell.db, typed, position))
        return true;
    const std::string question = "Ein Rezept „" + std::string(fieldText(typed.title)) +
                                 "“ ist schon gespeichert. Trotzdem ein weiteres Rezept dieses "
                                 "Namens speichern?";
    return context.shell.ui.showMessage(question, MessageKind::destructiveQuestion) ==
           MessageAnswer::yes;
}

// An untouched recipe closes without a question. After a change only a clear yes lets the cancel
// go on.
bool discardsChanges(EditorContext& context) {
    return !context.changed ||
           context.shell.ui.showMessage(kDiscardChanges, MessageKind::destructiveQuestion) ==
               MessageAnswer::yes;
}

// Carries out one notification. Fields without a case here, such as title and servings, are simply
// left in their controls until readFieldsOf collects them.
void runCommand(HWND dialog, EditorContext& context, int command, int notification) {
    if (command == IDC_RECIPE_TEXT && notification == EN_MAXTEXT) {
        context.shell.ui.showMessage(kTextTooLong, MessageKind::warning);
        return;
    }
    // Without this, moving the focus onto the delete button would already remove a row.
    if (isButton(command) && notification != BN_CLICKED)
        return;
    Shell& shell = context.shell;
    RecipeHeader& header = shell.db.currentHeader;
    RecipeEditor& editor = context.editor;
    switch (command) {
        case IDC_KEYWORDS:
            // Written into the header at once, because the refill after a row command shows the
            // header's keywords; text held only in the field would be overwritten. The category
            // works the same way.
            setFieldText(header.keywords, cut(controlText(dialog, IDC_KEYWORDS), kKeywordsLength));
            break;
        case IDC_CATEGORY:
            setFieldText(header.category, cut(controlText(dialog, IDC_CATEGORY), kCategoryLength));
            break;
        case IDC_EDITOR_AUTHOR:
            // The author goes to the shell's default, which outlasts this dialog; readFieldsOf
            // takes the recipe's own author from the field. The date is handled alike.
            shell.defaultAuthor = cut(controlText(dialog, IDC_EDITOR_AUTHOR), kAuthorLength);
            break;
        case IDC_DATE:
            shell.defaultDate = cut(controlText(dialog, IDC_DATE), kDateLength);
            break;
        case IDC_EDITOR_RATING_1:
        case IDC_EDITOR_RATING_2:
        case IDC_EDITOR_RATING_3:
        case IDC_EDITOR_RATING_4:
        case IDC_EDITOR_RATING_5:
        case IDC_EDITOR_RATING_6:
            // The reverse of the sum in fill: the third button, IDC_EDITOR_RATING_1 + 2, gives 3.
            header.rating = static_cast<std::uint8_t>(command - (IDC_EDITOR_RATING_1 - 1));
            break;
        case IDC_EDITOR_COOKBOOK:
            // The chosen cookbook itself is taken only on accept; its names are offered now.
            if (notification == CBN_SELCHANGE) {
                const int chosen = comboSelection(dialog, IDC_EDITOR_COOKBOOK);
                // A negative number is no choice, and choosing the same cookbook again needs no
                // new lists.
                if (chosen >= 0 && chosen != context.listCookbook) {
                    context.listCookbook = chosen;
                    fillEditorLists(dialog, shell.names, chosen);
                }
            }
            break;
        case IDOK:
            // When the editor does not take the row, there is no refill, and the fields keep what
            // was typed.
            if (editor.append(readFieldsOf(dialog))) {
                // The focus returns to the amount, ready for the next ingredient.
                SendMessageA(dialog, WM_NEXTDLGCTL,
                             reinterpret_cast<WPARAM>(item(dialog, IDC_EDITOR_AMOUNT)), TRUE);
                refill(dialog, context);
            }
            break;
        case IDC_EDITOR_INSERT_ROW:
            if (editor.insert(readFieldsOf(dialog)))
                refill(dialog, context);
            break;
        case IDC_EDITOR_DELETE_ROW:
            if (editor.remove(readFieldsOf(dialog)))
                refill(dialog, context);
            break;
        case IDC_EDITOR_PICTURE_FILE:
            choosePictureFile(shell);
            setControlText(dialog, IDC_PICTURE, picturePathText(shell.db));
            break;
        case IDC_EDITOR_NO_PICTURE:
            shell.db.currentPicturePath.fill(0);
            setControlText(dialog, IDC_PICTURE, picturePathText(shell.db));
            break;
        case IDC_EDITOR_ACCEPT:
            // Asked before the editor accepts anything; without a yes the dialog stays open with
            // all fields as typed.
            if (!acceptsTitle(dialog, context))
                break;
            // Only here does the cookbook chosen in the box reach the editor.
            editor.accept(readFieldsOf(dialog), context.listCookbook);
            endEditor(dialog, context, 1);
            break;
        case IDCANCEL:
            if (!discardsChanges(context))
                break;
            // Keywords, category, rating and picture were written into shell.db during editing, so
            // closing the window alone would not be enough; the editor is told of the cancel
            // first.
            editor.cancel();
            endEditor(dialog, context, 0);
            break;
        default:
            break;
    }
}

ScrollRequest scrollRequestOf(int code) {
    switch (code) {
        case SB_LINEUP:
            return ScrollRequest::lineUp;
        case SB_LINEDOWN:
            return ScrollRequest::lineDown;
        case SB_PAGEUP:
            return ScrollRequest::pageUp;
        case SB_PAGEDOWN:
            return ScrollRequest::pageDown;
        // Sent while the thumb is being dragged, so the rows follow it. The release,
        // SB_THUMBPOSITION, falls under other.
        case SB_THUMBTRACK:
            return ScrollRequest::thumbTrack;
        default:
            return ScrollRequest::other;
    }
}

void scrollRows(HWND dialog, EditorContext& context, int code, int thumb) {
    // The fields are read before the refill overwrites them and go to the editor along with the
    // request.
    context.editor.scroll(scrollRequestOf(code), thumb, readFieldsOf(dialog));
    refill(dialog, context);
    // The bar is set to the row the editor settled on, which need not be the one asked for.
    SetScrollPos(item(dialog, IDC_EDITOR_ROW_SCROLL), SB_CTL, context.editor.currentRow(), TRUE);
}

INT_PTR handleEditor(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                     EditorContext& context) {
    switch (message) {
        case WM_INITDIALOG:
            initialize(dialog, context);
            return FALSE;  // the focus is set
        case WM_COMMAND:
            if (!context.filling && changesRecipe(LOWORD(wParam), HIWORD(wParam)))
                context.changed = true;
            // Runs for each command, focus notifications included, so that the row buttons follow
            // the focus.
            switchRowButtons(dialog, LOWORD(wParam));
            runCommand(dialog, context, LOWORD(wParam), HIWORD(wParam));
            return TRUE;
        case WM_VSCROLL:
            if (reinterpret_cast<HWND>(lParam) == item(dialog, IDC_EDITOR_ROW_SCROLL)) {
                // The position comes in the high word, which is 16 bits wide; it means something
                // only for the thumb codes.
                scrollRows(dialog, context, LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}

// Sends the search dialog its own cancel command. Sent and not posted, so that it has been handled
// when this returns.
void closeSearchDialog(Shell& shell) {
    if (shell.windows.searchDialog)
        SendMessageA(shell.windows.searchDialog, WM_COMMAND, IDCANCEL, 0);
}

// Gives the core's edit flow what it needs from the shell as callbacks: closing the search and
// running the editor. The callbacks hold the shell by reference, so the shell must outlive them.
EditorCall editorCall(Shell& shell) {
    return EditorCall{[&shell] { closeSearchDialog(shell); },
                      [&shell] { return runRecipeEditorDialog(shell, shell.windows.mainWindow); },
                      &shell.names};
}

}  // namespace

bool runRecipeEditorDialog(Shell& shell, HWND owner) {
    // New for each run, so changed starts as false and no title key or cookbook choice is left
    // from the recipe before.
    EditorContext context(shell);
    // endEditor passes 1 on accept and 0 on cancel; any result other than 1 counts as not
    // accepted.
    return runModalDialog<EditorContext, handleEditor>(shell, dialog_templates::kRecipeEditor,
                                                       owner, context) == 1;
}

void refillRecipeEditor(HWND editor, const RecipeHeader& header) {
    // Nothing happens when the window carries no editor context.
    if (EditorContext* context = dialogContext<EditorContext>(editor))
        refill(editor, *context, header);
}

void enterNewRecipeCommand(Shell& shell) {
    enterNewRecipe(shell.db, editorCall(shell));
}

void changeShownRecipeCommand(Shell& shell) {
    changeShownRecipe(shell.db, editorCall(shell));
}

}  // namespace topfland
