// The clipboard import "Varid-Ozare": text from the clipboard or handed over by another
// program, shown for changes and imported as a file would be.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/db/title_index.h"
#include "core/exchange/handed_over_text.h"
#include "resource.h"
#include "shell/exchange/smart_catch_dialog.h"
#include "support/dialog_driver.h"
#include "support/shell_fixture.h"
#include "support/window_shot.h"

namespace topfland::gui {
namespace {

// One complete Meal-Master recipe with a single ingredient. Its line ends are CR LF throughout,
// because tests compare the dialog's field with this text character by character.
const char kRecipe[] =
    "MMMMM----- Meal-Master -----\r\n"
    "      Title: Zwiebelkuchen\r\n"
    " Categories: Backen\r\n"
    "      Yield: 4 Portionen\r\n"
    "\r\n"
    "    250 g  Mehl\r\n"
    "\r\n"
    "Backen.\r\n"
    "MMMMM\r\n";

// A part of a web page as a browser copies it: its text, and its HTML as "HTML Format".
void putPagePartOnClipboard(const std::string& text, const std::string& html) {
    // The plain text goes first, then the HTML is added beside it, so the clipboard offers both
    // forms of the same page part.
    putOnClipboard(text);
    const char* header =
        "Version:0.9\r\nStartHTML:0000000105\r\nEndHTML:%010zu\r\n"
        "StartFragment:0000000105\r\nEndFragment:%010zu\r\n";
    char prefix[160];
    // The header is 105 bytes long, which is where the HTML starts. The two end offsets are padded
    // to ten digits, so their values cannot change that length: 300 bytes of HTML give 0000000405
    // for both. The fragment spans the whole HTML.
    std::snprintf(prefix, sizeof prefix, header, 105 + html.size(), 105 + html.size());
    addToClipboard(RegisterClipboardFormatA("HTML Format"), prefix + html, false);
}

bool isSmartCatch(HWND dialog) {
    return GetDlgItem(dialog, IDC_SMART_CATCH_TEXT) != nullptr;
}

class SmartCatch : public ShellTest {
  protected:
    void SetUp() override { ASSERT_TRUE(start()); }

    // WM_COPYDATA has to be sent, as the block is lent only for the length of the call. If the
    // text opens the dialog, the call returns after the dialog has closed; while one is already
    // open, it returns at once. The result is the main window's answer to the sender.
    LRESULT handOver(const std::vector<unsigned char>& block, WPARAM sender = 0) {
        COPYDATASTRUCT data{};
        data.cbData = static_cast<DWORD>(block.size());
        data.lpData = const_cast<unsigned char*>(block.data());
        return SendMessageA(shell->windows.mainWindow, WM_COPYDATA, sender,
                            reinterpret_cast<LPARAM>(&data));
    }

    // A dialog that must not come up is recorded and closed, so the test cannot hang on it.
    DialogStep unexpected(bool& opened) {
        return [&opened](HWND dialog) {
            if (!isSmartCatch(dialog))
                return false;
            opened = true;
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
            return true;
        };
    }

