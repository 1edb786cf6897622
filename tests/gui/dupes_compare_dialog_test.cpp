// The compare dialogs under Wine: what they show, the button that ends them by itself, the
// results of their buttons and what those change in the database.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/kit/shell_win32.h"
#include "core/common/fixed_text.h"
#include "core/db/open_database.h"
#include "core/db/record_store.h"
#include "core/db/title_index.h"
#include "shell/dupes/compare_dialog.h"
#include "core/dupes/duplicate_scan.h"
#include "resource.h"
#include "support/dialog_driver.h"
#include "support/shell_fixture.h"
#include "support/window_shot.h"

namespace topfland {
namespace {

// What a test does with the dialog once it is up, and what it saw there.
struct DialogScript {
    // With no arguments the script expects the dialog to close without a button press. An
    // editedTitle other than null is typed into the first recipe's title field before the command
    // is posted.
    explicit DialogScript(int command = 0, const char* editedTitle = nullptr)
        : command(command), editedTitle(editedTitle) {}
    int command;  // 0: the dialog is expected to end by itself
    const char* editedTitle;
    // Set at the first timer tick that finds the dialog. Later ticks then do nothing, and a test
    // can tell from it whether the dialog stayed open long enough to be met.
    bool seen = false;
    std::string firstTitle, firstText, secondTitle, secondText, diff;
    bool hasDiff = false, hasReplace = false, hasDeleteFirst = false;
};

// A timer callback gets no pointer of the caller's, so the running script is handed over here.
// run() sets it before the timer starts and clears it after the timer is gone.
DialogScript* script = nullptr;

// The buffer starts zeroed, so a control the dialog does not have reads as an empty string. That
// lets driveDialog ask for the diff line in both kinds of dialog. Text beyond 69999 characters
// would be cut.
std::string controlText(HWND dialog, int control) {
    char text[70000] = {};
    GetDlgItemTextA(dialog, control, text, sizeof text);
    return text;
}

// Runs inside the message loop of the modal dialog, which dispatches the timer. It finds the
// dialog by class and caption, records what it shows, and then answers it.
void CALLBACK driveDialog(HWND, UINT, UINT_PTR, DWORD) {
    const HWND dialog = FindWindowA("#32770", "Rezepte vergleichen");
    // Ticks can come before the dialog is up, and again between the posted command and its
    // closing. Both are passed over.
    if (!dialog || !script || script->seen)
        return;
    script->seen = true;
    // The texts are read before the title is edited, so firstTitle holds what the dialog itself
    // put there. The IDC_COMPARE_* pair belongs to the first recipe, IDC_TITLE and IDC_RECIPE_TEXT
    // to the stored one.
    script->firstTitle = controlText(dialog, IDC_COMPARE_TITLE);
    script->firstText = controlText(dialog, IDC_COMPARE_TEXT);
    script->secondTitle = controlText(dialog, IDC_TITLE);
    script->secondText = controlText(dialog, IDC_RECIPE_TEXT);
    script->diff = controlText(dialog, IDC_COMPARE_DIFF);
    script->hasDiff = GetDlgItem(dialog, IDC_COMPARE_DIFF) != nullptr;
    script->hasReplace = GetDlgItem(dialog, IDC_COMPARE_REPLACE) != nullptr;
    script->hasDeleteFirst = GetDlgItem(dialog, IDC_COMPARE_DELETE_FIRST) != nullptr;
    if (script->editedTitle)
        SetDlgItemTextA(dialog, IDC_COMPARE_TITLE, script->editedTitle);
    // A dialog that should have ended by itself is cancelled, so the test fails instead of
    // waiting for ever.
    PostMessageA(dialog, WM_COMMAND, script->command ? script->command : IDCANCEL, 0);
}

// Answers the dialogs of a whole duplicate scan: each compare dialog with the next command,
// the closing message box with OK.
struct ScanScript {
    // Used up in the order the pairs appear. Pairs beyond the end of the list are answered with
    // IDC_COMPARE_SKIP.
    std::vector<int> commands;
    std::vector<std::string> pairs;  // "first | second" as shown
    std::vector<std::string> messages;
    // The window answered last. Its command is only posted, so it may still be there at the next
    // tick and must not be recorded a second time.
    HWND lastHandled = nullptr;
};

// Plays the same part for answerScan as script does for driveDialog; while it is null, ticks are
// ignored.
ScanScript* scanScript = nullptr;

// Handles at most one window per tick: a compare dialog not yet answered, otherwise the closing
// message box. The scan blocks in each of them, so the next pair appears after the posted answer
// has been worked off.
void CALLBACK answerScan(HWND, UINT, UINT_PTR, DWORD) {
    if (!scanScript)
        return;
    if (const HWND dialog = FindWindowA("#32770", "Rezepte vergleichen");
        dialog && dialog != scanScript->lastHandled) {
        scanScript->lastHandled = dialog;
        scanScript->pairs.push_back(controlText(dialog, IDC_COMPARE_TITLE) + " | " +
                                    controlText(dialog, IDC_TITLE));
        // The pair was just added, so its index is the size less one. With commands = {IDOK} the
        // first pair has index 0 and gets IDOK; the second has index 1, which is past the end, and
        // is skipped.
        const std::size_t next = scanScript->pairs.size() - 1;
        const int command =
            next < scanScript->commands.size() ? scanScript->commands[next] : IDC_COMPARE_SKIP;
        PostMessageA(dialog, WM_COMMAND, command, 0);
    } else if (const HWND box = FindWindowA("#32770", "Topfland, V3.62");
               box && box != scanScript->lastHandled) {
        scanScript->lastHandled = box;
        scanScript->messages.push_back(controlText(box, 0xFFFF));
        PostMessageA(box, WM_COMMAND, IDOK, 0);
    }
}

// Works on a Shell with an open database in a temporary folder, without starting the program's
// main window. A test stores recipes, loads one as the first recipe, and then runs the dialog
// against a stored position.
class CompareDialogTest : public ::testing::Test {
  protected:
    CompareDialogTest() : shell(std::make_unique<Shell>(GetModuleHandleA(nullptr), folder.path())) {
        openDatabase(shell->db, shell->names);
    }

