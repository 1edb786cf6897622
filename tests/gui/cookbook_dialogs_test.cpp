/*
 * Runs the cookbook and maintenance commands of the real program window and checks their effect in
 * the lists, in memory and in the files. A modal dialog keeps the sending call from returning, so
 * a test first sets up a DialogDriver with the steps to take and then sends the command; the
 * driver's hook runs the steps when the dialog is activated and closes it. Message boxes are
 * caught by MessageBoxCatcher in the same order: catcher first, command second. Each test starts
 * from the same seven recipes, two of them in cookbook 2.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "resource.h"
#include "support/shell_fixture.h"

namespace topfland::gui {
namespace {

// Works a modal dialog of the program as a person would: when the dialog with the caption
// comes up, the steps run on it, and whatever they leave open ends with the given button.
class DialogDriver {
  public:
    DialogDriver(std::string caption, std::function<void(HWND)> steps, int button)
        : caption_(std::move(caption)),
          steps_(std::move(steps)),
          button_(button),
          hook_(SetWindowsHookExA(WH_CBT, watch, nullptr, GetCurrentThreadId())) {
        // The hook procedure gets no pointer to its owner and finds the driver through this static
        // member. Only one driver may therefore exist at a time.
        active_ = this;
    }
    ~DialogDriver() {
        UnhookWindowsHookEx(hook_);
        active_ = nullptr;
    }
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    // Tests must check this after the command: if the caption never matched, none of the steps and
    // checks inside the dialog ran.
    bool seen = false;

  private:
    static LRESULT CALLBACK watch(int code, WPARAM wParam, LPARAM lParam) {
        // The hook sees each window of this thread that is about to be activated, with its handle
        // in wParam. Other windows are told apart by their caption.
        if (code == HCBT_ACTIVATE && active_ && !active_->seen) {
            const HWND dialog = reinterpret_cast<HWND>(wParam);
            char caption[128] = {};
            GetWindowTextA(dialog, caption, sizeof caption);
            if (active_->caption_ == caption) {
                // Set before the steps run, because they may cause another activation and must not
                // start a second time.
                active_->seen = true;
                active_->steps_(dialog);
                // Posted and not sent, so the dialog handles the button in its own message loop
                // once the activation is over.
                PostMessageA(dialog, WM_COMMAND, active_->button_, 0);
            }
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static DialogDriver* active_;
    std::string caption_;
    std::function<void(HWND)> steps_;
    int button_;
    HHOOK hook_;
};

DialogDriver* DialogDriver::active_ = nullptr;

// A line holds the name, a tab and the number of recipes, such as "Buch 3\t(2 Rezepte)".
std::string listLine(HWND dialog, int item) {
    char text[128] = {};
    SendDlgItemMessageA(dialog, IDC_COOKBOOKS, LB_GETTEXT, item, reinterpret_cast<LPARAM>(text));
    return text;
}

std::string comboItem(HWND combo, int item) {
    char text[64] = {};
    SendMessageA(combo, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(text));
    return text;
}

void selectLine(HWND dialog, int item) {
    SendDlgItemMessageA(dialog, IDC_COOKBOOKS, LB_SETCURSEL, item, 0);
    // LB_SETCURSEL does not notify the parent, so the notification a click would cause is sent by
    // hand. Without it the dialog would not learn of the new selection.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_COOKBOOKS, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_COOKBOOKS)));
}

std::string editText(HWND dialog) {
    char text[64] = {};
    GetDlgItemTextA(dialog, IDC_COOKBOOK_NAME, text, sizeof text);
    return text;
}

// Starts the program with five recipes in cookbook 0 and two in cookbook 2. BUCH.DAT begins with
// two bytes and no names, and the program then shows names like "Buch 3" for cookbook 2, counting
// from 1 while the numbers in the code count from 0.
class CookbookDialogs : public ShellTest {
  protected:
    void SetUp() override {
        storeRecipes({{"Apfelkuchen"},
                      {"Brot"},
                      {"Chili", 2},
                      {"Dampfnudeln"},
                      {"Eis"},
                      {"Feigen"},
                      {"Gulasch", 2}});
        writeFileBytes(folder.file("BUCH.DAT"), std::string("\x64\x00", 2));
        ASSERT_TRUE(start());
    }
    void command(int number) {
        SendMessageA(shell->windows.mainWindow, WM_COMMAND, number, 0);
        pump();
    }
    std::string storedCookbookName(int cookbook) {
        const std::vector<unsigned char> bytes = readFileBytes(folder.file("BUCH.DAT"));
        // The names follow the two leading bytes in records of 32 bytes. Cookbook 2 starts at 2 +
        // 64 = 66, so the file needs at least 98 bytes; a shorter one gives "(missing)".
        const std::size_t at = 2 + 32 * static_cast<std::size_t>(cookbook);
        if (bytes.size() < at + 32)
            return "(missing)";
        return reinterpret_cast<const char*>(&bytes[at]);
    }
};

TEST_F(CookbookDialogs, RenamingACookbookShowsItAndSavesItWithOk) {
    std::vector<std::string> lines;
    std::string nameOfSelection;
    DialogDriver driver(
        "Kochbücher verwalten",
        [&](HWND dialog) {
            EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_COOKBOOKS, LB_GETCOUNT, 0, 0), 100);
            lines = {listLine(dialog, 0), listLine(dialog, 2), listLine(dialog, 99)};
            selectLine(dialog, 2);
            nameOfSelection = editText(dialog);
            SetDlgItemTextA(dialog, IDC_COOKBOOK_NAME, "Kuchen");
            SendMessageA(dialog, WM_COMMAND, IDC_RENAME_COOKBOOK, 0);
            lines.push_back(listLine(dialog, 2));
        },
        IDOK);
    // Changes only what the toolbar shows, since CB_SETCURSEL sends no notification. The last
    // check of the test then sees whether the list was set back to the current cookbook.
    SendMessageA(shell->windows.cookbookCombo, CB_SETCURSEL, 5, 0);
    command(IDM_COOKBOOKS);

    ASSERT_TRUE(driver.seen);
    const std::vector<std::string> expected = {"Neu importierte Rezepte\t(5 Rezepte)",
                                               "Buch 3\t(2 Rezepte)", "Buch 100\t(0 Rezepte)",
                                               "Kuchen\t(2 Rezepte)"};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(nameOfSelection, "Buch 3");
    EXPECT_EQ(storedCookbookName(2), "Kuchen");
    // Saving writes the whole table, 2 + 101 * 32 = 3234 bytes, one record more than the 100 lines
    // of the dialog.
    EXPECT_EQ(readFileBytes(folder.file("BUCH.DAT")).size(), 2u + 101 * 32);
    const HWND combo = shell->windows.cookbookCombo;
    EXPECT_EQ(comboItem(combo, 2), "Kuchen");
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), shell->db.currentCookbook);
}

// Cancel comes after the rename button here. The file must stay byte for byte the same and the
// toolbar keeps "Buch 4", but the name table already holds "Suppen" and is not set back.
TEST_F(CookbookDialogs, CancelKeepsTheFileAndTheToolbarButNotTheNameInMemory) {
    const std::vector<unsigned char> before = readFileBytes(folder.file("BUCH.DAT"));
    DialogDriver driver(
        "Kochbücher verwalten",
        [&](HWND dialog) {
            selectLine(dialog, 3);
            SetDlgItemTextA(dialog, IDC_COOKBOOK_NAME, "Suppen");
            SendMessageA(dialog, WM_COMMAND, IDC_RENAME_COOKBOOK, 0);
        },
        IDCANCEL);
    command(IDM_COOKBOOKS);
    ASSERT_TRUE(driver.seen);
    EXPECT_EQ(readFileBytes(folder.file("BUCH.DAT")), before);
    EXPECT_EQ(comboItem(shell->windows.cookbookCombo, 3), "Buch 4");
    EXPECT_STREQ(shell->names.cookbookTable[3].bytes, "Suppen");
}

TEST_F(CookbookDialogs, MovingPutsTheMarkedRecipesIntoTheChosenCookbook) {
    int offered = -1;
    DialogDriver driver(
        "Markierte Rezepte in Kochbuch verschieben",
        [&](HWND dialog) {
            offered =
                static_cast<int>(SendDlgItemMessageA(dialog, IDC_COOKBOOKS, CB_GETCURSEL, 0, 0));
            SendDlgItemMessageA(dialog, IDC_COOKBOOKS, CB_SETCURSEL, 7, 0);
        },
        IDOK);
    // Only the recipes of cookbook 2 are marked.
    SendMessageA(shell->windows.cookbookCombo, CB_SETCURSEL, 2, 0);
    // The toolbar has to be told of the selection, as this makes cookbook 2 current and marks its
    // recipes.
    SendMessageA(shell->windows.toolbar, WM_COMMAND, MAKEWPARAM(IDC_COOKBOOK_LIST, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(shell->windows.cookbookCombo));
    pump();
    command(IDM_MOVE_TO_COOKBOOK);

    ASSERT_TRUE(driver.seen);
    // The dialog opens with the current cookbook selected, before the step picks 7.
    EXPECT_EQ(offered, 2);
    EXPECT_EQ(shell->db.currentCookbook, 7);
    EXPECT_EQ(SendMessageA(shell->windows.cookbookCombo, CB_GETCURSEL, 0, 0), 7);
    // The index file: Chili and Gulasch now in cookbook 7, the others still in 0.
    const std::vector<unsigned char> index = readFileBytes(folder.file("TOPFLAND.IDX"));
    // The index has 4 leading bytes and 76 for each recipe: 4 + 7 * 76 = 536.
    ASSERT_EQ(index.size(), 4u + 7 * 76);
    std::string cookbooks;
    // Reads the cookbook byte at offset 68 of each entry; for Chili, entry 2, that is byte 4 + 152
    // + 68 = 224. The digits come out in title order, so the two 7s stand for the third and the
    // seventh recipe.
    for (int i = 0; i < 7; ++i)
        cookbooks += std::to_string(index[4 + 76 * i + 68]);
    EXPECT_EQ(cookbooks, "0070007");
}

TEST_F(CookbookDialogs, TestAndReorganiseRunFromTheMaintenanceMenu) {
    {
        // The block ends this catcher before the second one is created for the reorganisation.
        MessageBoxCatcher boxes;
        command(IDM_TEST_DATABASE);
        EXPECT_EQ(boxes.texts, std::vector<std::string>{"Test beendet !"});
        EXPECT_EQ(boxes.captions, std::vector<std::string>{"Topfland, V3.62"});
        EXPECT_EQ(shell->db.currentPos, 0);
    }
    // Show "Eis", then reorganise: it is shown again afterwards.
    SendMessageA(shell->windows.viewPane, WM_COMMAND, IDC_NEXT_RECIPE, 0);
    pump();
    const std::int32_t shown = shell->db.currentPos;
    // Answers the question with Yes, without which the reorganisation would not go ahead. Two
    // texts are expected: the question and the closing report.
    MessageBoxCatcher boxes(IDYES);
    command(IDM_REORGANIZE);
    ASSERT_EQ(boxes.texts.size(), 2u);
    EXPECT_EQ(boxes.texts[0],
              "Wollen Sie wirklich alle Rezepte reorganisieren ?\n Bitte immer erst eine "
              "Datensicherung machen !");
    EXPECT_EQ(boxes.texts[1], "Die Datenbank ist reorganisiert: 7 Rezepte.");
    EXPECT_EQ(shell->db.currentPos, shown);
    // Seven recipes remain, and lastEntry is the position of the last one.
    EXPECT_EQ(shell->db.lastEntry, 6);
    // The copies have replaced the database files, also while the program holds them open.
    EXPECT_EQ(GetFileAttributesA(folder.file("A.IDX").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesA(folder.file("TOPFALT.DAT").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_FALSE(std::string(shell->db.currentHeader.title).empty());
}

}  // namespace
}  // namespace topfland::gui
