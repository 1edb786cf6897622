// Modal means modal: while a modal dialog or a long operation waits for the user, the main
// window and the windows beside it are disabled, whatever child dialogs came and went, and a
// command that arrives anyway (a posted menu command, an accelerator, a handed-over text)
// does nothing inside it.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/db/record_store.h"
#include "core/db/title_index.h"
#include "shell/kit/modal_scope.h"
#include "resource.h"
#include "support/dialog_driver.h"
#include "support/shell_fixture.h"

namespace topfland::gui {
namespace {

std::string mealMaster(const std::string& title, const std::vector<std::string>& rows) {
    std::string text = "MMMMM----- Meal-Master -----\r\n      Title: " + title +
                       "\r\n Categories: Suppe\r\n      Yield: 4\r\n\r\n";
    for (const std::string& row : rows)
        text += "      1    " + row + "\r\n";
    return text + "\r\nKochen.\r\nMMMMM\r\n";
}

constexpr const char* kCompareCaption = "Rezepte vergleichen";

bool hasCaption(HWND dialog, const char* caption) {
    return windowText(dialog) == caption;
}

// What a look from inside the running operation saw.
struct Look {
    bool taken = false;
    bool mainEnabled = true;
    bool treeEnabled = true;
};

// Public, for the table of cases to script it.
class ModalOperations : public ShellTest {
  public:
    void SetUp() override {
        storeRecipes({{"A Suppe"}, {"B Suppe"}, {"Linsensuppe"}});
        writeSettings("[IMPORT]\r\nNZUTATEN=0\r\n");
        writeFileBytes(folder.file("SUPPE.MM"), mealMaster("Linsensuppe", {"Linsen"}));
        ASSERT_TRUE(start());
        if (shell->windows.aboutBox) {
            DestroyWindow(shell->windows.aboutBox);
            shell->windows.aboutBox = nullptr;
        }
        command(IDM_TREE);
        ASSERT_NE(shell->windows.treeDialog, nullptr);
        driver = std::make_unique<DialogDriver>();
        // The clipboard import that a refused hand-over would open is recorded and closed.
        driver->whenever([this](HWND dialog) {
            if (!GetDlgItem(dialog, IDC_SMART_CATCH_TEXT) || !expectNoClipboardImport)
                return false;
            clipboardImportOpened = true;
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
            return true;
        });
    }

    void command(int id) {
        SendMessageA(shell->windows.mainWindow, WM_COMMAND, id, 0);
        pump();
    }

    LRESULT handOver(const std::string& text) {
        std::string bytes(24, '\0');
        bytes[0] = static_cast<char>(518 & 0xFF);
        bytes[1] = static_cast<char>(518 >> 8);
        bytes += text;
        COPYDATASTRUCT block{0, static_cast<DWORD>(bytes.size() + 1), bytes.data()};
        return SendMessageA(shell->windows.mainWindow, WM_COPYDATA, 0,
                            reinterpret_cast<LPARAM>(&block));
    }

    // Ctrl+key as the program's own message loop gets it.
    void pressAccelerator(char key) {
        pressKey(shell->windows.mainWindow, static_cast<WPARAM>(key), true);
    }

    // From inside the operation: what is enabled, then a menu command (A5 printing, which
    // would toggle a setting), Ctrl+S (which would open the search dialog) and a hand-over
    // (which would open the clipboard import and store its recipe).
    void lookFromInside(Look& look) {
        look.taken = true;
        look.mainEnabled = IsWindowEnabled(shell->windows.mainWindow) != FALSE;
        look.treeEnabled = IsWindowEnabled(shell->windows.treeDialog) != FALSE;
        PostMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_PRINT_A5, 0);
        pressAccelerator('S');
        handOver(mealMaster("Eingeschoben", {"Salz"}));
    }

    // A step for the dialog recognised: looks from inside, then presses the button.
    DialogStep lookThenPress(std::function<bool(HWND)> recognise, Look& look, int button) {
        return [this, recognise, &look, button](HWND dialog) {
            if (!recognise(dialog))
                return false;
            lookFromInside(look);
            PostMessageA(dialog, WM_COMMAND, button, 0);
            return true;
        };
    }

    DialogStep press(std::function<bool(HWND)> recognise, int button) {
        return [recognise, button](HWND dialog) {
            if (!recognise(dialog))
                return false;
            PostMessageA(dialog, WM_COMMAND, button, 0);
            return true;
        };
    }

    DialogStep pickFile(const std::string& name) {
        return [this, name](HWND dialog) {
            if (!isFileDialog(dialog))
                return false;
            answerFileDialog(dialog, folder.file(name));
            return true;
        };
    }

    std::vector<std::string> titles() {
        std::vector<std::string> all;
        for (std::int32_t p = 0; p <= shell->db.lastEntry; ++p)
            all.emplace_back(fieldText(shell->db.indexBlock[static_cast<std::size_t>(p)].titleKey));
        return all;
    }