    // Goes through the database's shared scratch fields (currentRows, currentEntry,
    // currentPicturePath). Call it before loadFirst: a later store would overwrite the rows that
    // first() points to.
    void store(const char* title, std::vector<const char*> rows, const char* text) {
        Database& db = shell->db;
        RecipeHeader header{};
        setFieldText(header.title, title);
        header.ingredientCount = static_cast<std::int32_t>(rows.size());
        for (std::size_t k = 0; k < rows.size(); ++k) {
            db.currentRows[k] = IngredientLine{};
            setFieldText(db.currentRows[k].text, rows[k]);
        }
        // The buffer is zero-filled and at most kMaxRecordSize - 1 characters are copied, so the
        // text stays terminated.
        std::vector<char> buffer(kMaxRecordSize);
        std::string(text).copy(buffer.data(), kMaxRecordSize - 1);
        db.currentEntry = IndexEntry{};
        db.currentPicturePath.fill(0);
        std::int32_t position = 0;
        storeRecipe(db, {header, db.currentRows.data(), buffer.data()}, position, true,
                    db.currentEntry.cookbook);
    }

    // The scratch recipe the scan hands the dialog.
    RecipeParts first() {
        // Rows and text are pointers into the database's work buffers, not copies. loadFirst must
        // have filled them, and they must stay untouched until the dialog has ended.
        Database& db = shell->db;
        return {db.workHeader, db.currentRows.data(), db.workText.data()};
    }

