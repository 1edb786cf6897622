/*
 * Drives the recipe editor the way a user would and checks what reaches the view pane and the
 * database. A test queues steps on the DialogDriver and then sends the view pane a command that
 * opens the modal editor; the steps run while that command is still waiting. Each step waits for
 * its own window, and keys or commands that are posted take effect after the step returns, so
 * their results are checked in the next step. Recipes are prepared with store and show, and read
 * back with stored and find. These share the database's scratch buffers, so the order of the calls
 * matters.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/db/name_tables.h"
#include "core/db/record_store.h"
#include "core/db/title_index.h"
#include "core/edit/recipe_editor.h"
#include "resource.h"
#include "shell/view/view_pane_dialog.h"
#include "support/dialog_driver.h"
#include "support/shell_fixture.h"
#include "support/window_shot.h"

namespace topfland::gui {
namespace {

// The steps know the editor by this caption, so it must match the dialog's title exactly.
constexpr char kEditorCaption[] = "Rezept eingeben/ändern";

// One ingredient row for Editor::store. A row with quantity 0 and empty texts counts as an empty
// row, which ends a recipe in the editor.
struct Row {
    double quantity;
    const char* unit;
    const char* text;
    const char* section = "";
};

// The editor as a person uses it: fields typed into, the focus put somewhere, keys pressed.
void type(HWND editor, int control, const std::string& text) {
    // Replaces the whole content. The typing limit of an edit control does not apply to text set
    // this way, so the tests keep to the limits themselves.
    SetDlgItemTextA(editor, control, text.c_str());
}

// With TRUE as the last argument the message takes a window handle. Unlike a bare SetFocus it lets
// the dialog manager keep the default button in step with the focus, which decides what Enter
// does.
void focus(HWND editor, int control) {
    SendMessageA(editor, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(editor, control)),
                 TRUE);
}

// The search starts before the first item and compares whole strings without regard to case. On an
// unknown unit the ASSERT leaves just this helper; the test itself runs on, marked as failed.
void chooseUnit(HWND editor, const char* unit) {
    const HWND units = GetDlgItem(editor, IDC_EDITOR_UNITS);
    const LRESULT found = SendMessageA(units, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(unit));
    ASSERT_NE(found, LB_ERR) << unit;
    SendMessageA(units, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
}

// Fills the fields of the row on show. Enter or a row button then decides whether it is appended
// or inserted.
void typeRow(HWND editor, const char* amount, const char* unit, const char* text,
             const char* section = "") {
    type(editor, IDC_EDITOR_AMOUNT, amount);
    chooseUnit(editor, unit);
    type(editor, IDC_EDITOR_ROW_TEXT, text);
    type(editor, IDC_EDITOR_SECTION, section);
}

// Enter goes through the dialog's own message loop, as a key press would.
void pressEnter() {
    // Posted to the control that has the focus at this moment, so set the focus first. The effect
    // can be seen in the next step, not in the one that calls this.
    PostMessageA(GetFocus(), WM_KEYDOWN, VK_RETURN, 0x001C0001);
    PostMessageA(GetFocus(), WM_KEYUP, VK_RETURN, 0xC01C0001);
}

// A click: the button gets the focus, then its command.
void click(HWND editor, int button) {
    // The focus comes first because leaving a field is part of a real click. The command is sent,
    // so its work is done when this returns, and a question it asks is answered within the call.
    focus(editor, button);
    SendMessageA(editor, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(editor, button)));
}

// The request is one of the SB_ codes: SB_LINEDOWN goes on to the next row and SB_LINEUP back to
// the one before. The move is complete on return.
void scroll(HWND editor, int request) {
    SendMessageA(editor, WM_VSCROLL, MAKEWPARAM(request, 0),
                 reinterpret_cast<LPARAM>(GetDlgItem(editor, IDC_EDITOR_ROW_SCROLL)));
}

// Items read "\tamount\tunit\ttext", and the empty slot reads "\t \t\t". While a row is on show,
// the list holds what follows it, slot included; while the slot at the end is on show, it holds
// the rows typed before it.
std::vector<std::string> rowList(HWND editor) {
    return listBoxItems(editor, IDC_EDITOR_ROW_LIST);
}

// Append (IDOK), insert and delete must be enabled or disabled together. A difference is reported
// here, and the state of append is the answer.
bool rowButtonsEnabled(HWND editor) {
    const bool append = IsWindowEnabled(GetDlgItem(editor, IDOK));
    EXPECT_EQ(IsWindowEnabled(GetDlgItem(editor, IDC_EDITOR_INSERT_ROW)) != 0, append);
    EXPECT_EQ(IsWindowEnabled(GetDlgItem(editor, IDC_EDITOR_DELETE_ROW)) != 0, append);
    return append;
}

// The program runs with its main window and view pane, and one driver serves the whole test.
class Editor : public ShellTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        driver = std::make_unique<DialogDriver>();
    }

    // Stores a recipe into the running program's database; answers its position.
    std::int32_t store(const char* title, const std::vector<Row>& rows, std::uint16_t cookbook = 0,
                       const char* picture = "", const char* category = "") {
        Database& db = shell->db;
        RecipeHeader header{};
        setFieldText(header.title, title);
        setFieldText(header.category, category);
        header.ingredientCount = static_cast<std::int32_t>(rows.size());
        // Clears every row first, so that nothing from an earlier recipe stands behind the new
        // rows.
        std::fill(db.currentRows.begin(), db.currentRows.end(), IngredientLine{});
        for (std::size_t i = 0; i < rows.size(); ++i) {
            IngredientLine& line = db.currentRows[i];
            // Both quantities get the same value, as if no conversion had been made.
            line.quantity = line.exchangeQuantity = rows[i].quantity;
            // The code is "x" for any unit given and empty where there is none. Tests that check
            // real codes therefore enter their rows through the editor.
            setFieldText(line.unitCode, rows[i].unit[0] ? "x" : "");
            setFieldText(line.unit, rows[i].unit);
            setFieldText(line.text, rows[i].text);
            setFieldText(line.section, rows[i].section);
        }
        db.currentPicturePath.fill(0);
        std::strcpy(db.currentPicturePath.data(), picture);
        std::vector<char> text(kMaxRecordSize);
        // Every stored recipe has this text, which is why the expected view pane texts end in
        // "Backen.".
        std::strcpy(text.data(), "Backen.");
        db.currentEntry = IndexEntry{};
        db.currentEntry.cookbook = cookbook;
        std::int32_t position = 0;
        EXPECT_TRUE(storeRecipe(db, {header, db.currentRows.data(), text.data()}, position, true,
                                db.currentEntry.cookbook));
        return position;
    }

    // Makes the stored recipe the current one, in the database and in the view pane.
    // IDC_CHANGE_RECIPE works on it, and a cancelled editor returns to it.
    void show(std::int32_t position) {
        Database& db = shell->db;
        readRecipe(db, db.currentHeader, db.currentRows.data(), position, ReadMode::wholeRecord);
        db.currentPos = position;
        fillRecipeFields(*shell, db.currentHeader, shell->windows.viewPane);
    }

    // A step that works the editor once it is in front.
    void onEditor(std::function<void(HWND)> step) {
        // The step is copied into the driver because it runs later, inside run(). For a window
        // with another caption it answers false and stays in the queue.
        driver->then([step](HWND dialog) {
            if (windowText(dialog) != kEditorCaption)
                return false;
            step(dialog);
            return true;
        });
    }

    // Runs the view pane's command through the steps given before.
    void run(int command, int stepsLeft = 0) {
        // Does not return until the editor has closed, so the steps must be queued beforehand, and
        // one of them has to close it.
        SendMessageA(shell->windows.viewPane, WM_COMMAND, command, 0);
        pump();
        // Only zero or not zero counts here: a nonzero stepsLeft demands that the queue was not
        // worked off to its end.
        EXPECT_EQ(driver->allStepsDone(), stepsLeft == 0);
        EXPECT_EQ(shell->windows.editorDialog, nullptr);
    }

    // Split the work into several steps wherever a posted key or command has to take effect before
    // the next check.
    void edit(int command, const std::vector<std::function<void(HWND)>>& steps, int stepsLeft = 0) {
        for (const auto& step : steps)
            onEditor(step);
        run(command, stepsLeft);
    }

    // A step for the picture file dialog.
    void onFileDialog(std::function<void(HWND)> answer) {
        // Queued between editor steps, it holds these back until the file dialog has been
        // answered.
        driver->then([answer](HWND dialog) {
            if (!isFileDialog(dialog))
                return false;
            answer(dialog);
            return true;
        });
    }

    std::string shown(int control) { return itemText(shell->windows.viewPane, control); }

    // Besides the header returned, this leaves the recipe's rows in currentRows and its text in
    // recordBuffer. Tests look there afterwards, so no other read may come between.
    RecipeHeader stored(std::int32_t position) {
        RecipeHeader header{};
        readRecipe(shell->db, header, shell->db.currentRows.data(), position,
                   ReadMode::wholeRecord);
        return header;
    }

    // Answers -1 if no recipe has the title. Positions follow the order of titles, so they can
    // change when a recipe is stored or renamed.
    std::int32_t find(const char* title) {
        RecipeHeader header{};
        setFieldText(header.title, title);
        std::int32_t position = -1;
        return findTitle(shell->db, header, position) ? position : -1;
    }

    std::unique_ptr<DialogDriver> driver;
};

// Both are posted, so the step can return before the editor starts to close.
const auto accept = [](HWND editor) { PostMessageA(editor, WM_COMMAND, IDC_EDITOR_ACCEPT, 0); };
const auto cancel = [](HWND editor) { PostMessageA(editor, WM_COMMAND, IDCANCEL, 0); };

TEST_F(Editor, NewRecipeTypedWithEnterIsStoredFoundAndSurvivesARestart) {
    edit(IDC_NEW_RECIPE,
         {[](HWND editor) {
              EXPECT_EQ(itemText(editor, IDC_EDITOR_ROW_NUMBER), "#1");
              EXPECT_EQ(comboBoxItems(editor, IDC_EDITOR_COOKBOOK).size(), 100u);
              EXPECT_EQ(SendDlgItemMessageA(editor, IDC_EDITOR_UNITS, LB_GETCURSEL, 0, 0), 0)
                  << "the blank unit comes first and is chosen";
              type(editor, IDC_TITLE, "Bananenbrot");
              type(editor, IDC_SERVINGS, "1 Kastenform");
              type(editor, IDC_DATE, "15.12.2026");
              type(editor, IDC_EDITOR_AUTHOR, "Anna");
              click(editor, IDC_EDITOR_RATING_2);
              // A decimal comma is understood as well as a point: "1,5" is stored as 1.5 and shown
              // as "1.5".
              typeRow(editor, "1,5", "g", "Mehl", "Teig");
              // The row buttons are enabled while the amount field has the focus, so Enter reaches
              // the append button.
              focus(editor, IDC_EDITOR_AMOUNT);
              EXPECT_TRUE(rowButtonsEnabled(editor));
              pressEnter();
          },
          [](HWND editor) {
              // Enter has been handled by now: the first row is taken, the second is empty, and
              // the focus is back on the amount for the next one.
              EXPECT_EQ(itemText(editor, IDC_EDITOR_ROW_NUMBER), "#2");
              EXPECT_EQ(GetFocus(), GetDlgItem(editor, IDC_EDITOR_AMOUNT));
              EXPECT_EQ(itemText(editor, IDC_EDITOR_AMOUNT), "");
              typeRow(editor, "0.5", "Teel.", "Salz");
              focus(editor, IDC_EDITOR_ROW_TEXT);
              pressEnter();
          },
          [](HWND editor) {
              EXPECT_EQ(itemText(editor, IDC_EDITOR_ROW_NUMBER), "#3");
              type(editor, IDC_RECIPE_TEXT, "Alles verrühren.\r\nBacken.");
              accept(editor);
          }});

    // The empty slot shown when accepting stayed empty: no row of its own.
    EXPECT_EQ(shown(IDC_TITLE), "Bananenbrot");
    // A row with a section gets a heading line above it, the name between two runs of 30 dashes.
    // The second row has no section and follows without a heading. Its 0.5 is shown as 1/2.
    EXPECT_EQ(shown(IDC_RECIPE_TEXT), std::string(30, '-') + "Teig" + std::string(30, '-') +
                                          "\r\n1.5 g Mehl\r\n1/2 Teel. Salz\r\n"
                                          "\r\nAlles verrühren.\r\nBacken.");
    EXPECT_EQ(shown(IDC_RATING), "2");
    const std::int32_t position = find("Bananenbrot");
    ASSERT_EQ(position, 0);
    const RecipeHeader header = stored(position);
    EXPECT_EQ(header.ingredientCount, 2);
    EXPECT_EQ(fieldText(header.servings), "1 Kastenform");
    EXPECT_EQ(fieldText(header.author), "Anna");
    EXPECT_EQ(fieldText(header.date), "15.12.2026");
    EXPECT_EQ(shell->db.currentRows[0].quantity, 1.5);
    EXPECT_EQ(shell->db.currentRows[1].exchangeQuantity, 0.5);
    // The unit was chosen by its name; the editor adds the matching code itself.
    EXPECT_EQ(fieldText(shell->db.currentRows[1].unitCode), "ts");
    EXPECT_TRUE(isEmptyRow(shell->db.currentRows[2]));
    // The author and date just entered are kept in the shell as defaults.
    EXPECT_EQ(shell->defaultAuthor, "Anna");
    EXPECT_EQ(shell->defaultDate, "15.12.2026");

    // The first shell is closed and destroyed before the second starts on the same folder, so what
    // is found next was read back from the files.
    close();
    shell.reset();
    ASSERT_TRUE(start());
    EXPECT_EQ(find("Bananenbrot"), 0);
    EXPECT_EQ(shown(IDC_TITLE), "Bananenbrot");
}

TEST_F(Editor, EnterAppendsOnlyFromTheAmountAndTextFields) {
    store("Apfelkuchen", {{2, "g", "Butter"}});
    show(0);
    edit(IDC_NEW_RECIPE,
         {[](HWND editor) {
              typeRow(editor, "3", "g", "Zucker", "Teig");
              focus(editor, IDC_EDITOR_SECTION);
              EXPECT_FALSE(rowButtonsEnabled(editor));
              // The append button is disabled here, so this Enter must leave the row where it is;
              // the next step still finds "#1".
              pressEnter();
          },
          [](HWND editor) {
              EXPECT_EQ(itemText(editor, IDC_EDITOR_ROW_NUMBER), "#1");
              focus(editor, IDC_EDITOR_UNITS);
              EXPECT_FALSE(rowButtonsEnabled(editor));
              focus(editor, IDC_EDITOR_ROW_TEXT);
              EXPECT_TRUE(rowButtonsEnabled(editor));
              // The buttons are checked in the next step, after the focus change has been worked
              // off.
              focus(editor, IDC_EDITOR_ROW_SCROLL);
          },
          [](HWND editor) {
              EXPECT_FALSE(rowButtonsEnabled(editor)) << "on the scroll bar";
              focus(editor, IDC_TITLE);
              type(editor, IDC_TITLE, "Zimtsterne");
              pressEnter();
          },
          [this](HWND editor) {
              EXPECT_EQ(itemText(editor, IDC_EDITOR_ROW_NUMBER), "#1");
              EXPECT_EQ(itemText(editor, IDC_TITLE), "Zimtsterne");
              EXPECT_EQ(itemText(editor, IDCANCEL), "&Abbruch");
              EXPECT_EQ(itemText(editor, IDC_EDITOR_ACCEPT), "Ü&bernehmen");
              // Alt+A is the mnemonic of "&Abbruch"; the typing is thrown away on Yes.
              driver->messageAnswer = IDYES;
              // Posted to the focused control, so that the dialog's message loop looks for the
              // mnemonic as it does for a real Alt+A.
              PostMessageA(GetFocus(), WM_SYSCHAR, 'a', 0x20000000);
          },
          [](HWND editor) {
              // This step is meant to stay in the queue, and so the call passes 1 for stepsLeft.
              // If it does run, it reports the failure and closes the editor, so the test does not
              // hang.
              ADD_FAILURE() << "Alt+A left the editor open";
              PostMessageA(editor, WM_COMMAND, IDCANCEL, 0);
          }},
         1);
    // Cancelled: the recipe shown before is back.
    EXPECT_EQ(shown(IDC_TITLE), "Apfelkuchen");
    EXPECT_EQ(shown(IDC_RECIPE_TEXT), "2 g Butter\r\n\r\nBacken.");
    EXPECT_EQ(shell->db.lastEntry, 0);
}

// Tab from the cookbook list round the dialog, with the row buttons on.
constexpr int kTabOrder[] = {IDC_TITLE,
                             IDC_CATEGORY,
                             IDC_SERVINGS,
                             IDC_KEYWORDS,
                             IDC_DATE,
                             IDC_EDITOR_AUTHOR,
                             IDC_EDITOR_RATING_1,
                             IDC_EDITOR_AMOUNT,
                             IDC_EDITOR_UNITS,
                             IDC_EDITOR_SECTION,
                             IDC_EDITOR_ROW_TEXT,
                             IDC_EDITOR_DELETE_ROW,
                             IDC_EDITOR_INSERT_ROW,
                             IDOK,
                             IDC_EDITOR_ROW_SCROLL,
                             IDC_RECIPE_TEXT,
                             IDC_EDITOR_PICTURE_FILE,
                             IDC_EDITOR_NO_PICTURE,
                             IDCANCEL,
                             IDC_EDITOR_ACCEPT,
                             IDC_EDITOR_COOKBOOK};

// Each field takes exactly what the recipe keeps of it.
constexpr std::pair<int, int> kTypingLimits[] = {{IDC_TITLE, 60},
                                                 {IDC_SERVINGS, 39},
                                                 {IDC_DATE, 10},
                                                 {IDC_EDITOR_AUTHOR, 39},
                                                 {IDC_EDITOR_AMOUNT, 6},
                                                 {IDC_EDITOR_SECTION, 74},
                                                 {IDC_EDITOR_ROW_TEXT, 49},
                                                 {IDC_CATEGORY, 39},
                                                 {IDC_KEYWORDS, 99},
                                                 {IDC_RECIPE_TEXT, kMaxRecordSize - 1}};

void checkTabOrderAndLimits(HWND editor) {
    EXPECT_EQ(GetFocus(), GetDlgItem(editor, IDC_TITLE)) << "the title is typed first";
    // The row buttons are stops in the tab order, and disabled controls are passed over. The focus
    // on the amount field enables them.
    focus(editor, IDC_EDITOR_AMOUNT);
    // Starts at the last entry of kTabOrder, so the first step must lead to the title and the last
    // one back to the cookbook. That proves the circle is closed.
    HWND at = GetDlgItem(editor, IDC_EDITOR_COOKBOOK);
    for (int control : kTabOrder) {
        at = GetNextDlgTabItem(editor, at, FALSE);
        EXPECT_EQ(GetDlgCtrlID(at), control);
    }
    for (const auto& [control, limit] : kTypingLimits) {
        const HWND field = GetDlgItem(editor, control);
        // A combo box keeps its typing limit in an edit control inside it. A plain edit field has
        // no such child and is asked itself.
        const HWND edit = FindWindowExA(field, nullptr, "Edit", nullptr);
        EXPECT_EQ(SendMessageA(edit ? edit : field, EM_GETLIMITTEXT, 0, 0), limit) << control;
    }
}

TEST_F(Editor, TabGoesThroughTheFieldsInOrderAndTheFieldsTakeTheirLimits) {
    edit(IDC_NEW_RECIPE, {[](HWND editor) {
             checkTabOrderAndLimits(editor);
             cancel(editor);
         }});
}

TEST_F(Editor, ChangedTitleMovesTheRecipeKeepsItShownAndAppendsOneRecord) {
    store("Apfelkuchen", {{2, "g", "Butter"}, {1, "Stück", "Ei"}}, 3);
    store("Birnenkuchen", {});
    store("Kirschkuchen", {});
    show(0);
    // The size before the change is also the offset at which an appended record has to begin.
    const std::size_t before = readFileBytes(folder.file("TOPFLAND.DAT")).size();
    edit(IDC_CHANGE_RECIPE, {[](HWND editor) {
             EXPECT_EQ(itemText(editor, IDC_TITLE), "Apfelkuchen");
             EXPECT_EQ(SendDlgItemMessageA(editor, IDC_EDITOR_COOKBOOK, CB_GETCURSEL, 0, 0), 3);
             type(editor, IDC_TITLE, "Zwetschgenkuchen");
             accept(editor);
         }});
    EXPECT_EQ(shown(IDC_TITLE), "Zwetschgenkuchen");
    // "Apfelkuchen" was at 0. Under its new title it sorts behind "Birnenkuchen" (0) and
    // "Kirschkuchen" (1), so it ends at 2, and lastEntry stays 2 because none was added.
    EXPECT_EQ(shell->db.currentPos, 2);
    EXPECT_EQ(shell->db.lastEntry, 2);
    EXPECT_EQ(shell->db.currentEntry.cookbook, 3);
    EXPECT_EQ(shown(IDC_RECIPE_TEXT), "2 g Butter\r\n1 Stück Ei\r\n\r\nBacken.");
    const std::size_t after = readFileBytes(folder.file("TOPFLAND.DAT")).size();
    EXPECT_GT(after, before);
    // The changed recipe was written at the old end of the file, and its index entry points there.
    EXPECT_EQ(shell->db.currentEntry.dataOffset, static_cast<std::int32_t>(before));
    EXPECT_EQ(find("Apfelkuchen"), -1);
}

TEST_F(Editor, InsertInTheMiddleOfFiveRowsGivesSix) {
    store(
        "Brot",
        {{1, "g", "eins"}, {2, "g", "zwei"}, {3, "g", "drei"}, {4, "g", "vier"}, {5, "g", "fünf"}});
    show(0);
    edit(IDC_CHANGE_RECIPE, {[](HWND editor) {
             EXPECT_EQ(rowList(editor).size(), 5u) << "four rows and the empty slot follow";
             scroll(editor, SB_LINEDOWN);
             scroll(editor, SB_LINEDOWN);
             EXPECT_EQ(itemText(editor, IDC_EDITOR_ROW_NUMBER), "#3");
             EXPECT_EQ(itemText(editor, IDC_EDITOR_ROW_TEXT), "drei");
             // Typed over "drei", which must not be lost: insert puts the typed row at #3 and
             // moves the old third row to #4 unchanged.
             typeRow(editor, "0.5", "kg", "Mehl");
             click(editor, IDC_EDITOR_INSERT_ROW);
             EXPECT_EQ(itemText(editor, IDC_EDITOR_ROW_NUMBER), "#3");
             EXPECT_EQ(itemText(editor, IDC_EDITOR_ROW_TEXT), "Mehl");
             // Row 3 is on show, so the list holds the rows 4 to 6 and the slot.
             EXPECT_EQ(rowList(editor), (std::vector<std::string>{"\t3\tg\tdrei", "\t4\tg\tvier",
                                                                  "\t5\tg\tfünf", "\t \t\t"}));
             // One row up, #2 is on show and the list begins with the inserted row, its 0.5
             // written as 1/2.
             scroll(editor, SB_LINEUP);
             EXPECT_EQ(rowList(editor).front(), "\t1/2\tkg\tMehl");
             accept(editor);
         }});
    const RecipeHeader header = stored(shell->db.currentPos);
    EXPECT_EQ(header.ingredientCount, 6);
    EXPECT_EQ(shown(IDC_RECIPE_TEXT),
              "1 g eins\r\n2 g zwei\r\n1/2 kg Mehl\r\n3 g drei\r\n4 g vier\r\n5 g fünf\r\n"
              "\r\nBacken.");
}

// Deleting "Wasser" brings "Salz" up as the first row. The empty row behind it ends the recipe, so
// "Pfeffer" is dropped and one row is stored.
TEST_F(Editor, DeleteKeepsTypedFieldsAndEmptyMiddleRowCutsTheRecipe) {
    store("Suppe", {{1, "l", "Wasser"}, {2, "g", "Salz"}, {0, "", ""}, {4, "g", "Pfeffer"}});
    show(0);
    edit(IDC_CHANGE_RECIPE, {[](HWND editor) {
             type(editor, IDC_TITLE, "Brühe");
             type(editor, IDC_SERVINGS, "4");
             // The title and servings typed above are not stored yet; the delete refills the
             // fields and must not bring back the old values.
             click(editor, IDC_EDITOR_DELETE_ROW);
             EXPECT_EQ(itemText(editor, IDC_TITLE), "Brühe");
             EXPECT_EQ(itemText(editor, IDC_SERVINGS), "4");
             EXPECT_EQ(itemText(editor, IDC_EDITOR_ROW_TEXT), "Salz");
             // The empty third row ended the recipe: only the slot follows.
             EXPECT_EQ(rowList(editor), (std::vector<std::string>{"\t \t\t"}));
             accept(editor);
         }});
    const RecipeHeader header = stored(shell->db.currentPos);
    EXPECT_EQ(fieldText(header.title), "Brühe");
    EXPECT_EQ(header.ingredientCount, 1);
}

TEST_F(Editor, CookbookChoiceRefillsTheNameBoxesAndKeepsTheFieldsAndTheChoice) {
    // Categories and keywords belong to a cookbook: the last argument puts "Kuchen" and "Obst"
    // into 0 and "Suppen" into 2.
    addCategory(shell->db, shell->names, "Kuchen", 0);
    addCategory(shell->db, shell->names, "Suppen", 2);
    addKeyword(shell->db, shell->names, "Obst", 0);
    store("Apfelkuchen", {{1, "g", "Butter"}, {2, "g", "Zucker"}}, 0, "", "Kuchen");
    show(0);
    const auto chooseCookbook = [](HWND editor, int cookbook) {
        SendDlgItemMessageA(editor, IDC_EDITOR_COOKBOOK, CB_SETCURSEL, cookbook, 0);
        // CB_SETCURSEL does not notify the dialog, so the message that a user's choice would cause
        // is sent by hand. Without it the name boxes would not be refilled.
        SendMessageA(editor, WM_COMMAND, MAKEWPARAM(IDC_EDITOR_COOKBOOK, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(GetDlgItem(editor, IDC_EDITOR_COOKBOOK)));
    };
    edit(IDC_CHANGE_RECIPE, {[&](HWND editor) {
             EXPECT_EQ(comboBoxItems(editor, IDC_CATEGORY), std::vector<std::string>{"Kuchen"});
             EXPECT_EQ(comboBoxItems(editor, IDC_KEYWORDS), std::vector<std::string>{"Obst"});
             EXPECT_EQ(itemText(editor, IDC_CATEGORY), "Kuchen");
             type(editor, IDC_KEYWORDS, "Gebäck, Obst");
             chooseCookbook(editor, 2);
             EXPECT_EQ(comboBoxItems(editor, IDC_CATEGORY), std::vector<std::string>{"Suppen"});
             EXPECT_TRUE(comboBoxItems(editor, IDC_KEYWORDS).empty());
             EXPECT_EQ(itemText(editor, IDC_CATEGORY), "Kuchen") << "what the field held stays";
             EXPECT_EQ(itemText(editor, IDC_KEYWORDS), "Gebäck, Obst");
             // A row operation refills the fields: the chosen cookbook stays chosen.
             scroll(editor, SB_LINEDOWN);
             EXPECT_EQ(SendDlgItemMessageA(editor, IDC_EDITOR_COOKBOOK, CB_GETCURSEL, 0, 0), 2);
             EXPECT_EQ(itemText(editor, IDC_CATEGORY), "Kuchen");
             accept(editor);
         }});
    // The recipe moves to cookbook 2 and keeps "Kuchen", although that cookbook's list did not
    // offer it.
    EXPECT_EQ(shell->db.currentEntry.cookbook, 2);
    EXPECT_EQ(shown(IDC_CATEGORY), "Kuchen");
    const RecipeHeader header = stored(shell->db.currentPos);
    EXPECT_EQ(fieldText(header.keywords), "Gebäck, Obst");
}

TEST_F(Editor, PictureInsideTheProgramFolderIsRelativeCancellingKeepsItKeinBildRemovesIt) {
    writeFileBytes(folder.file("bild.jpg"), std::string("\xFF\xD8\xFF\xD9", 4));
    store("Torte", {{1, "g", "Sahne"}}, 0, "D:\\fotos\\torte.jpg");
    show(0);
    ASSERT_TRUE(shell->db.currentEntry.flags & hasPicture);
    const std::string chosen = folder.file("bild.jpg");
    // The steps go back and forth between the editor and the file dialog, and each waits for its
    // own window. The old path is checked before the first choice.
    onEditor([](HWND editor) {
        EXPECT_EQ(itemText(editor, IDC_PICTURE), "D:\\fotos\\torte.jpg");
        // Posted because the command opens another modal dialog. If it were sent, this step would
        // still be running while the file dialog waits for the next one.
        PostMessageA(editor, WM_COMMAND, IDC_EDITOR_PICTURE_FILE, 0);
    });
    onFileDialog([chosen](HWND dialog) {
        EXPECT_EQ(windowText(dialog), "Bildposition einlesen");
        EXPECT_EQ(fileDialogFilters(dialog),
                  (std::vector<std::string>{"JPEG-Bilder (*.jpg, *.jpeg)", "Alle Dateien"}));
        answerFileDialog(dialog, chosen);
    });
    onEditor([](HWND editor) {
        // The chosen file lies in the program's folder, so the name alone is kept. The picture
        // stored before was outside it and had its full path.
        EXPECT_EQ(itemText(editor, IDC_PICTURE), "bild.jpg");
        PostMessageA(editor, WM_COMMAND, IDC_EDITOR_PICTURE_FILE, 0);
    });
    onFileDialog([](HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0); });
    onEditor([](HWND editor) {
        EXPECT_EQ(itemText(editor, IDC_PICTURE), "bild.jpg");
        accept(editor);
    });
    run(IDC_CHANGE_RECIPE);
    EXPECT_TRUE(shell->db.currentEntry.flags & hasPicture);
    EXPECT_EQ(std::string(shell->db.currentPicturePath.data()), "bild.jpg");
    // The folder of the chosen file is remembered in the settings; cancelling the second dialog
    // did not change it.
    EXPECT_EQ(shell->settings.pictureFolder, folder.path());

    // The second pass starts from the recipe just stored. It must clear both the path and the
    // hasPicture flag in the index entry.
    onEditor([](HWND editor) { PostMessageA(editor, WM_COMMAND, IDC_EDITOR_NO_PICTURE, 0); });
    onEditor([](HWND editor) {
        EXPECT_EQ(itemText(editor, IDC_PICTURE), "");
        accept(editor);
    });
    run(IDC_CHANGE_RECIPE);
    EXPECT_FALSE(shell->db.currentEntry.flags & hasPicture);
    EXPECT_EQ(shell->db.currentPicturePath[0], 0);
}

// Typed into the preparation text, as a key press would replace the selection.
void typeText(HWND editor, const char* text) {
    // Selects everything and replaces it. An edit control of several lines sends EN_CHANGE for
    // this but not for text set with SetDlgItemText, so the editor is told of the change as it is
    // with typed text.
    SendDlgItemMessageA(editor, IDC_RECIPE_TEXT, EM_SETSEL, 0, -1);
    SendDlgItemMessageA(editor, IDC_RECIPE_TEXT, EM_REPLACESEL, TRUE,
                        reinterpret_cast<LPARAM>(text));
}

// Esc as the key goes through the dialog's own message loop.
void pressEscape() {
    PostMessageA(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0x00010001);
    PostMessageA(GetFocus(), WM_KEYUP, VK_ESCAPE, 0xC0010001);
}

TEST_F(Editor, EscAndAbbruchAskBeforeThrowingTypingAwayAndNoKeepsIt) {
    store("Apfelkuchen", {{2, "g", "Butter"}});
    show(0);
    std::vector<int> defaults;
    // Notes which button each question has as its default, before the driver gives messageAnswer.
    driver->onMessageBox([&defaults](HWND box) { defaults.push_back(defaultButton(box)); });
    driver->messageAnswer = IDNO;
    // Esc is answered with No, so the second step finds the editor open with the typed text. The
    // answer is then changed to Yes, and the cancel button closes it.
    edit(IDC_CHANGE_RECIPE, {[](HWND editor) {
                                 typeText(editor, "Backen bei 180 Grad.");
                                 focus(editor, IDC_RECIPE_TEXT);
                                 pressEscape();
                             },
                             [this](HWND editor) {
                                 EXPECT_EQ(itemText(editor, IDC_RECIPE_TEXT),
                                           "Backen bei 180 Grad.");
                                 driver->messageAnswer = IDYES;
                                 click(editor, IDCANCEL);
                             }});
    EXPECT_EQ(driver->messageTexts,
              (std::vector<std::string>{"Änderungen verwerfen?", "Änderungen verwerfen?"}));
    // No is the default both times, so an Enter pressed too quickly does not throw the typing
    // away.
    EXPECT_EQ(defaults, (std::vector<int>{IDNO, IDNO}));
    // The view pane shows the stored text again, not the discarded one.
    EXPECT_EQ(shown(IDC_RECIPE_TEXT), "2 g Butter\r\n\r\nBacken.");
}

TEST_F(Editor, EscWithoutChangesClosesWithoutAQuestion) {
    store("Apfelkuchen", {{2, "g", "Butter"}, {3, "g", "Zucker"}});
    show(0);
    edit(IDC_CHANGE_RECIPE, {[](HWND editor) {
             scroll(editor, SB_LINEDOWN);  // looking at the rows changes nothing
             focus(editor, IDC_TITLE);
             pressEscape();
         }});
    EXPECT_TRUE(driver->messageTexts.empty());
}

// Gives exactly the length asked for, if need be by cutting the last line. One piece has 35
// characters, so longText(60000) builds 1715 of them, 60025 characters, and drops the last 25.
std::string longText(std::size_t length) {
    std::string text;
    while (text.size() < length)
        text += "Den Teig kneten und ruhen lassen.\r\n";
    return text.substr(0, length);
}

TEST_F(Editor, LongTextAndFullRowAreKeptWholeAndALongerPasteIsTold) {
    // 49 characters are the full limit of the row text field.
    const std::string row49(49, 'x');
    edit(IDC_NEW_RECIPE, {[](HWND editor) {
                              EXPECT_EQ(itemText(editor, IDC_RECIPE_TEXT), "")
                                  << "a new text starts empty";
                              type(editor, IDC_TITLE, "Langer Teig");
                              type(editor, IDC_EDITOR_AMOUNT, "1");
                              type(editor, IDC_EDITOR_ROW_TEXT, std::string(49, 'x'));
                              // 70060 characters are more than the field takes, so the paste must
                              // be cut to 64999 and the user told.
                              putOnClipboard(longText(70060));
                              focus(editor, IDC_RECIPE_TEXT);
                              // Posted, so the message box that the paste brings up appears after
                              // this step has returned.
                              PostMessageA(GetDlgItem(editor, IDC_RECIPE_TEXT), WM_PASTE, 0, 0);
                          },
                          [](HWND editor) {
                              EXPECT_EQ(GetWindowTextLengthA(GetDlgItem(editor, IDC_RECIPE_TEXT)),
                                        kMaxRecordSize - 1);
                              SendDlgItemMessageA(editor, IDC_RECIPE_TEXT, EM_SETSEL, 0, 0);
                              SendDlgItemMessageA(editor, IDC_RECIPE_TEXT, EM_SCROLLCARET, 0, 0);
                              saveWindowShot(editor, "editor-long-text");
                              // What fits into the record beside the rows is stored whole.
                              type(editor, IDC_RECIPE_TEXT, longText(60000));
                              accept(editor);
                          }});
    EXPECT_EQ(driver->messageTexts,
              std::vector<std::string>{"Die Zubereitung nimmt höchstens 64999 Zeichen auf; was "
                                       "darüber hinausgeht, wurde nicht übernommen."});
    // stored also fills currentRows and recordBuffer, which the next checks read.
    const RecipeHeader header = stored(find("Langer Teig"));
    EXPECT_EQ(fieldText(shell->db.currentRows[0].text), row49);
    EXPECT_EQ(std::string(shell->db.recordBuffer.data()), longText(60000));
    EXPECT_EQ(header.ingredientCount, 1);
}

TEST_F(Editor, ATitleAlreadyStoredIsAskedForAndNoKeepsTheEditorOpen) {
    store("Apfelkuchen", {{2, "g", "Butter"}});
    show(0);
    driver->messageAnswer = IDNO;
    edit(IDC_NEW_RECIPE, {[](HWND editor) {
                              // Differs from the stored title in its first letter's case alone,
                              // and must still be recognised as the same title.
                              type(editor, IDC_TITLE, "apfelkuchen");
                              accept(editor);
                          },
                          [this](HWND editor) {
                              EXPECT_EQ(itemText(editor, IDC_TITLE), "apfelkuchen");
                              type(editor, IDC_TITLE, "Apfelkuchen vom Blech");
                              // A second question would now be answered with Yes and go through,
                              // but messageTexts would then hold two entries and the check below
                              // would fail.
                              driver->messageAnswer = IDYES;
                              accept(editor);
                          }});
    EXPECT_EQ(driver->messageTexts,
              std::vector<std::string>{"Ein Rezept „apfelkuchen“ ist schon gespeichert. Trotzdem "
                                       "ein weiteres Rezept dieses Namens speichern?"});
    EXPECT_EQ(shell->db.lastEntry, 1);
    // Its own title asks nothing when the recipe is changed.
    show(find("Apfelkuchen"));
    edit(IDC_CHANGE_RECIPE, {[](HWND editor) {
             type(editor, IDC_SERVINGS, "4");
             accept(editor);
         }});
    // Still the one question from before: changing the servings under an unchanged title added
    // none.
    EXPECT_EQ(driver->messageTexts.size(), 1u);
}

// Whether the last line of the row list is wholly inside the list, where the user sees it.
bool lastRowListLineInSight(HWND editor) {
    // The item rectangle is in the list's client coordinates, also for a line scrolled out of
    // view, so it can be compared with the client area. A line cut off at the top or bottom counts
    // as out of sight, and so does an empty list.
    const HWND list = GetDlgItem(editor, IDC_EDITOR_ROW_LIST);
    const LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
    RECT line{};
    RECT inside{};
    GetClientRect(list, &inside);
    return count > 0 &&
           SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(count - 1),
                        reinterpret_cast<LPARAM>(&line)) != LB_ERR &&
           line.top >= inside.top && line.bottom <= inside.bottom;
}

TEST_F(Editor, RowsTypedOneAfterAnotherStayInSightAndTheSlotLookedAtAddsNoRow) {
    constexpr int kRows = 9;  // more than the list shows at once
    std::vector<std::function<void(HWND)>> steps;
    // Step i first checks what the Enter of step i - 1 left behind and then types row i. Step 1
    // has nothing to check, and row 9 is checked by the step added after the loop.
    for (int i = 1; i <= kRows; ++i) {
        steps.push_back([i](HWND editor) {
            if (i > 1) {
                EXPECT_EQ(rowList(editor).size(), static_cast<std::size_t>(i - 1));
                EXPECT_EQ(rowList(editor).back(),
                          "\t" + std::to_string(i - 1) + "\tg\tZutat " + std::to_string(i - 1));
                EXPECT_TRUE(lastRowListLineInSight(editor)) << "after row " << i - 1;
            }
            typeRow(editor, std::to_string(i).c_str(), "g", ("Zutat " + std::to_string(i)).c_str());
            focus(editor, IDC_EDITOR_AMOUNT);
            pressEnter();
        });
    }
    steps.push_back([](HWND editor) {
        EXPECT_TRUE(lastRowListLineInSight(editor));
        type(editor, IDC_TITLE, "Neun Zutaten");
        // Up into the rows and back down to the empty slot, then up again: nothing was
        // typed into the slot, so it stays the slot.
        scroll(editor, SB_LINEUP);
        EXPECT_EQ(itemText(editor, IDC_EDITOR_ROW_TEXT), "Zutat 9");
        // Row 9 is on show, and the slot is all that follows it.
        EXPECT_EQ(rowList(editor), std::vector<std::string>{"\t \t\t"});
        scroll(editor, SB_LINEDOWN);
        EXPECT_EQ(itemText(editor, IDC_EDITOR_ROW_NUMBER), "#10");
        // Two pages are enough to reach the first of the nine rows, and the move stops there.
        scroll(editor, SB_PAGEUP);
        scroll(editor, SB_PAGEUP);
        EXPECT_EQ(itemText(editor, IDC_EDITOR_ROW_NUMBER), "#1");
        // At #1 the list holds the rows 2 to 9 and the slot: 8 + 1 = 9. A row made by looking at
        // the slot would give 10.
        EXPECT_EQ(rowList(editor).size(), static_cast<std::size_t>(kRows));
        EXPECT_EQ(rowList(editor).back(), "\t \t\t") << "the slot, and no row after it";
        accept(editor);
    });
    edit(IDC_NEW_RECIPE, steps);
    const RecipeHeader header = stored(find("Neun Zutaten"));
    EXPECT_EQ(header.ingredientCount, kRows);
    EXPECT_TRUE(isEmptyRow(shell->db.currentRows[kRows]));
}

// The letters typed into the unit list, as the keys send them to the list in front.
void typeIntoUnits(HWND editor, const char* letters) {
    // Setting the focus and posting the letters one by one lets the list gather them as a run. The
    // choice can be read in the next step. The cast keeps letters above 127 from turning into
    // negative values.
    focus(editor, IDC_EDITOR_UNITS);
    for (const char* letter = letters; *letter; ++letter)
        PostMessageA(GetDlgItem(editor, IDC_EDITOR_UNITS), WM_CHAR,
                     static_cast<unsigned char>(*letter), 1);
}

// Reads the unit that is selected now, so call it in the step after the letters were posted.
std::string chosenUnit(HWND editor) {
    const HWND units = GetDlgItem(editor, IDC_EDITOR_UNITS);
    char text[64] = {};
    SendMessageA(units, LB_GETTEXT, SendMessageA(units, LB_GETCURSEL, 0, 0),
                 reinterpret_cast<LPARAM>(text));
    return text;
}

TEST_F(Editor, TheUnitListFindsTheWholeBeginningTypedAndTheRowTextIsLabelled) {
    edit(IDC_NEW_RECIPE, {[](HWND editor) {
                              // The label a reader of the screen names the field by.
                              const HWND rowText = GetDlgItem(editor, IDC_EDITOR_ROW_TEXT);
                              // A screen reader takes the static text just before a field in the
                              // window order as its name, so the order of the controls matters
                              // here.
                              EXPECT_EQ(windowText(GetWindow(rowText, GW_HWNDPREV)), "Zutat");
                              type(editor, IDC_TITLE, "Tee");
                              typeIntoUnits(editor, "Teel");
                          },
                          [](HWND editor) {
                              EXPECT_EQ(chosenUnit(editor), "Teel.");
                              focus(editor, IDC_EDITOR_AMOUNT);  // a new run of letters
                              // Capital letters find "Essl." as well, so case does not count.
                              typeIntoUnits(editor, "ESSL");
                          },
                          [](HWND editor) {
                              EXPECT_EQ(chosenUnit(editor), "Essl.");
                              focus(editor, IDC_EDITOR_AMOUNT);
                              // One letter again and again steps through its units; a
                              // letter that fits none is not taken.
                              typeIntoUnits(editor, "llq");
                          },
                          [](HWND editor) {
                              // The second "l" has stepped on to "Liter"; "q" fits no unit and
                              // leaves the choice there.
                              EXPECT_EQ(chosenUnit(editor), "Liter");
                              type(editor, IDC_EDITOR_AMOUNT, "2");
                              type(editor, IDC_EDITOR_ROW_TEXT, "Zucker");
                              accept(editor);
                          }});
    // Called for what it leaves in currentRows; the header is not needed.
    stored(find("Tee"));
    EXPECT_EQ(fieldText(shell->db.currentRows[0].unit), "Liter");
    EXPECT_EQ(fieldText(shell->db.currentRows[0].unitCode), "l");
}

}  // namespace
}  // namespace topfland::gui