    std::unique_ptr<DialogDriver> driver;
    bool expectNoClipboardImport = true;
    bool clipboardImportOpened = false;
};

bool isImportDialog(HWND dialog) {
    return GetDlgItem(dialog, IDC_DEFAULT_AUTHOR) != nullptr;
}
bool isCompareDialog(HWND dialog) {
    return hasCaption(dialog, kCompareCaption);
}
bool isChangeMarkedDialog(HWND dialog) {
    return hasCaption(dialog, "Markierte Rezepte ändern");
}

TEST_F(ModalOperations, EveryDialogAndLongOperationKeepsTheProgramModalUntilItEnds) {
    struct Case {
        const char* name;
        int command;
        // Scripts the dialogs of the operation, one of them looking from inside.
        std::function<void(ModalOperations&, Look&)> script;
    } cases[] = {
        {"the import dialog, after its file dialog", IDM_IMPORT,
         [](ModalOperations& t, Look& look) {
             t.driver->then(t.pickFile("SUPPE.MM"));
             t.driver->then(t.lookThenPress(isImportDialog, look, IDCANCEL));
         }},
        {"an import waiting at a compare dialog", IDM_IMPORT,
         [](ModalOperations& t, Look& look) {
             t.driver->then(t.pickFile("SUPPE.MM"));
             t.driver->then(t.press(isImportDialog, IDOK));
             t.driver->then(t.lookThenPress(isCompareDialog, look, IDC_COMPARE_SKIP));
         }},
        {"the export's file dialog", IDM_EXPORT,
         [](ModalOperations& t, Look& look) {
             t.driver->then(t.lookThenPress(isFileDialog, look, IDCANCEL));
         }},
        {"the duplicate scan's compare dialog", IDM_DUPLICATES,
         [](ModalOperations& t, Look& look) {
             t.driver->then(t.lookThenPress(isCompareDialog, look, IDCANCEL));
         }},
        {"the database test", IDM_TEST_DATABASE,
         [](ModalOperations& t, Look& look) {
             t.driver->onMessageBox([&t, &look](HWND) { t.lookFromInside(look); });
         }},
        {"the reorganisation", IDM_REORGANIZE,
         [](ModalOperations& t, Look& look) {
             t.driver->messageAnswer = IDYES;
             t.driver->onMessageBox([&t, &look](HWND) {
                 if (!look.taken)
                     t.lookFromInside(look);
             });
         }},
        {"the change to all marked recipes", IDM_CHANGE_MARKED,
         [](ModalOperations& t, Look& look) {
             t.driver->then(t.lookThenPress(isChangeMarkedDialog, look, IDCANCEL));
         }},
        {"the clipboard import waiting at a compare dialog", 0,
         [](ModalOperations& t, Look& look) {
             t.expectNoClipboardImport = false;
             t.driver->then(t.press(
                 [](HWND dialog) { return GetDlgItem(dialog, IDC_SMART_CATCH_TEXT) != nullptr; },
                 IDOK));
             t.driver->then([&t, &look](HWND dialog) {
                 if (!isCompareDialog(dialog))
                     return false;
                 t.expectNoClipboardImport = true;
                 t.lookFromInside(look);
                 PostMessageA(dialog, WM_COMMAND, IDC_COMPARE_SKIP, 0);
                 return true;
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        driver->onMessageBox(nullptr);
        driver->messageAnswer = IDOK;
        clipboardImportOpened = false;
        const int printA5 = shell->settings.printA5;
        Look look;
        c.script(*this, look);
        if (c.command)
            command(c.command);
        else
            handOver(mealMaster("Linsensuppe", {"Linsen"}));
        pump();

        EXPECT_TRUE(driver->allStepsDone());
        ASSERT_TRUE(look.taken);
        EXPECT_FALSE(look.mainEnabled);
        EXPECT_FALSE(look.treeEnabled);
        EXPECT_EQ(shell->settings.printA5, printA5) << "the menu command ran inside";
        EXPECT_EQ(shell->windows.searchDialog, nullptr) << "the accelerator ran inside";
        EXPECT_FALSE(clipboardImportOpened) << "the hand-over ran inside";
        EXPECT_FALSE(stored("Eingeschoben"));
        EXPECT_TRUE(shell->handedOverTexts.empty());
        // Afterwards the program is the user's again.
        EXPECT_TRUE(IsWindowEnabled(shell->windows.mainWindow));
        ASSERT_NE(shell->windows.treeDialog, nullptr);
        EXPECT_TRUE(IsWindowEnabled(shell->windows.treeDialog));
        EXPECT_FALSE(operationRunning(*shell));
    }
}

// Alt+D X while an import waits at its first duplicate exported what the import had stored
// so far, from inside the import.
TEST_F(ModalOperations, AnExportAskedForDuringAnImportDoesNotRunInsideIt) {
    bool exportOpened = false;
    driver->whenever([&exportOpened](HWND dialog) {
        if (!isFileDialog(dialog) || windowText(dialog) != "Rezepte speichern")
            return false;
        exportOpened = true;
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return true;
    });
    driver->then(pickFile("SUPPE.MM"));
    driver->then(press(isImportDialog, IDOK));
    driver->then([this](HWND dialog) {
        if (!isCompareDialog(dialog))
            return false;
        PostMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_EXPORT, 0);
        PostMessageA(dialog, WM_COMMAND, IDC_COMPARE_SKIP, 0);
        return true;
    });
    command(IDM_IMPORT);
    EXPECT_TRUE(driver->allStepsDone());
    EXPECT_FALSE(exportOpened);
}

// F4 while an import waits at a duplicate read the next recipe into the rows the import
// built its recipe in: "Übernehmen" then stored the shown recipe's rows.
TEST_F(ModalOperations, ADuplicateTakenAfterABrowseKeyKeepsItsOwnRows) {
    const std::vector<std::string> rows = {"Linsen", "Zwiebel", "Möhre", "Speck", "Essig", "Salz"};
    writeFileBytes(folder.file("SUPPE.MM"), mealMaster("Linsensuppe", rows));
    driver->then(pickFile("SUPPE.MM"));
    driver->then(press(isImportDialog, IDOK));
    driver->then([this](HWND dialog) {
        if (!isCompareDialog(dialog))
            return false;
        SetDlgItemTextA(dialog, IDC_COMPARE_TITLE, "Linsensuppe neu");
        PostMessageA(shell->windows.viewPane, WM_COMMAND, IDC_NEXT_RECIPE, 0);
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        return true;
    });
    command(IDM_IMPORT);
    ASSERT_TRUE(driver->allStepsDone());

    RecipeHeader wanted{};
    setFieldText(wanted.title, "Linsensuppe neu");
    std::int32_t position = 0;
    ASSERT_TRUE(findTitle(shell->db, wanted, position));
    RecipeHeader header{};
    std::vector<IngredientLine> stored(kMaxIngredientRows);
    readRecipe(shell->db, header, stored.data(), position, ReadMode::wholeRecord);
    std::vector<std::string> storedRows;
    for (int k = 0; k < header.ingredientCount; ++k)
        storedRows.emplace_back(fieldText(stored[static_cast<std::size_t>(k)].text));
    EXPECT_EQ(storedRows, rows);
}

// Recipes handed over while the duplicate scan showed a pair moved the pair in the index:
// "2. Rezept löschen" then deleted another recipe, and the duplicate stayed.
TEST_F(ModalOperations, TheScanDeletesTheRecipeItShowedWhateverArrivesMeanwhile) {
    expectNoClipboardImport = false;
    driver->whenever([](HWND dialog) {
        if (!GetDlgItem(dialog, IDC_SMART_CATCH_TEXT))
            return false;
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        return true;
    });
    driver->then([this](HWND dialog) {
        if (!isCompareDialog(dialog))
            return false;
        handOver(mealMaster("!AAA EINSCHUB 004", {"Salz"}));
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);  // "2. Rezept löschen"
        return true;
    });
    driver->then(press(isCompareDialog, IDCANCEL));
    command(IDM_DUPLICATES);
    EXPECT_EQ(titles(), (std::vector<std::string>{"A Suppe", "Linsensuppe"}));
}

// Alt+F4 on the main window while an import waits at a duplicate ended the import halfway
// and left the compare dialog without its owner: the program now closes once it has ended.
TEST_F(ModalOperations, ClosingTheMainWindowDuringAnImportWaitsForItsEnd) {
    bool stillOpenWhileAsked = false;
    writeFileBytes(folder.file("SUPPE.MM"), mealMaster("Linsensuppe", {"Linsen"}) +
                                                mealMaster("Zwiebelkuchen", {"Zwiebeln"}));
    driver->then(pickFile("SUPPE.MM"));
    driver->then(press(isImportDialog, IDOK));
    driver->then([this, &stillOpenWhileAsked](HWND dialog) {
        if (!isCompareDialog(dialog))
            return false;
        SendMessageA(shell->windows.mainWindow, WM_CLOSE, 0, 0);
        stillOpenWhileAsked = IsWindow(dialog) && shell->windows.mainWindow != nullptr;
        PostMessageA(dialog, WM_COMMAND, IDC_COMPARE_SKIP, 0);
        return true;
    });
    command(IDM_IMPORT);
    EXPECT_TRUE(stillOpenWhileAsked);
    EXPECT_TRUE(stored("Zwiebelkuchen")) << "the import went on to its end";
    EXPECT_EQ(shell->windows.mainWindow, nullptr) << "and the program closed then";
}

}  // namespace
}  // namespace topfland::gui