    // The dialog's field as the test saw it, then a button.
    DialogStep answer(int button, std::string* field = nullptr, const char* shot = nullptr) {
        // The pointers are kept until the step runs, so the string must still exist then.
        return [button, field, shot](HWND dialog) {
            if (!isSmartCatch(dialog))
                return false;
            if (shot)
                saveWindowShot(dialog, shot);
            // Read before the button is posted, since the field goes away with the dialog.
            if (field)
                *field = itemText(dialog, IDC_SMART_CATCH_TEXT);
            PostMessageA(dialog, WM_COMMAND, button, 0);
            return true;
        };
    }
};

TEST_F(SmartCatch, ClipboardTextImportsIntoCookbookZeroAndLeavesNoTemporaryFile) {
    // Stands for the file of an earlier import; the paste must leave this name alone.
    shell->importFileName = "C:\\Rezepte\\ALLE.MM";
    putOnClipboard(kRecipe);
    DialogDriver driver;
    std::string field;
    driver.then(answer(IDOK, &field, "clipboard-import"));
    SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_PASTE, 0);
    pump();
    EXPECT_TRUE(driver.allStepsDone());
    EXPECT_EQ(field, kRecipe);
    ASSERT_TRUE(stored("Zwiebelkuchen"));
    EXPECT_EQ(shell->db.indexBlock[0].cookbook, 0);
    EXPECT_EQ(shell->windows.smartCatchDialog, nullptr);
    // The import puts the text into a temporary file whose name begins with "TL", here in the
    // current directory. None may remain afterwards.
    for (const auto& entry : std::filesystem::directory_iterator("."))
        EXPECT_FALSE(entry.path().filename().string().starts_with("TL")) << entry.path();
    // The import and export dialogs go on offering the last real file, not the deleted
    // temporary one.
    EXPECT_EQ(shell->importFileName, "C:\\Rezepte\\ALLE.MM");
}

TEST_F(SmartCatch, APagePartCopiedFromABrowserImportsItsSchemaOrgRecipe) {
    const std::string text = "Linsensuppe\r\n250 g Linsen\r\nLinsen kochen.";
    const std::string html =
        "<html><body><!--StartFragment--><div itemscope itemtype=\"http://schema.org/Recipe\">"
        "<h1 itemprop=\"name\">Linsensuppe</h1><li itemprop=\"recipeIngredient\">250 g Linsen</li>"
        "<p itemprop=\"recipeInstructions\">Linsen "
        "kochen.</p></div><!--EndFragment--></body></html>";
    putPagePartOnClipboard(text, html);
    DialogDriver driver;
    std::string field;
    driver.then(answer(IDOK, &field));
    SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_PASTE, 0);
    pump();
    EXPECT_TRUE(driver.allStepsDone());
    // The user sees the plain text, not the markup that lies on the clipboard beside it.
    EXPECT_EQ(field, text);
    ASSERT_TRUE(stored("Linsensuppe"));
    // The ingredient "250 g Linsen" has been split into an amount and a name.
    EXPECT_EQ(shell->db.currentRows[0].quantity, 250);
    EXPECT_EQ(fieldText(shell->db.currentRows[0].text), "Linsen");
}

// The first recipe imported is shown, wherever it sorts, with the line of a file import.
TEST_F(SmartCatch, TheImportedRecipeIsShownWithTheSummaryLine) {
    DialogDriver driver;
    // The second title sorts before the first, so the second import takes position 0 and moves
    // Zwiebelkuchen to 1. A view that stayed at the old position or went to the end would be
    // noticed.
    for (const char* title : {"Zwiebelkuchen", "Apfelkuchen"}) {
        // Replaces just the title: the offset is the length of everything before it, and the 13
        // letters of Zwiebelkuchen give way to the new title, whatever its length.
        putOnClipboard(std::string(kRecipe).replace(std::strlen("MMMMM----- Meal-Master -----\r\n"
                                                                "      Title: "),
                                                    std::strlen("Zwiebelkuchen"), title));
        driver.then(answer(IDOK));
        SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_PASTE, 0);
        pump();
        SCOPED_TRACE(title);
        EXPECT_EQ(itemText(shell->windows.viewPane, IDC_TITLE), title);
        EXPECT_EQ(itemText(shell->windows.viewPane, IDC_STATUS_LINE),
                  "Import: 1 Rezept gelesen, 1 gespeichert, 0 als Dubletten übersprungen");
    }
    EXPECT_TRUE(driver.allStepsDone());
    ASSERT_EQ(shell->db.lastEntry, 1);
    // Apfelkuchen, imported last, is the current recipe at position 0.
    EXPECT_EQ(shell->db.currentPos, 0);
}