    // The recipe at the position becomes the first recipe of the dialog, as the scan loads it.
    void loadFirst(std::int32_t position) {
        // readRecipe leaves the preparation text in recordBuffer, whereas first() takes it from
        // workText, hence the copy.
        Database& db = shell->db;
        readRecipe(db, db.workHeader, db.currentRows.data(), position, ReadMode::wholeRecord);
        std::copy(db.recordBuffer.begin(), db.recordBuffer.end(), db.workText.begin());
    }

    // Runs one modal dialog with the script answering it. The timer has to exist before
    // runCompareDialog is called, since that call does not return until the dialog ends.
    CompareResult run(CompareKind kind, std::int32_t comparePos, DialogScript& with,
                      SavedCursor* cursor = nullptr) {
        script = &with;
        const UINT_PTR timer = SetTimer(nullptr, 0, 200, driveDialog);
        const CompareResult result =
            runCompareDialog(*shell, compareDialogOwner(*shell), kind, first(), comparePos, cursor);
        KillTimer(nullptr, timer);
        script = nullptr;
        return result;
    }

    // Declared before shell, because members are built in this order and the constructor passes
    // folder.path() to the Shell. In the same way the folder outlives the shell on destruction.
    gui::TempFolder folder;
    std::unique_ptr<Shell> shell;
};

// Both recipes have the same rows in a different order. The scan dialog must wait for a button all
// the same, and each button must give its own result.
TEST_F(CompareDialogTest, ScanDialogShowsBothRecipesAndNeverGoesOnByItself) {
    store("Nudeln A", {"Spaghetti", "Tomaten"}, "Kochen.");
    store("Nudeln B", {"Tomaten", "Spaghetti"}, "Anders kochen.");
    loadFirst(0);
    DialogScript press{IDC_COMPARE_DELETE_FIRST};
    EXPECT_EQ(run(CompareKind::scan, 1, press), CompareResult::deleteFirst);
    ASSERT_TRUE(press.seen) << "a pair at distance 0 must wait for the user";
    EXPECT_EQ(press.firstTitle, "Nudeln A");
    EXPECT_EQ(press.secondTitle, "Nudeln B");
    EXPECT_NE(press.firstText.find("Spaghetti\r\nTomaten\r\n\r\nKochen."), std::string::npos);
    EXPECT_NE(press.secondText.find("Tomaten\r\nSpaghetti\r\n\r\nAnders kochen."),
              std::string::npos);
    EXPECT_FALSE(press.hasDiff);
    EXPECT_FALSE(press.hasReplace);
    EXPECT_TRUE(press.hasDeleteFirst);
    // lastEntry is the index of the last recipe, not a count: 1 means that both are still there.
    EXPECT_EQ(shell->db.lastEntry, 1) << "the dialog itself deletes nothing";

    // The dialog changed nothing, so the same loaded recipe and stored position serve for the
    // other three buttons.
    for (const auto& [command, result] :
         {std::pair{IDC_COMPARE_SKIP, CompareResult::skip},
          std::pair{IDOK, CompareResult::keepFirst}, std::pair{IDCANCEL, CompareResult::abort}}) {
        DialogScript other{command};
        EXPECT_EQ(run(CompareKind::scan, 1, other), result) << command;
    }
}

// The recipe is compared with its own stored copy. If the dialog did not end by itself,
// driveDialog would cancel it at its first tick, so the test cannot hang.
TEST_F(CompareDialogTest, ImportDialogIgnoresANearlyEqualRecipeByItself) {
    store("Brot", {"Mehl", "Hefe"}, "Backen.");
    loadFirst(0);
    DialogScript nothing;
    EXPECT_EQ(run(CompareKind::import, 0, nothing), CompareResult::skip);
}

TEST_F(CompareDialogTest, ImportDialogTakesTheEditedTitleAndMayDeleteTheOldRecipe) {
    store("Brot", {"Mehl", "Hefe"}, "Backen.");
    store("Zopf", {"Rosinen", "Butter", "Zucker"}, "Flechten.");
    loadFirst(1);  // a different recipe under the same title would come in like this
    DialogScript edit{IDOK,
                      "Hefezopf mit einem sehr langen Namen, der nicht ganz in das Feld passt!"};
    EXPECT_EQ(run(CompareKind::import, 0, edit), CompareResult::keepFirst);
    // rfind with start position 0 can match only at the beginning, so this checks the prefix.
    EXPECT_EQ(edit.diff.rfind("Diff: ", 0), 0u);
    EXPECT_NE(edit.diff.find('.'), std::string::npos);
    EXPECT_TRUE(edit.hasReplace);
    EXPECT_FALSE(edit.hasDeleteFirst);
    // The title typed has 71 characters; 66 of them fit into the header field.
    EXPECT_EQ(std::string(fieldText(shell->db.workHeader.title)).size(), 66u);
    EXPECT_EQ(shell->db.lastEntry, 1);

    // The run before wrote the edited title into workHeader, so "Zopf" is read afresh.
    loadFirst(1);
    SavedCursor cursor{{40, 30}, true};
    DialogScript replace{IDC_COMPARE_REPLACE};
    EXPECT_EQ(run(CompareKind::import, 0, replace, &cursor), CompareResult::keepFirst);
    EXPECT_EQ(shell->db.lastEntry, 0) << "Übernehmen/altes löschen deletes the stored recipe";
    // With "Brot" at index 0 deleted, "Zopf" moves down from index 1 to 0.
    EXPECT_EQ(fieldText(shell->db.indexBlock[0].titleKey), "Zopf");
    // The dialog puts the mouse pointer back to the saved place and marks the saved place as used.
    EXPECT_FALSE(cursor.isSet);
    POINT where{};
    GetCursorPos(&where);
    EXPECT_EQ(where.x, 40);
    EXPECT_EQ(where.y, 30);
}

// Long enough that a pane scrolled to its end would not show the first line.
std::string manyLines(const char* lineEnd) {
    std::string text;
    for (int line = 1; line <= 60; ++line)
        text += "Zeile " + std::to_string(line) + lineEnd;
    return text;
}

// Every CR of the text starts a CR LF and every LF ends one.
bool onlyCrLf(const std::string& text) {
    // Looks at both neighbours, with the ends of the text counted as wrong ones. In "a\r\r\n" the
    // first CR is followed by another CR, so the answer is false; in "a\n" the LF follows an "a",
    // false again. An empty text passes.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))
            return false;
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            return false;
    }
    return true;
}

TEST_F(CompareDialogTest, RecipeTextsShowCleanLinesFromTheTopWithNothingSelected) {
    // Texts as files with CR CR LF or LF line ends leave them in the records.
    store("Gulasch", {"Rindfleisch", "Zwiebeln", "Paprika"}, manyLines("\r\r\n").c_str());
    store("Gulasch", {"Schweinefleisch", "Kartoffeln", "Kuemmel", "Majoran"},
          manyLines("\n").c_str());
    for (const CompareKind kind : {CompareKind::import, CompareKind::scan}) {
        SCOPED_TRACE(kind == CompareKind::import ? "import" : "scan");
        loadFirst(1);
        // The starting values differ from the expected zeros, so a pane that did not answer the
        // messages fails the test.
        struct Pane {
            std::string text;
            DWORD selectionStart = 1, selectionEnd = 1;
            LRESULT firstVisibleLine = -1;
        } panes[2];
        bool focusInText = true;
        gui::DialogDriver driver;
        // Returning false leaves the step waiting for the window it is meant for. The values are
        // gathered here and checked after the dialog has closed.
        driver.then([&](HWND dialog) {
            if (gui::windowText(dialog) != "Rezepte vergleichen")
                return false;
            const int controls[] = {IDC_COMPARE_TEXT, IDC_RECIPE_TEXT};
            for (int k = 0; k < 2; ++k) {
                panes[k].text = controlText(dialog, controls[k]);
                // The positions are fetched through pointers because the return value of EM_GETSEL
                // has just 16 bits for each.
                SendDlgItemMessageA(dialog, controls[k], EM_GETSEL,
                                    reinterpret_cast<WPARAM>(&panes[k].selectionStart),
                                    reinterpret_cast<LPARAM>(&panes[k].selectionEnd));
                panes[k].firstVisibleLine =
                    SendDlgItemMessageA(dialog, controls[k], EM_GETFIRSTVISIBLELINE, 0, 0);
            }
            const int focus = GetDlgCtrlID(GetFocus());
            focusInText = focus == IDC_COMPARE_TEXT || focus == IDC_RECIPE_TEXT;
            if (kind == CompareKind::import)
                gui::saveWindowShot(dialog, "compare-dialog");
            PostMessageA(dialog, WM_COMMAND, IDC_COMPARE_SKIP, 0);
            return true;
        });
        EXPECT_EQ(runCompareDialog(*shell, compareDialogOwner(*shell), kind, first(), 0, nullptr),
                  CompareResult::skip);
        ASSERT_TRUE(driver.allStepsDone());
        for (const Pane& pane : panes) {
            EXPECT_TRUE(onlyCrLf(pane.text)) << testing::PrintToString(pane.text.substr(0, 200));
            EXPECT_NE(pane.text.find("Zeile 1\r\nZeile 2\r\n"), std::string::npos);
            EXPECT_EQ(pane.selectionStart, 0u);
            EXPECT_EQ(pane.selectionEnd, 0u);
            EXPECT_EQ(pane.firstVisibleLine, 0);
        }
        EXPECT_FALSE(focusInText);
    }
    // What is stored stays as it was.
    loadFirst(0);
    // The CR CR LF line ends are still in the record; they are put right for display alone.
    EXPECT_NE(std::string(shell->db.workText.data()).find("Zeile 1\r\r\n"), std::string::npos);
}

TEST_F(CompareDialogTest, TakingATitleThatIsStillStoredSaysWhyAndWaitsForANewTitle) {
    store("Brot", {"Mehl", "Hefe"}, "Backen.");
    store("Zopf", {"Rosinen", "Butter", "Zucker"}, "Flechten.");
    // "Zopf" comes in again, shown against "Brot" (the same recipe would be ignored by
    // itself); both titles are taken.
    loadFirst(1);
    std::vector<std::string> hints;
    std::vector<std::string> selected;
    gui::DialogDriver driver;
    // Queues one press of the take button. A null title leaves the field as it is. The title is
    // captured by value because the step runs long after this call has returned.
    const auto pressTakeWith = [&](const char* title) {
        driver.then([&, title](HWND dialog) {
            if (gui::windowText(dialog) != "Rezepte vergleichen")
                return false;
            if (title)
                SetDlgItemTextA(dialog, IDC_COMPARE_TITLE, title);
            // Sent, not posted, so the dialog has already accepted or refused when the next line
            // looks at it. A dialog that accepted is no longer visible and adds no hint, which is
            // why three presses give two hints.
            SendMessageA(dialog, WM_COMMAND, IDOK, 0);
            if (!IsWindowVisible(dialog))
                return true;
            hints.push_back(controlText(dialog, IDC_COMPARE_HINT));
            DWORD start = 0, end = 0;
            SendDlgItemMessageA(dialog, IDC_COMPARE_TITLE, EM_GETSEL,
                                reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
            const bool titleFocused = GetFocus() == GetDlgItem(dialog, IDC_COMPARE_TITLE);
            // Selected text counts only if the title field has the focus, so that typing would
            // replace it. Otherwise a marker is recorded that makes the comparison below fail.
            selected.push_back(
                titleFocused ? controlText(dialog, IDC_COMPARE_TITLE).substr(start, end - start)
                             : "(focus elsewhere)");
            return true;
        });
    };
    pressTakeWith(nullptr);
    pressTakeWith("Brot");
    pressTakeWith("Zopf mit Mandeln");
    EXPECT_EQ(runCompareDialog(*shell, compareDialogOwner(*shell), CompareKind::import, first(), 0,
                               nullptr),
              CompareResult::keepFirst);
    EXPECT_TRUE(driver.allStepsDone());
    ASSERT_EQ(hints.size(), 2u);
    for (const std::string& hint : hints)
        EXPECT_NE(hint.find("Titel"), std::string::npos) << hint;
    EXPECT_EQ(selected, (std::vector<std::string>{"Zopf", "Brot"}));
    EXPECT_EQ(fieldText(shell->db.workHeader.title), "Zopf mit Mandeln");
    EXPECT_EQ(shell->db.lastEntry, 1) << "nothing deleted, nothing stored by the dialog";
}

// Suppe A, B and D share their three ingredients in different order, and C differs. Deleting B on
// the first pair means that no pair B and D comes up, and A is then compared with D.
TEST_F(CompareDialogTest, TheScanShowsEachPairAndDeletesWhatTheUserChooses) {
    store("A Suppe", {"Linsen", "Speck", "Essig"}, "");
    store("B Suppe", {"Essig", "Linsen", "Speck"}, "");
    store("C Kuchen", {"Mehl", "Zucker", "Butter"}, "");
    store("D Suppe", {"Speck", "Essig", "Linsen"}, "");
    ScanScript answers;
    answers.commands = {IDOK};  // "2. Rezept löschen" on the first pair
    scanScript = &answers;
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, answerScan);
    duplicateScan(shell->db, shell->settings, compareDialogFor(*shell));
    KillTimer(nullptr, timer);
    scanScript = nullptr;

    const std::vector<std::string> pairs = {"A Suppe | B Suppe", "A Suppe | D Suppe"};
    EXPECT_EQ(answers.pairs, pairs);
    EXPECT_EQ(answers.messages, std::vector<std::string>{"Vergleich beendet !"});
    // A, C and D remain at the indexes 0 to 2, so "C Kuchen" has moved from 2 to 1.
    ASSERT_EQ(shell->db.lastEntry, 2);
    EXPECT_EQ(fieldText(shell->db.indexBlock[1].titleKey), "C Kuchen");
}

class DuplicateCommand : public gui::ShellTest {};

TEST_F(DuplicateCommand, ScansAndThenShowsTheFirstRecipe) {
    // Recipes without rows are alike; with no minimum of rows they are all compared.
    storeRecipes({{"Apfel", 0, "Waschen."}, {"Birne", 0, "Schälen."}, {"Quitte", 0}});
    // Written before start(), so that the starting program finds the setting.
    writeSettings("[IMPORT]\r\nNZUTATEN=0\r\n");
    ASSERT_TRUE(start());
    ScanScript answers;
    answers.commands = {IDC_COMPARE_DELETE_FIRST};
    scanScript = &answers;
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, answerScan);
    // Returns when the whole scan has ended, with the timer answering its dialogs meanwhile.
    SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_DUPLICATES, 0);
    pump();
    KillTimer(nullptr, timer);
    scanScript = nullptr;

    // "Apfel" is deleted on the first pair, so the scan goes on with "Birne" as the first recipe.
    // The second pair has no command left and is skipped, which leaves "Birne" at position 0.
    const std::vector<std::string> pairs = {"Apfel | Birne", "Birne | Quitte"};
    EXPECT_EQ(answers.pairs, pairs);
    EXPECT_EQ(answers.messages, std::vector<std::string>{"Vergleich beendet !"});
    char title[80] = {};
    GetDlgItemTextA(shell->windows.viewPane, IDC_TITLE, title, sizeof title);
    EXPECT_STREQ(title, "Birne");
    EXPECT_EQ(shell->db.currentPos, 0);
}

}  // namespace
}  // namespace topfland
