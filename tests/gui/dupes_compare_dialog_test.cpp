// The compare dialogs under Wine: what they show, the button that ends them by itself, the
// results of their buttons and what those change in the database.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/shell_win32.h"
#include "common/fixed_text.h"
#include "db/open_database.h"
#include "db/record_store.h"
#include "db/title_index.h"
#include "dupes/compare_dialog.h"
#include "resource.h"

namespace topfland {
namespace {

// What a test does with the dialog once it is up, and what it saw there.
struct DialogScript {
    explicit DialogScript(int command = 0, const char* editedTitle = nullptr)
        : command(command), editedTitle(editedTitle) {}
    int command;  // 0: the dialog is expected to end by itself
    const char* editedTitle;
    bool seen = false;
    std::string firstTitle, firstText, secondTitle, secondText, diff;
    bool hasDiff = false, hasReplace = false, hasDeleteFirst = false;
};

DialogScript* script = nullptr;

std::string controlText(HWND dialog, int control) {
    char text[70000] = {};
    GetDlgItemTextA(dialog, control, text, sizeof text);
    return text;
}

void CALLBACK driveDialog(HWND, UINT, UINT_PTR, DWORD) {
    const HWND dialog = FindWindowA("#32770", "Rezepte vergleichen");
    if (!dialog || !script || script->seen)
        return;
    script->seen = true;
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

class CompareDialogTest : public ::testing::Test {
  protected:
    CompareDialogTest() {
        static int counter = 0;
        folder = (std::filesystem::temp_directory_path() /
                  ("topfland-compare-" + std::to_string(GetCurrentProcessId()) + "-" +
                   std::to_string(++counter)))
                     .string() +
                 "\\";
        std::filesystem::create_directories(folder);
        shell = std::make_unique<Shell>(GetModuleHandleA(nullptr), folder);
        openDatabase(shell->db, shell->names);
    }
    ~CompareDialogTest() override {
        shell.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void store(const char* title, std::vector<const char*> rows, const char* text) {
        Database& db = shell->db;
        RecipeHeader header{};
        setFieldText(header.title, title);
        header.ingredientCount = static_cast<std::int32_t>(rows.size());
        for (std::size_t k = 0; k < rows.size(); ++k) {
            db.currentRows[k] = IngredientLine{};
            setFieldText(db.currentRows[k].text, rows[k]);
        }
        std::vector<char> buffer(kMaxRecordSize);
        std::string(text).copy(buffer.data(), kMaxRecordSize - 1);
        db.currentEntry = IndexEntry{};
        db.currentPicturePath.fill(0);
        std::int32_t position = 0;
        storeRecipe(db, buffer.data(), position, header, true);
    }

    // The recipe at the position becomes the first recipe of the dialog, as the scan loads it.
    void loadFirst(std::int32_t position) {
        Database& db = shell->db;
        readRecipe(db, db.workHeader, db.currentRows.data(), position, ReadMode::wholeRecord);
        std::copy(db.recordBuffer.begin(), db.recordBuffer.end(), db.workText.begin());
    }

    CompareResult run(CompareKind kind, std::int32_t comparePos, DialogScript& with,
                      SavedCursor* cursor = nullptr) {
        script = &with;
        const UINT_PTR timer = SetTimer(nullptr, 0, 200, driveDialog);
        const CompareResult result = runCompareDialog(*shell, kind, comparePos, cursor);
        KillTimer(nullptr, timer);
        script = nullptr;
        return result;
    }

    std::string folder;
    std::unique_ptr<Shell> shell;
};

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
    EXPECT_EQ(shell->db.lastEntry, 1) << "the dialog itself deletes nothing";

    for (const auto& [command, result] :
         {std::pair{IDC_COMPARE_SKIP, CompareResult::skip},
          std::pair{IDOK, CompareResult::keepFirst}, std::pair{IDCANCEL, CompareResult::abort}}) {
        DialogScript other{command};
        EXPECT_EQ(run(CompareKind::scan, 1, other), result) << command;
    }
}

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
    EXPECT_EQ(edit.diff.rfind("Diff: ", 0), 0u);
    EXPECT_NE(edit.diff.find('.'), std::string::npos);
    EXPECT_TRUE(edit.hasReplace);
    EXPECT_FALSE(edit.hasDeleteFirst);
    EXPECT_EQ(std::string(fieldText(shell->db.workHeader.title)).size(), 66u);
    EXPECT_EQ(shell->db.lastEntry, 1);

    loadFirst(1);
    SavedCursor cursor{{40, 30}, true};
    DialogScript replace{IDC_COMPARE_REPLACE};
    EXPECT_EQ(run(CompareKind::import, 0, replace, &cursor), CompareResult::keepFirst);
    EXPECT_EQ(shell->db.lastEntry, 0) << "Übernehmen/altes löschen deletes the stored recipe";
    EXPECT_EQ(fieldText(shell->db.indexBlock[0].titleKey), "Zopf");
    EXPECT_FALSE(cursor.isSet);
    POINT where{};
    GetCursorPos(&where);
    EXPECT_EQ(where.x, 40);
    EXPECT_EQ(where.y, 30);
}

}  // namespace
}  // namespace topfland