// Text in no known format, or no temporary file to put it in: the user is told so and the
// dialog stays open with the text, in a fixed-pitch font.
TEST_F(SmartCatch, TextThatCannotBeImportedStaysInTheOpenDialogWithTheReason) {
    struct Case {
        const char* name;
        const char* folder;  // the current directory during the import
        const char* reason;
    };
    const Case cases[] = {
        {"no known format", ".", "in keinem bekannten Rezeptformat"},
        // Wine's view of /proc, where not even root can make a file.
        {"no temporary file", "Z:\\proc", "keine Zwischendatei"},
    };
    const std::string text = "Einfach ein Einkaufszettel:\r\nMilch\r\nEier\r\n";
    char before[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, before);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        putOnClipboard(text);
        // A new driver for each case, so that messageTexts holds only this case's message.
        DialogDriver driver;
        std::string fieldAfter;
        LOGFONTA look{};
        driver.onMessageBox([&](HWND) {
            if (std::string(c.name) == "no known format")
                saveWindowShot(GetDesktopWindow(), "paste-bad-text");
        });
        driver.then([&](HWND dialog) {
            if (!isSmartCatch(dialog))
                return false;
            const auto font = reinterpret_cast<HFONT>(
                SendDlgItemMessageA(dialog, IDC_SMART_CATCH_TEXT, WM_GETFONT, 0, 0));
            // The font is asked for while the dialog is open, and its description is copied out
            // for the check after closing.
            GetObjectA(font, sizeof look, &look);
            EXPECT_TRUE(SetCurrentDirectoryA(c.folder));
            // Sent, so the whole import, its message box included, is over when the next line
            // restores the directory. The changed directory thus holds for the import alone.
            SendMessageA(dialog, WM_COMMAND, IDOK, 0);
            SetCurrentDirectoryA(before);
            fieldAfter = itemText(dialog, IDC_SMART_CATCH_TEXT);
            EXPECT_TRUE(IsWindow(dialog));
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
            return true;
        });
        SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_PASTE, 0);
        pump();
        EXPECT_TRUE(driver.allStepsDone());
        EXPECT_EQ(fieldAfter, text);
        // The pitch sits in the two lowest bits and the font family above them, so the mask drops
        // the family: 0x31 gives 1, FIXED_PITCH.
        EXPECT_EQ(look.lfPitchAndFamily & 3, FIXED_PITCH);
        ASSERT_EQ(driver.messageTexts.size(), 1u);
        EXPECT_NE(driver.messageTexts[0].find(c.reason), std::string::npos)
            << driver.messageTexts[0];
        // The name of the temporary file means nothing to the user and must not show up in the
        // message.
        EXPECT_EQ(driver.messageTexts[0].find(".tmp"), std::string::npos);
        EXPECT_EQ(shell->db.lastEntry, -1);
    }
}

// Handed over by the sender as for Ctrl+V: the pointer rests on "Übernehmen".
TEST_F(SmartCatch, TheHandedOverDialogPutsThePointerOnTheAcceptButton) {
    // A known place in the corner, so a pointer found on the button later was put there by the
    // dialog.
    SetCursorPos(5, 5);
    DialogDriver driver;
    RECT accept{};
    POINT pointer{};
    driver.then([&](HWND dialog) {
        if (!isSmartCatch(dialog))
            return false;
        // Both calls give screen coordinates, so rectangle and pointer can be compared directly.
        GetWindowRect(GetDlgItem(dialog, IDOK), &accept);
        GetCursorPos(&pointer);
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return true;
    });
    // Returns once the step has closed the dialog, so the results can be checked without pumping.
    handOver(handOverBlock("Text", false));
    EXPECT_TRUE(driver.allStepsDone());
    EXPECT_TRUE(PtInRect(&accept, pointer)) << pointer.x << "," << pointer.y;
}

