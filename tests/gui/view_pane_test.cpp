/*
 * Drives the shell's view pane with window messages, then compares its controls, the database
 * state in memory and the index file with what a user should find. Every test starts from the same
 * four stored recipes and a running shell. Commands are sent synchronously and the queue is pumped
 * afterwards, so the controls are read only once the work has settled. Questions and progress
 * boxes come up inside such a command, so whatever answers them has to exist before the command is
 * sent.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/view/view_pane_dialog.h"
#include "core/common/fixed_text.h"
#include "resource.h"
#include "support/dialog_driver.h"
#include "support/shell_fixture.h"
#include "support/window_shot.h"

namespace topfland::gui {
namespace {

// Backdates only the last write time; the two null arguments leave creation and access time alone.
// A later rewrite with identical bytes then still shows as a changed year.
void setOldWriteTime(const std::string& path) {
    const HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
    SYSTEMTIME old{};
    old.wYear = 2001;
    old.wMonth = 1;
    old.wDay = 1;
    FILETIME stamp;
    SystemTimeToFileTime(&old, &stamp);
    SetFileTime(file, nullptr, nullptr, &stamp);
    CloseHandle(file);
}

// Reads the year in UTC, as setOldWriteTime wrote it. A conversion to local time would turn
// midnight of 1 January 2001 into 2000 west of Greenwich.
int writeYear(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data);
    SYSTEMTIME time{};
    FileTimeToSystemTime(&data.ftLastWriteTime, &time);
    return time.wYear;
}

class ViewPane : public ShellTest {
  protected:
    // "Apfelkuchen" and "Brot" in cookbook 0, "Chili" and "Dampfnudeln" in cookbook 2.
    void SetUp() override {
        // Stored out of title order on purpose of the checks: the tests expect Apfelkuchen, Brot,
        // Chili, Dampfnudeln at positions 0 to 3, whatever the order of storing.
        storeRecipes({{"Dampfnudeln", 2, "Hefeteig gehen lassen."},
                      {"Apfelkuchen", 0, "Backen."},
                      {"Chili", 2},
                      {"Brot", 0}});
        ASSERT_TRUE(start());
    }
    // Returns at most 255 characters; the zeroed buffer gives an empty string when nothing is
    // copied.
    std::string shown(int control) {
        char text[256] = {};
        GetDlgItemTextA(shell->windows.viewPane, control, text, sizeof text);
        return text;
    }
    void chooseCookbook(int item) {
        const HWND list = shell->windows.cookbookCombo;
        // CB_SETCURSEL does not notify the parent, so the selection change has to be sent to the
        // toolbar by hand.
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

TEST_F(ViewPane, RowsShowWithTheirSectionsAndContinuations) {
    // A quantity of 0 is left out together with its unit, so 0 "g" "Salz" reads "Salz". A blank
    // unit adds no extra space, giving "2 Eier". A text starting with "- " continues the line
    // before it: "Zwiebeln, in" and "- Ringe geschnitten" become one line.
    struct Row {
        double quantity;
        const char* unit;
        const char* text;
        const char* section;
    } rows[] = {
        {2, "EL", "Zucker", "---Teig---"},
        {2, "  ", "Eier", ""},
        {0, "g", "Salz", ""},
        {0, "", "Zwiebeln, in", ""},
        {0, "", "- Ringe geschnitten", ""},
    };
    RecipeHeader header{};
    setFieldText(header.title, "Zwiebelkuchen");
    header.ingredientCount = 5;
    for (int i = 0; i < 5; ++i) {
        IngredientLine& line = shell->db.currentRows[i];
        // The slot may still hold a row of the recipe shown at the start, so it is cleared before
        // the fields are set.
        line = IngredientLine{};
        line.quantity = line.exchangeQuantity = rows[i].quantity;
        setFieldText(line.unit, rows[i].unit);
        setFieldText(line.text, rows[i].text);
        setFieldText(line.section, rows[i].section);
    }
    // Empties the instructions; otherwise the text of the recipe loaded at the start could follow
    // the rows.
    shell->db.recordBuffer[0] = 0;
    fillRecipeFields(*shell, header, shell->windows.viewPane);
    EXPECT_EQ(shown(IDC_RECIPE_TEXT),
              "---Teig---\r\n2 EL Zucker\r\n2 Eier\r\nSalz\r\nZwiebeln, in Ringe geschnitten\r\n");

    // The five rows stay in memory, so the count alone has to keep them out of the text.
    header.ingredientCount = 0;
    fillRecipeFields(*shell, header, shell->windows.viewPane);
    EXPECT_EQ(shown(IDC_RECIPE_TEXT), " ") << "an empty recipe shows a single blank";
}

TEST_F(ViewPane, BrowseKeysStepAndStopAtTheEnds) {
    const HWND pane = shell->windows.viewPane;
    command(pane, IDC_PREVIOUS_RECIPE);
    EXPECT_EQ(shown(IDC_TITLE), "Apfelkuchen");
    // Three steps lead from position 0 to the last recipe; the fourth must leave it in place.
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
    // The position is 0 although no recipe is shown, so it does not tell whether the pane is
    // empty.
    EXPECT_EQ(shell->db.currentPos, 0);
}

TEST_F(ViewPane, DeletingTheMarkedRecipesAsksFirst) {
    // Set directly, without the toolbar list: the mark command goes by this field. All four
    // recipes are marked at the start, so the count has to fall to 2.
    shell->db.currentCookbook = 2;
    command(shell->windows.mainWindow, IDM_MARK_COOKBOOK);
    EXPECT_EQ(shown(IDC_MARKED_COUNT), "2 markiert") << "the pane counts the marks of Ctrl+A";
    {
        // The block ends this driver before the agreeing catcher is made, so the second question
        // meets only the catcher.
        DialogDriver refuse;
        refuse.messageAnswer = IDNO;
        refuse.onMessageBox([](HWND box) { saveWindowShot(box, "delete-marked-question"); });
        command(shell->windows.mainWindow, IDM_DELETE_MARKED);
        ASSERT_EQ(refuse.messageTexts.size(), 1u);
        EXPECT_EQ(refuse.messageTexts[0], "2 markierte Rezepte löschen?");
        EXPECT_EQ(shell->db.lastEntry, 3);
    }
    MessageBoxCatcher agree(IDYES);
    command(shell->windows.mainWindow, IDM_DELETE_MARKED);
    // lastEntry is the index of the last recipe, not a count: four less two leaves two, hence 1.
    EXPECT_EQ(shell->db.lastEntry, 1);
    EXPECT_EQ(shown(IDC_TITLE), "Apfelkuchen");
    EXPECT_EQ(shown(IDC_RECIPE_COUNT), "2 Rezepte");
}

TEST_F(ViewPane, DeletingTheFirstRecipeAsksAndShowsTheNextOne) {
    const HWND pane = shell->windows.viewPane;
    {
        MessageBoxCatcher refuse(IDNO);
        command(pane, IDC_DELETE_RECIPE);
        ASSERT_EQ(refuse.texts.size(), 1u);
        EXPECT_EQ(refuse.texts[0], "Rezept wirklich löschen?");
        EXPECT_EQ(shell->db.lastEntry, 3);
    }
    MessageBoxCatcher agree(IDYES);
    command(pane, IDC_DELETE_RECIPE);
    EXPECT_EQ(shell->db.lastEntry, 2);
    // With position 0 deleted, the next title moves up into its place.
    EXPECT_EQ(shown(IDC_TITLE), "Brot");
    EXPECT_EQ(shown(IDC_RECIPE_COUNT), "3 Rezepte");
}

TEST_F(ViewPane, ARecipeOfAnotherCookbookIsNotDeleted) {
    const HWND pane = shell->windows.viewPane;
    command(pane, IDC_NEXT_RECIPE);
    command(pane, IDC_NEXT_RECIPE);  // "Chili" of cookbook 2; stepping selected cookbook 2
    ASSERT_EQ(shown(IDC_TITLE), "Chili");
    // The recipe shown belongs to cookbook 2, so this makes the two disagree. The catcher would
    // agree to any question, so an unchanged database and no recorded text show that none was
    // asked.
    shell->db.currentCookbook = 0;
    MessageBoxCatcher agree(IDYES);
    command(pane, IDC_DELETE_RECIPE);
    EXPECT_TRUE(agree.texts.empty());
    EXPECT_EQ(shell->db.lastEntry, 3);
}

TEST_F(ViewPane, CtrlAMarksExactlyTheSelectedCookbookInTheFile) {
    shell->db.currentCookbook = 2;
    command(shell->windows.mainWindow, IDM_MARK_COOKBOOK);
    const auto index = readFileBytes(folder.file("TOPFLAND.IDX"));
    // A 4-byte count field, then 76 bytes for each of the four entries: 308 bytes.
    ASSERT_EQ(index.size(), 4u + 4u * 76u);
    for (int entry = 0; entry < 4; ++entry) {
        // Entry 2 starts at 4 + 152 = 156. Its cookbook is the little-endian pair at 224 and 225,
        // and its mark is bit 0 of byte 226.
        const unsigned char* e = index.data() + 4 + entry * 76;
        const int cookbook = e[68] | e[69] << 8;
        EXPECT_EQ((e[70] & 1) != 0, cookbook == 2) << entry;
    }
    EXPECT_EQ(shell->db.markedCount, 2);
}

TEST_F(ViewPane, DeletingWithNoneMarkedStillWritesTheIndexAndShowsTheFirst) {
    chooseCookbook(9);
    const std::string indexFile = folder.file("TOPFLAND.IDX");
    const auto before = readFileBytes(indexFile);
    setOldWriteTime(indexFile);
    MessageBoxCatcher agree(IDYES);
    command(shell->windows.mainWindow, IDM_DELETE_MARKED);
    EXPECT_EQ(shell->db.lastEntry, 3);
    // Equal bytes cannot tell a rewrite from no write at all; the year checked next does.
    EXPECT_EQ(readFileBytes(indexFile), before);
    EXPECT_NE(writeYear(indexFile), 2001);
    EXPECT_EQ(shown(IDC_TITLE), "Apfelkuchen");
}

// Presses keys the moment the progress box comes up, so that the running work finds them.
class KeysForTheProgressBox {
  public:
    // The hook procedure is static and finds its object through active_, so that is set before the
    // hook and only one object may exist at a time. The hook covers this thread's windows only.
    explicit KeysForTheProgressBox(std::vector<WPARAM> keys) : keys_(std::move(keys)) {
        active_ = this;
        hook_ = SetWindowsHookExA(WH_CBT, watch, nullptr, GetCurrentThreadId());
    }
    ~KeysForTheProgressBox() {
        UnhookWindowsHookEx(hook_);
        active_ = nullptr;
    }
    bool boxSeen = false;

  private:
    static LRESULT CALLBACK watch(int code, WPARAM wParam, LPARAM lParam) {
        const HWND window = reinterpret_cast<HWND>(wParam);
        // The deletion question is activated first but has no progress bar, so it is passed over.
        // boxSeen keeps a second activation from posting the keys again.
        if (code == HCBT_ACTIVATE && active_ && !active_->boxSeen &&
            GetDlgItem(window, IDC_PROGRESS_BAR)) {
            active_->boxSeen = true;
            // Posted rather than sent, so the keys wait in the queue until the running work looks
            // for them.
            for (WPARAM key : active_->keys_)
                PostMessageA(window, WM_KEYDOWN, key, 0);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static KeysForTheProgressBox* active_;
    std::vector<WPARAM> keys_;
    HHOOK hook_;
};
KeysForTheProgressBox* KeysForTheProgressBox::active_ = nullptr;

TEST_F(ViewPane, EscDuringDeletingKeepsWhatWasDeleted) {
    // Everything is marked; another key is lost in the first step, Esc stops the second, so
    // only the last recipe goes.
    MessageBoxCatcher agree(IDYES);
    KeysForTheProgressBox keys({'X', VK_ESCAPE});
    command(shell->windows.mainWindow, IDM_DELETE_MARKED);
    EXPECT_TRUE(keys.boxSeen);
    EXPECT_EQ(shell->db.lastEntry, 2);
    EXPECT_EQ(readFileBytes(folder.file("TOPFLAND.IDX"))[0], 2);  // count field: entries - 1
    EXPECT_EQ(shell->windows.progressBox, nullptr);
    EXPECT_EQ(shown(IDC_TITLE), "Apfelkuchen");
}

}  // namespace
}  // namespace topfland::gui