TEST_F(SmartCatch, AHandedOverTextWithLoneCarriageReturnsShowsOneLinePerReturn) {
    DialogDriver driver;
    std::string field;
    driver.then(answer(IDCANCEL, &field));
    // Each lone CR becomes CR LF, so the two returns give three lines. The sender gets 1 although
    // the user cancels.
    EXPECT_EQ(handOver(handOverBlock("eins\rzwei\rdrei", false)), 1);
    EXPECT_TRUE(driver.allStepsDone());
    EXPECT_EQ(field, "eins\r\nzwei\r\ndrei");
    EXPECT_EQ(shell->db.lastEntry, -1);
}

TEST_F(SmartCatch, ASecondHandOverReplacesTheTextOfTheOpenDialog) {
    DialogDriver driver;
    std::string field;
    bool secondSent = false;
    driver.then([&](HWND dialog) {
        if (!isSmartCatch(dialog))
            return false;
        // Still inside the first hand-over: a second block arrives.
        EXPECT_EQ(handOver(handOverBlock(kRecipe, false)), 1);
        secondSent = true;
        return true;
    });
    driver.then([&](HWND dialog) {
        // The dialog takes the second text from a message of its own, so the old text may still
        // stand in the field. The step waits until it has changed.
        if (!isSmartCatch(dialog) || itemText(dialog, IDC_SMART_CATCH_TEXT) == "erster Text")
            return false;
        field = itemText(dialog, IDC_SMART_CATCH_TEXT);
        // The focus is on the accept button after the replacement too, so Enter would take the
        // text.
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDOK));
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        return true;
    });
    EXPECT_EQ(handOver(handOverBlock("erster Text", false)), 1);
    pump();
    EXPECT_TRUE(secondSent);
    EXPECT_EQ(field, kRecipe);
    EXPECT_TRUE(stored("Zwiebelkuchen"));
}

// Two senders hand over right after one another while the dialog is open: the field shows
// the first text whole, then the second, each as it was sent, short or long.
TEST_F(SmartCatch, TwoHandOversBackToBackArriveWholeOneAfterTheOther) {
    // More than 2000 characters, against a first text that is far shorter; a length kept from one
    // text for the other would cut it or leave a rest.
    const std::string longRecipe = std::string(kRecipe) + std::string(2000, '-') + "\r\n";
    const struct {
        std::string first, second;
    } cases[] = {{"erster Text", "zweiter Text"}, {kRecipe, longRecipe}};
    for (const auto& texts : cases) {
        SCOPED_TRACE(texts.first.substr(0, 20));
        DialogDriver driver;
        std::vector<std::string> shown;
        driver.then([&](HWND dialog) {
            if (!isSmartCatch(dialog))
                return false;
            EXPECT_EQ(handOver(handOverBlock(texts.first, false)), 1);
            EXPECT_EQ(handOver(handOverBlock(texts.second, false)), 1);
            // The two notes to the dialog, handled one at a time.
            MSG message{};
            // Takes only the hand-over notes out of the queue and dispatches them one by one, so
            // the field can be read after each. Left to the dialog's own loop, both could be
            // handled before the test looks, and the first text would go unseen.
            while (PeekMessageA(&message, dialog, kHandedOverTextMessage, kHandedOverTextMessage,
                                PM_REMOVE)) {
                DispatchMessageA(&message);
                shown.push_back(itemText(dialog, IDC_SMART_CATCH_TEXT));
            }
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
            return true;
        });
        // Opens the dialog and stays inside this call while the step above sends the two further
        // texts.
        EXPECT_EQ(handOver(handOverBlock("am Anfang", false)), 1);
        pump();
        EXPECT_TRUE(driver.allStepsDone());
        EXPECT_EQ(shown, (std::vector<std::string>{texts.first, texts.second}));
        // Each note has taken its text from the queue, so none is left for a later dialog.
        EXPECT_TRUE(shell->handedOverTexts.empty());
    }
}

TEST_F(SmartCatch, BlocksThatAreNotOursAreIgnoredAndStillAnswered) {
    auto other = handOverBlock(kRecipe, false);
    // The block begins with its number, low byte first: 0x07 and 0x02 make 0x0207 = 2 * 256 + 7 =
    // 519, which the program does not take as its own.
    other[0] = 0x07;  // 519
    other[1] = 0x02;
    DialogDriver driver;
    bool opened = false;
    driver.then(unexpected(opened));
    EXPECT_EQ(handOver(other), 1);
    // A valid block this time, but with the program's own main window as the sender, and so
    // ignored as well.
    EXPECT_EQ(handOver(handOverBlock(kRecipe, false),
                       reinterpret_cast<WPARAM>(shell->windows.mainWindow)),
              1);
    pump();
    EXPECT_FALSE(opened);
    EXPECT_EQ(shell->db.lastEntry, -1);
    EXPECT_TRUE(driver.messageTexts.empty());
}

TEST_F(SmartCatch, CtrlVDoesNothingWhileTheSearchDialogIsOpen) {
    putOnClipboard(kRecipe);
    // An invisible window serves as the search dialog, so the shell holds a real handle without
    // the dialog having to run.
    const HWND standIn =
        CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    shell->windows.searchDialog = standIn;
    DialogDriver driver;
    bool opened = false;
    driver.then(unexpected(opened));
    SendMessageA(shell->windows.mainWindow, WM_COMMAND, IDM_PASTE, 0);
    pump();
    // Cleared before the window is destroyed, so the shell never holds a handle to a window that
    // is gone.
    shell->windows.searchDialog = nullptr;
    DestroyWindow(standIn);
    EXPECT_FALSE(opened);
    EXPECT_EQ(shell->db.lastEntry, -1);
}

TEST_F(SmartCatch, TheRestoreFlagPutsThePointerBackWhenTheDialogCloses) {
    SetCursorPos(33, 44);
    DialogDriver driver;
    POINT onButton{};
    driver.then([&](HWND dialog) {
        if (!isSmartCatch(dialog))
            return false;
        GetCursorPos(&onButton);
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return true;
    });
    // The second argument is the restore flag, which the pointer test above leaves false.
    handOver(handOverBlock("Text", true));
    POINT after{};
    GetCursorPos(&after);
    // Shows that the pointer did move while the dialog was open; otherwise finding it at 33, 44
    // afterwards would prove nothing.
    EXPECT_NE(onButton.x, 33);
    EXPECT_EQ(after.x, 33);
    EXPECT_EQ(after.y, 44);
}

// The sender tool, run as its own process against this running program.
TEST_F(SmartCatch, TheSenderToolHandsARecipeToTheRunningProgram) {
    // The tool is expected in the same folder as the test program.
    const std::string sender = programFolderOf(GetModuleHandleA(nullptr)) + "topfland-send.exe";
    const std::string recipeFile = folder.file("REZEPT.MM");
    writeFileBytes(recipeFile, kRecipe);

    DialogDriver driver;
    driver.then(answer(IDOK));
    // Both paths are quoted, as they may contain spaces. The string is not const because
    // CreateProcessA takes a writable command line.
    std::string commandLine = "\"" + sender + "\" \"" + recipeFile + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    ASSERT_TRUE(CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &process));
    DWORD exitCode = STILL_ACTIVE;
    // The tool's message is handled only while this thread looks after its queue, so the test
    // pumps instead of blocking on the process. If the tool is still running after 600 rounds, the
    // code stays STILL_ACTIVE and the check for 0 fails.
    for (int round = 0; round < 600 && exitCode == STILL_ACTIVE; ++round) {
        pump();
        GetExitCodeProcess(process.hProcess, &exitCode);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_EQ(exitCode, 0u);
    EXPECT_TRUE(driver.allStepsDone());
    EXPECT_TRUE(stored("Zwiebelkuchen"));
}

}  // namespace
}  // namespace topfland::gui
