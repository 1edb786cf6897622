// Import, export and copying through the program's real commands and dialogs.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/app/message_loop_win32.h"
#include "shell/platform/clipboard_win32.h"
#include "shell/kit/shell_win32.h"
#include "shell/app/startup_win32.h"
#include "core/common/fixed_text.h"
#include "core/db/record_store.h"
#include "core/db/title_index.h"
#include "resource.h"
#include "shell/view/view_pane_dialog.h"
#include "support/dialog_driver.h"
#include "support/window_shot.h"

namespace topfland::gui {
namespace {

// Every text, the last one too, ends in CRLF, and an empty string gives a blank line: {"a", ""}
// becomes "a\r\n\r\n". Results can therefore be joined with + and still start on a fresh line.
std::string lines(std::initializer_list<std::string> texts) {
    std::string out;
    for (const std::string& text : texts)
        out += text + "\r\n";
    return out;
}

// The closing MMMMM line ends the recipe, so several results joined with + make one file with
// several recipes, as the SUPPEN.MM cases do.
std::string mealMaster(const std::string& title) {
    return lines({"MMMMM----- Meal-Master -----", "      Title: " + title, "", "  1 c  Milch", "",
                  "Kochen.", "MMMMM"});
}

// Like mealMaster, this builds a complete recipe, but with a category, servings and an ingredient
// row so that more than the title passes through the reader.
std::string rezKonv(const std::string& title) {
    return lines({"========== REZKONV-Rezept ==========", "  Titel: " + title, "Kategorien: Suppe",
                  "  Menge: 4 Personen", "", "    250 g          Linsen", "", "Kochen.", "====="});
}

// The first line of the text Ctrl+R puts on the clipboard.
constexpr const char* kCopiedRezKonvHeader =
    "========== REZKONV-Rezept (Topfland, V3.62) ==========";

// Without a '\r', find answers npos and substr gives back the whole text, so a failed comparison
// then shows all that was there.
std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\r'));
}

// The EXPORT dialog's count as it was when the dialog closed.
std::string exportCountAtClose;

// A CBT hook that exportTo sets around the export command. Windows calls it with HCBT_DESTROYWND
// before the window goes, so the count control can still be read; after the command returns it
// would be too late. The caption tells the export dialog from the file dialog, which is titled
// "Rezepte speichern".
LRESULT CALLBACK watchExportClosing(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_DESTROYWND) {
        const HWND window = reinterpret_cast<HWND>(wParam);
        if (windowText(window) == "Rezepte exportieren")
            exportCountAtClose = itemText(window, IDC_RECORD_COUNT);
    }
    // The value of the next hook is passed on because a nonzero result for HCBT_DESTROYWND would
    // keep the window from being destroyed.
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Runs a real Shell in a folder of its own for each test. Dialogs are modal, so a test first
// queues steps on the driver, in the order the dialogs will appear, and then sends the command. A
// step returns false for a window it does not recognise and true once it has answered it. What a
// step sees is kept in the fixture's fields, to be checked after the dialog has gone.
class ExchangeDialogs : public ::testing::Test {
  protected:
    // The process id keeps test programs running at the same time apart, and the counter keeps
    // tests within one process apart, giving names such as topfland-exchange-4711-1.
    void SetUp() override {
        static int counter = 0;
        folderPath =
            std::filesystem::temp_directory_path() /
            (folderStart + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(folderPath);
        // The trailing backslash belongs to the value: file() and copyConverterInto append a bare
        // name to it.
        folder = folderPath.string() + "\\";
        shell = std::make_unique<Shell>(GetModuleHandleA(nullptr), folder);
        // If the start fails, this leaves SetUp, the test body is skipped and TearDown still runs,
        // with driver not yet created. That is why TearDown must cope with a half-built fixture.
        ASSERT_TRUE(startProgram(*shell));
        // The deferred start-up opens the about box.
        pump();
        // The box is destroyed and its handle cleared before the driver exists, so no test begins
        // with a leftover window or a handle to a dead one.
        if (shell->windows.aboutBox) {
            DestroyWindow(shell->windows.aboutBox);
            shell->windows.aboutBox = nullptr;
        }
        driver = std::make_unique<DialogDriver>();
    }

    // The order matters. The driver goes first so it no longer acts on windows during closing; the
    // main window is closed while the Shell still lives, because pump hands messages to it; the
    // folder is removed last, after the Shell that worked in it.
    void TearDown() override {
        driver.reset();
        if (shell && shell->windows.mainWindow) {
            SendMessageA(shell->windows.mainWindow, WM_CLOSE, 0, 0);
            pump();
        }
        shell.reset();
        // With an error code, remove_all reports a failure instead of throwing, so a file that
        // cannot be deleted does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(folderPath, ignored);
    }

    // Empties the queue five times with a short pause after each round, so messages that arrive a
    // little later, through timers or other handlers, are still handled. One pass would stop at
    // the first moment the queue is empty.
    void pump() {
        for (int round = 0; round < 5; ++round) {
            MSG message;
            while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
                // WM_QUIT is taken out of the queue and dropped. Left there, it would end the next
                // message loop on this thread, which may belong to a dialog of a later test.
                if (message.message != WM_QUIT)
                    processMessage(*shell, message);
            }
            Sleep(10);
        }
    }

    // SendMessage returns only when the command's handler is done, including the modal dialogs it
    // opens, so all steps must be queued before this call. A step still waiting afterwards means
    // that its dialog never appeared, and the test fails here.
    void command(int id) {
        SendMessageA(shell->windows.mainWindow, WM_COMMAND, id, 0);
        pump();
        EXPECT_TRUE(driver->allStepsDone()) << "a dialog did not come up";
    }

    std::string file(const std::string& name) const { return folder + name; }

    // Binary mode keeps the CRLF ends as given; text mode would turn each "\r\n" into "\r\r\n".
    void writeFile(const std::string& name, const std::string& content) const {
        std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
        out << content;
    }

    // A missing file reads as an empty string, just like an empty one. Where the difference
    // counts, a test must also ask whether the file exists.
    std::string readFile(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The open dialog: records what it offers and picks the file.
    void pickImportFile(const std::string& name) {
        // The name is captured by value because the step runs later, from within command(), when
        // this method has already returned.
        driver->then([this, name](HWND dialog) {
            if (!isFileDialog(dialog))
                return false;
            fileDialogTitle = windowText(dialog);
            fileDialogFilterLabels = fileDialogFilters(dialog);
            answerFileDialog(dialog, file(name));
            return true;
        });
    }

    // MEHLWERK: records what it shows, may change the file name, and starts the import.
    void confirmImport(std::optional<std::string> fileName = std::nullopt) {
        // The dialog is recognised by a control, not by its caption: the file dialog before it has
        // the same title, "Rezepte einlesen".
        driver->then([this, fileName](HWND dialog) {
            if (!GetDlgItem(dialog, IDC_DEFAULT_AUTHOR))
                return false;
            importDialogTitle = windowText(dialog);
            importDialogCount = itemText(dialog, IDC_RECORD_COUNT);
            importDialogTurbo = IsDlgButtonChecked(dialog, IDC_TURBO_IMPORT) == BST_CHECKED;
            if (fileName)
                SetDlgItemTextA(dialog, IDC_EXCHANGE_FILE_NAME, file(*fileName).c_str());
            // OK is posted, not sent, so the step returns to the driver before the import starts.
            // Sent, the whole import would run inside the step.
            PostMessageA(dialog, WM_COMMAND, IDOK, 0);
            return true;
        });
    }

    // The two steps stand in the order of the dialogs: first the file dialog, then the import
    // dialog with its file name left as it is.
    void importFile(const std::string& name) {
        pickImportFile(name);
        confirmImport();
        command(IDM_IMPORT);
    }

    // The filter counts from 1 in the order of the dialog's list: 1 Meal-Master, 2 REZKONV, 3 B&S,
    // 4 schema.org JSON, 5 all files.
    void exportTo(const std::string& name, int filter) {
        driver->then([this, name, filter](HWND dialog) {
            if (!isFileDialog(dialog))
                return false;
            fileDialogTitle = windowText(dialog);
            fileDialogFilterLabels = fileDialogFilters(dialog);
            answerFileDialog(dialog, file(name), filter);
            return true;
        });
        // The hook is bound to this thread, so it needs no module handle and sees only windows the
        // test thread owns. It is removed again as soon as the command returns.
        const HHOOK hook =
            SetWindowsHookExA(WH_CBT, watchExportClosing, nullptr, GetCurrentThreadId());
        // A preset value separates a dialog that never closed from one that closed with an empty
        // count; AllFilesFilterAndRezKonvWithoutConverterExportNothing relies on finding "" here.
        exportCountAtClose = "(not shown)";
        command(IDM_EXPORT);
        UnhookWindowsHookEx(hook);
    }

    // Stores a recipe as another program run would have; marked, in cookbook 0.
    void store(const char* title) {
        // Only the title is filled; the zeroed text buffer stands for an empty preparation.
        // currentEntry is reset first so that nothing of an earlier recipe's entry is left in it
        // when storeRecipe runs. The ASSERT leaves only this method, so the calling test goes on
        // after a failure.
        RecipeHeader header{};
        setFieldText(header.title, title);
        std::vector<char> text(kMaxRecordSize);
        shell->db.currentEntry = IndexEntry{};
        std::int32_t position = 0;
        ASSERT_TRUE(storeRecipe(shell->db, {header, shell->db.currentRows.data(), text.data()},
                                position, true, 0));
    }

    // Exports the marked recipes, "Bohnen" among them, to the name typed with RezKonv
    // chosen: the converter writes name + ".rk" (added when the name has no extension) and
    // the temporary file is gone.
    void expectRezKonvExportOfBohnen(const std::string& typed, const std::string& name) {
        // Filter 2 is REZKONV. The name.$_ and name.txt checks cover the temporary file and the
        // extension other formats would get. messageTexts must be empty beforehand, since the
        // driver collects texts until a test clears them.
        exportTo(typed, 2);
        EXPECT_TRUE(driver->messageTexts.empty());
        EXPECT_FALSE(std::filesystem::exists(file(name + ".$_")));
        EXPECT_FALSE(std::filesystem::exists(file(name + ".txt")));
        const std::string text = readFile(name + ".rk");
        EXPECT_NE(text.find("REZKONV-Rezept"), std::string::npos) << text;
        EXPECT_NE(text.find("  Titel: Bohnen"), std::string::npos) << text;
    }

    // Ctrl+R on the recipe at position 0; answers the clipboard's text.
    std::string copyFirstAsRezKonv() {
        // store() does not show a recipe, so the position is set and the whole record is loaded
        // into the current header and rows before the command copies them.
        shell->db.currentPos = 0;
        readRecipe(shell->db, shell->db.currentHeader, shell->db.currentRows.data(), 0,
                   ReadMode::wholeRecord);
        command(IDM_COPY_REZKONV);
        return clipboardText(nullptr);
    }

    // lastEntry is the index of the last recipe, not a count: with one recipe it is 0, and this
    // answers 1.
    std::int32_t recipeCount() const { return shell->db.lastEntry + 1; }
    std::string shownTitle() const { return itemText(shell->windows.viewPane, IDC_TITLE); }
    // The header is read into a local one, so currentHeader, which tests compare with the shown
    // recipe, stays as it is.
    std::string titleAt(std::int32_t position) {
        RecipeHeader header{};
        readRecipe(shell->db, header, shell->db.currentRows.data(), position, ReadMode::headerOnly);
        return std::string(fieldText(header.title));
    }

    // The start of the program folder's name.
    std::string folderStart = "topfland-exchange-";
    std::filesystem::path folderPath;
    std::string folder;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<DialogDriver> driver;

    // These hold what the latest dialog showed. They are not reset between commands, so a value is
    // fresh only if the matching step has run.
    std::string fileDialogTitle;
    std::vector<std::string> fileDialogFilterLabels;
    std::string importDialogTitle;
    std::string importDialogCount;
    bool importDialogTurbo = false;
};

// All cases import into the same database, so the counts add up. The dialog shows the number
// before the import: 0, 2, 3 and 4; after the last file there are 5 recipes.
TEST_F(ExchangeDialogs, ImportsEachFormatIntoCookbookZeroAndShowsTheFirstRecipe) {
    struct Case {
        const char* file;
        std::string content;
        std::vector<const char*> titles;
    } cases[] = {
        {"SUPPEN.MM",
         mealMaster("Zwiebelsuppe") + mealMaster("Kartoffelsuppe"),
         {"Zwiebelsuppe", "Kartoffelsuppe"}},
        {"LINSEN.RK", rezKonv("Linsensuppe"), {"Linsensuppe"}},
        {"KUCHEN.TXT",
         lines({"#T1 Apfelkuchen", "#RU Kuchen", "#ZT 2 EL Zucker", "#ZB Backen."}),
         {"Apfelkuchen"}},
        {"GULASCH.HTML",
         "<!DOCTYPE html><html><head><script type=\"application/ld+json\">{\"@context\":"
         "\"https://schema.org\",\"@type\":\"Recipe\",\"name\":\"Gulasch\","
         "\"recipeIngredient\":[\"500 g Rindfleisch\"],\"recipeInstructions\":\"Schmoren.\"}"
         "</script></head><body></body></html>",
         {"Gulasch"}},
    };
    std::int32_t expected = 0;
    for (const Case& c : cases) {
        writeFile(c.file, c.content);
        importFile(c.file);
        EXPECT_EQ(fileDialogTitle, "Rezepte einlesen");
        EXPECT_EQ(fileDialogFilterLabels,
                  (std::vector<std::string>{"Meal-Master,RezKonv,B&S oder schema.org Format",
                                            "Alle Dateien"}));
        EXPECT_EQ(importDialogTitle, "Rezepte einlesen");
        // expected still holds the total from the earlier files here. It grows only after the
        // dialog checks, so the same variable then serves for the count after the import.
        EXPECT_EQ(importDialogCount, std::to_string(expected)) << c.file;
        EXPECT_TRUE(importDialogTurbo);

        expected += static_cast<std::int32_t>(c.titles.size());
        ASSERT_EQ(recipeCount(), expected) << c.file;
        for (const char* title : c.titles) {
            RecipeHeader wanted{};
            setFieldText(wanted.title, title);
            std::int32_t position = 0;
            ASSERT_TRUE(findTitle(shell->db, wanted, position)) << title;
            EXPECT_EQ(shell->db.indexBlock[position].cookbook, 0) << title;
        }
        EXPECT_EQ(shell->db.currentPos, 0);
        EXPECT_EQ(shownTitle(), titleAt(0)) << c.file;
        // The text after << is evaluated only when the expectation fails, that is when there is a
        // first message to print.
        EXPECT_TRUE(driver->messageTexts.empty()) << driver->messageTexts[0];
        EXPECT_EQ(shell->settings.exchangeFolder, folder);
        // The dialog offered turbo import ticked, yet the mode must be off again once the import
        // is done.
        EXPECT_FALSE(shell->db.turboMode);
    }
    // Positions follow the titles, not the order of reading: Apfelkuchen came in fourth, yet it is
    // at position 0 and therefore shown.
    EXPECT_EQ(shownTitle(), "Apfelkuchen");
}

// The text holds a Meal-Master header inside a #ZB line and a full Meal-Master recipe at the end.
// A count of 1 shows that the reader chosen for the start of the file is the only one to run.
TEST_F(ExchangeDialogs, BsFileThatMentionsMealMasterIsReadAsBsOnly) {
    writeFile("GEMISCHT.TXT", lines({"#T1 Nur einmal", "#ZB Kein MEAL-MASTER Rezept.",
                                     "#ZB MMMMM----- Meal-Master -----"}) +
                                  mealMaster("Zweimal gelesen"));
    importFile("GEMISCHT.TXT");
    EXPECT_EQ(recipeCount(), 1);
    EXPECT_EQ(shownTitle(), "Nur einmal");
}

// The extension is taken off in the import dialog, so the name "REZEPTE" stands for the series
// .001, .002 and so on. As .003 is absent, .004 is not read, and the end of the series is no
// error.
TEST_F(ExchangeDialogs, NumberedSeriesStopsAtTheFirstMissingFile) {
    writeFile("REZEPTE.001", mealMaster("Erstes"));
    writeFile("REZEPTE.002", mealMaster("Zweites"));
    writeFile("REZEPTE.004", mealMaster("Viertes"));
    pickImportFile("REZEPTE.001");
    confirmImport("REZEPTE");
    command(IDM_IMPORT);
    EXPECT_EQ(recipeCount(), 2);
    EXPECT_EQ(shownTitle(), "Erstes");
    EXPECT_TRUE(driver->messageTexts.empty());
}

// A recipe is stored first so that a changed count or a changed view would show. SPAET.MM holds a
// valid recipe behind 10001 blanks: text that far down no longer decides the format.
TEST_F(ExchangeDialogs, FileInNoKnownFormatIsReportedAndChangesNothing) {
    store("Schon da");
    const std::pair<const char*, std::string> cases[] = {
        {"SPAET.MM", std::string(10001, ' ') + mealMaster("Zu spaet")},
        {"LEER.MM", ""},
        {"BRIEF.TXT", lines({"Liebe Tante,", "hier das Rezept."})},
    };
    for (const auto& [name, content] : cases) {
        // The driver keeps collecting messages, so both lists are emptied before each file;
        // otherwise the expected single message would be right only for the first one.
        driver->messageTexts.clear();
        driver->messageCaptions.clear();
        writeFile(name, content);
        importFile(name);
        EXPECT_EQ(recipeCount(), 1) << name;
        ASSERT_EQ(driver->messageTexts.size(), 1u) << name;
        EXPECT_EQ(driver->messageTexts[0], "Kein bekanntes Importformat\noder die Datei " +
                                               file(name) + "\nexistiert nicht.");
        EXPECT_EQ(driver->messageCaptions[0], "Topfland, V3.62");
        EXPECT_EQ(shownTitle(), "Schon da");
    }
}

// Writing has to go through all marked recipes, while the user is looking at the second. The loop
// checks the files; the lines after it check that position, pane, header and index entry are all
// back at "Erbsen".
TEST_F(ExchangeDialogs, ExportWritesTheChosenFormatAndLeavesTheShownRecipe) {
    store("Bohnen");
    store("Erbsen");
    showRecipeAt(*shell, 1, RecipeFocus::keep);
    // name is what is typed and written is the file expected: "MM" has no extension and becomes
    // MM.txt, while KOCHEN.MM keeps its own. The markers come from both recipes and from the
    // program's own header line.
    const struct {
        int filter;
        const char* name;
        const char* written;
        const char* marker;
    } cases[] = {
        {1, "MM", "MM.txt", "MMMMM----- Meal-Master Format (Topfland, V3.62) -----"},
        {3, "BUS", "BUS.txt", "#T1 Erbsen"},
        {1, "KOCHEN.MM", "KOCHEN.MM", "     Title: Bohnen"},
        {4, "REZEPTE.JSON", "REZEPTE.JSON", "\"@type\": \"Recipe\""},
    };
    for (const auto& c : cases) {
        exportTo(c.name, c.filter);
        EXPECT_EQ(fileDialogTitle, "Rezepte speichern");
        EXPECT_EQ(fileDialogFilterLabels,
                  (std::vector<std::string>{"Meal-Master Format", "REZKONV Format", "B&S Format",
                                            "schema.org JSON (*.json)", "Alle Dateien"}));
        EXPECT_EQ(exportCountAtClose, "2");
        const std::string text = readFile(c.written);
        EXPECT_NE(text.find(c.marker), std::string::npos) << c.name << ":\n" << text;
        // After an export this field holds the full path actually written, including an added
        // ".txt".
        EXPECT_EQ(shell->importFileName, file(c.written));
    }
    EXPECT_EQ(shell->db.currentPos, 1);
    EXPECT_EQ(shownTitle(), "Erbsen");
    EXPECT_EQ(fieldText(shell->db.currentHeader.title), "Erbsen");
    EXPECT_EQ(fieldText(shell->db.currentEntry.titleKey), "Erbsen");
}

TEST_F(ExchangeDialogs, AllFilesFilterAndRezKonvWithoutConverterExportNothing) {
    store("Bohnen");
    exportTo("ALLES", 5);  // "Alle Dateien", after the formats
    // The export dialog closes before it shows anything.
    EXPECT_EQ(exportCountAtClose, "");
    // No converter was copied into the folder, so a REZKONV export cannot run. The dialog does get
    // as far as its count of 1, unlike with the all-files filter.
    exportTo("KONV.rk", 2);
    EXPECT_EQ(exportCountAtClose, "1");
    for (const char* name : {"ALLES", "ALLES.txt", "KONV.rk", "KONV.$_"})
        EXPECT_FALSE(std::filesystem::exists(file(name))) << name;
    // The user learns why nothing was written.
    ASSERT_EQ(driver->messageTexts.size(), 1u);
    EXPECT_NE(driver->messageTexts[0].find("lässt sich nicht starten"), std::string::npos);
}

// The converter shipped beside the program, REZKONV.EXE, where the test program was built.
void copyConverterInto(const std::string& folder) {
    // copy_file throws if the converter has not been built beside the test program, so the test
    // fails at once instead of at a puzzling later check.
    const std::string built = programFolderOf(GetModuleHandleA(nullptr)) + "REZKONV.exe";
    std::filesystem::copy_file(built, folder + "REZKONV.EXE",
                               std::filesystem::copy_options::overwrite_existing);
}

TEST_F(ExchangeDialogs, RezKonvExportRunsTheConverterBesideTheProgram) {
    copyConverterInto(folder);
    store("Bohnen");
    expectRezKonvExportOfBohnen("Rezepte.rk", "Rezepte");
    expectRezKonvExportOfBohnen("Ohne Endung", "Ohne Endung");
    // Another extension is no RezKonv file's: the user is told, and nothing is written.
    exportTo("Rezepte.txt", 2);
    // The two exports before expected no message at all, so this single one belongs to the refused
    // ".txt" name.
    ASSERT_EQ(driver->messageTexts.size(), 1u);
    EXPECT_NE(driver->messageTexts[0].find("muss auf \"RK\" enden"), std::string::npos)
        << driver->messageTexts[0];
    EXPECT_FALSE(std::filesystem::exists(file("Rezepte.txt")));
}

// The program in a folder whose path has blanks in it, as "Eigene Dateien" or a user's
// "Meine Rezepte": the converter beside it starts, and the file names reach it whole.
class ExchangeDialogsInFolderWithBlanks : public ExchangeDialogs {
  protected:
    // Constructors run before SetUp, so the base class already builds the folder name with the
    // blanks.
    ExchangeDialogsInFolderWithBlanks() { folderStart = "Meine Rezepte "; }
};

TEST_F(ExchangeDialogsInFolderWithBlanks, RezKonvExportCopyAndImportRunTheConverter) {
    // Makes sure the premise holds: without a blank in the path the test would pass without
    // showing anything about quoting.
    ASSERT_NE(folder.find(' '), std::string::npos) << folder;
    copyConverterInto(folder);
    store("Bohnen");
    expectRezKonvExportOfBohnen("meine rezepte.rk", "meine rezepte");

    const std::string copied = copyFirstAsRezKonv();
    EXPECT_EQ(firstLine(copied), kCopiedRezKonvHeader) << copied;

    // This setting sends the import through the converter, so the test covers all three uses of
    // it: export, copy and import.
    shell->settings.rezkonvForImport = 1;
    writeFile("neue rezepte.rk",
              lines({"========== REZKONV-Rezept ==========", "  Titel: Linsensuppe", "",
                     "    1,5 Liter      Wasser", "", "Kochen.", "====="}));
    importFile("neue rezepte.rk");
    EXPECT_TRUE(driver->messageTexts.empty());
    ASSERT_EQ(recipeCount(), 2);
    EXPECT_EQ(titleAt(1), "Linsensuppe");
    // The converter's Meal-Master text carries the unit by its code, which gives the table's
    // first name for it: the RezKonv reader itself would have kept "Liter".
    RecipeHeader header{};
    // titleAt reads headers only; the unit stands in the ingredient rows, so the whole record is
    // needed here.
    readRecipe(shell->db, header, shell->db.currentRows.data(), 1, ReadMode::wholeRecord);
    EXPECT_EQ(fieldText(shell->db.currentRows[0].unit), "Ltr.");
    // The name has no folder, so this looks in the current directory of the process, not in the
    // test folder.
    EXPECT_FALSE(std::filesystem::exists("MM.TMP"));
}

// A converter that runs on until it is ended (a windowed one, shown as the settings say):
// Esc pressed while it runs ends it, the user is told, and nothing comes of it.
TEST_F(ExchangeDialogs, EscEndsAConverterThatRunsOnAndSaysSo) {
    constexpr const char* kEndlessConverter = "C:\\windows\\system32\\notepad.exe";
    shell->settings.rezkonvPath = kEndlessConverter;
    store("Linsensuppe");
    // Used after each of the two runs, so it clears the message list at the end for the next one.
    // Its ASSERT leaves only the lambda, not the test.
    const auto expectEndedByEsc = [&] {
        ASSERT_EQ(driver->messageTexts.size(), 1u);
        EXPECT_NE(driver->messageTexts[0].find("mit Esc abgebrochen"), std::string::npos)
            << driver->messageTexts[0];
        // The search covers every top-level window, so this expectation needs a desktop on which
        // no other Notepad is open.
        EXPECT_EQ(FindWindowA("Notepad", nullptr), nullptr) << "the converter still runs";
        driver->messageTexts.clear();
    };

    // Ctrl+R, with the progress box; Esc is the next key the program takes. The recipe is
    // copied as Meal-Master text then, as when the converter yields nothing.
    PostMessageA(shell->windows.mainWindow, WM_KEYDOWN, VK_ESCAPE, 0);
    const std::string copied = copyFirstAsRezKonv();
    expectEndedByEsc();
    EXPECT_TRUE(copied.starts_with("MMMMM----- Meal-Master")) << copied;
    EXPECT_NE(copied.find("Title: Linsensuppe"), std::string::npos) << copied;
    EXPECT_EQ(shell->windows.progressBox, nullptr);

    // The import through the converter, in the import dialog, with the converter hidden.
    shell->settings.rezkonvForImport = 1;
    shell->settings.rezkonvHidden = 1;
    writeFile("NEU.RK", lines({"========== REZKONV-Rezept ==========", "  Titel: Erbsen", "",
                               "Kochen.", "====="}));
    pickImportFile("NEU.RK");
    // Stands in for confirmImport because Esc has to be queued right behind OK. Posted messages
    // are taken in order: OK starts the import and with it the converter, and Esc is still waiting
    // when the program looks for keys.
    driver->then([](HWND dialog) {
        if (!GetDlgItem(dialog, IDC_DEFAULT_AUTHOR))
            return false;
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        PostMessageA(dialog, WM_KEYDOWN, VK_ESCAPE, 0);
        return true;
    });
    command(IDM_IMPORT);
    expectEndedByEsc();
    EXPECT_EQ(recipeCount(), 1);
}

TEST_F(ExchangeDialogs, ExportWithNothingMarkedWritesAnEmptyFile) {
    store("Bohnen");
    // store() marks every recipe, so the bit is taken out again directly in the index; the other
    // flags keep their values.
    for (std::int32_t i = 0; i <= shell->db.lastEntry; ++i)
        shell->db.indexBlock[i].flags &= static_cast<std::uint16_t>(~marked);
    exportTo("LEER", 1);
    EXPECT_EQ(exportCountAtClose, "0");
    // Existence is checked separately because readFile gives "" for a missing file as well.
    EXPECT_TRUE(std::filesystem::exists(file("LEER.txt")));
    EXPECT_EQ(readFile("LEER.txt"), "");
}

// The recipe is filled in directly in memory and not stored, so the texts show that the commands
// copy the current header, rows and record buffer, not the record on disk.
TEST_F(ExchangeDialogs, CopyCommandsPutTheShownRecipeOnTheClipboard) {
    store("Apfelkuchen");
    Database& db = shell->db;
    RecipeHeader& header = db.currentHeader;
    header = RecipeHeader{};
    setFieldText(header.title, "Apfelkuchen");
    setFieldText(header.category, "Kuchen");
    setFieldText(header.keywords, "Obst");
    setFieldText(header.author, "Redaktion");
    header.rating = 2;
    header.ingredientCount = 2;
    // The same quantity goes into both quantity fields, and unit code and unit name are given
    // apart, since the two formats differ there: the plain text shows "1/2 Teel. Salz",
    // Meal-Master shows "1/2 ts Salz".
    const auto row = [](double quantity, const char* code, const char* unit, const char* text) {
        IngredientLine line{};
        line.quantity = line.exchangeQuantity = quantity;
        setFieldText(line.unitCode, code);
        setFieldText(line.unit, unit);
        setFieldText(line.text, text);
        return line;
    };
    db.currentRows[0] = row(1, "c", "Tasse/n", "Milch");
    db.currentRows[1] = row(0.5, "ts", "Teel.", "Salz");
    const std::string preparation = "Verrühren.";
    // The + 1 copies the terminating zero too, so the text ends there whatever the buffer held
    // before.
    std::copy(preparation.c_str(), preparation.c_str() + preparation.size() + 1,
              db.recordBuffer.begin());

    setFieldText(header.servings, "4");
    command(IDM_COPY_TEXT);
    EXPECT_EQ(clipboardText(nullptr),
              lines({"Apfelkuchen", "", "Rubrik: Kuchen", "Stichworte: Obst", "Portionen: 4",
                     "Note: 2", "", "Zutaten:", "1 Tasse/n Milch", "1/2 Teel. Salz", ""}) +
                  "Verrühren.");

    // Only the servings change between the two commands: the plain text puts its own "Portionen:"
    // before "4", while Meal-Master gives the field as it stands after "Yield:".
    setFieldText(header.servings, "4 Portionen");
    command(IDM_COPY_MEAL_MASTER);
    EXPECT_EQ(clipboardText(nullptr),
              lines({"MMMMM----- Meal-Master Format (Topfland, V3.62) -----", "",
                     "     Title: Apfelkuchen", "Categories: Kuchen, Obst",
                     "     Yield: 4 Portionen", "", "      1 c  Milch", "    1/2 ts Salz", "",
                     "Verrühren.", ":Erfasser       : Redaktion", ":Note           : 2", "MMMMM"}));
}

TEST_F(ExchangeDialogs, CopyRezKonvPutsTheConvertedRecipeWithTheProgramsHeader) {
    copyConverterInto(folder);
    store("Linsensuppe");
    const std::string text = copyFirstAsRezKonv();
    EXPECT_EQ(firstLine(text), kCopiedRezKonvHeader) << text;
    EXPECT_NE(text.find("  Titel: Linsensuppe"), std::string::npos) << text;
    // Both working files are looked for without a folder, that is in the current directory.
    EXPECT_FALSE(std::filesystem::exists("RK_TEMP.MM"));
    EXPECT_FALSE(std::filesystem::exists("RK_TEMP.RK"));
}

// The stored Zwiebelsuppe makes the first of the three imported recipes a duplicate: 3 read, 1
// skipped, 2 stored, and 1 + 2 = 3 recipes in the count shown later.
TEST_F(ExchangeDialogs, AfterAnImportThePaneSaysWhatItDidUntilTheNextRecipe) {
    store("Zwiebelsuppe");
    shell->settings.ignoreSameTitles = 1;
    writeFile("SUPPEN.MM", mealMaster("Zwiebelsuppe") + mealMaster("Kartoffelsuppe") +
                               mealMaster("Linsensuppe"));
    importFile("SUPPEN.MM");
    const HWND pane = shell->windows.viewPane;
    // IsWindowVisible also needs every parent window to be visible, so this asks what the user
    // sees. The status line and the recipe count take turns: one is hidden while the other is
    // shown.
    const auto visible = [pane](int control) {
        return IsWindowVisible(GetDlgItem(pane, control)) != FALSE;
    };
    EXPECT_TRUE(visible(IDC_STATUS_LINE));
    EXPECT_FALSE(visible(IDC_RECIPE_COUNT));
    EXPECT_EQ(itemText(pane, IDC_STATUS_LINE),
              "Import: 3 Rezepte gelesen, 2 gespeichert, 1 als Dubletten übersprungen");
    EXPECT_TRUE(driver->messageTexts.empty()) << "no click needed";
    saveWindowShot(shell->windows.mainWindow, "import-summary");

    SendMessageA(pane, WM_COMMAND, IDC_NEXT_RECIPE, 0);
    pump();
    EXPECT_FALSE(visible(IDC_STATUS_LINE));
    EXPECT_TRUE(visible(IDC_RECIPE_COUNT));
    EXPECT_EQ(itemText(pane, IDC_RECIPE_COUNT), "3 Rezepte");

    // A cancelled import shows no summary of the one before.
    driver->then([](HWND dialog) {
        if (!isFileDialog(dialog))
            return false;
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return true;
    });
    command(IDM_IMPORT);
    EXPECT_FALSE(visible(IDC_STATUS_LINE));
}

// The save dialog's own overwrite question: its caption is the dialog's title.
bool isOverwriteQuestion(HWND dialog) {
    // The question shares its caption with the save dialog that opens it, so the caption alone is
    // not enough: a file dialog is ruled out, and the control holding the message text must exist.
    return windowText(dialog) == "Rezepte speichern" && !isFileDialog(dialog) &&
           GetDlgItem(dialog, 0xFFFF) != nullptr;
}

TEST_F(ExchangeDialogs, MealMasterFilterListsMmfFiles) {
    // The file dialog opens in the exchange folder, so this brings up the test's two files without
    // typing a path.
    shell->settings.exchangeFolder = folder;
    writeFile("OMA.MMF", mealMaster("Omas Gulasch"));
    writeFile("BRIEF.DOC", "Liebe Tante");
    std::vector<std::string> listed;
    driver->then([&listed](HWND dialog) {
        if (!isFileDialog(dialog))
            return false;
        listed = fileDialogListedNames(dialog);
        // Nothing chosen: the import dialog does not come up.
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return true;
    });
    command(IDM_IMPORT);
    const auto shows = [&listed](const char* stem) {
        // Only the start of the name is compared, because Windows may list files without their
        // extension.
        for (const std::string& name : listed)
            if (name.starts_with(stem))
                return true;
        return false;
    };
    EXPECT_TRUE(shows("OMA")) << listed.size() << " names listed";
    EXPECT_FALSE(shows("BRIEF"));
}

TEST_F(ExchangeDialogs, SaveDialogNeverOffersTheFileJustRead) {
    writeFile("ARCHIV.MM", mealMaster("Zwiebelsuppe"));
    // The content is kept before any export so that the last line can prove the imported file was
    // never written to.
    const std::string source = readFile("ARCHIV.MM");
    importFile("ARCHIV.MM");
    ASSERT_EQ(recipeCount(), 1);

    // The user exports, then reads the exported file back in: neither time may the save
    // dialog offer the file that was read.
    std::vector<std::string> offered;
    // Unlike exportTo, this notes the name the dialog offers before answering, and leaves the
    // filter as it is.
    const auto exportAs = [&](const std::string& name) {
        driver->then([&, name](HWND dialog) {
            if (!isFileDialog(dialog))
                return false;
            offered.push_back(fileDialogName(dialog));
            answerFileDialog(dialog, file(name));
            return true;
        });
        command(IDM_EXPORT);
    };
    exportAs("AUSGABE.MM");
    exportAs("ZWEITE.MM");
    importFile("ZWEITE.MM");
    exportAs("DRITTE.MM");
    // The dialog shows the name without its folder.
    EXPECT_EQ(offered, (std::vector<std::string>{"", "AUSGABE.MM", ""}));
    EXPECT_EQ(readFile("ARCHIV.MM"), source);
}

TEST_F(ExchangeDialogs, ExistingFileIsReplacedOnlyAfterTheUserAgreed) {
    store("Bohnen");
    const struct {
        const char* existing;  // a file already there
        const char* typed;     // the name typed into the save dialog
        bool agree;            // the answer to the question
        const char* askedBy;   // the caption of the question
    } cases[] = {
        {"ALT.MM", "ALT.MM", false, "Rezepte speichern"},
        {"ALT.MM", "ALT.MM", true, "Rezepte speichern"},
        // ".txt" is added after the dialog closed; the program asks itself.
        {"ALT.txt", "ALT", false, "Topfland, V3.62"},
    };
    // The cases share one folder, so each starts by putting the existing file back to "bleibt" and
    // clearing old messages. Steps are queued only for windows the case will show; one too many
    // would fail command().
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        writeFile(c.existing, "bleibt");
        driver->messageTexts.clear();
        std::string question;
        std::string offeredAgain;
        driver->then([&](HWND dialog) {
            if (!isFileDialog(dialog))
                return false;
            answerFileDialog(dialog, file(c.typed));
            return true;
        });
        // Only the save dialog's own question needs a step. When the program asks, no step is
        // queued, and the text is found in messageTexts after the command.
        if (std::string(c.askedBy) == "Rezepte speichern") {
            driver->then([&](HWND dialog) {
                if (!isOverwriteQuestion(dialog))
                    return false;
                question = itemText(dialog, 0xFFFF);
                PostMessageA(dialog, WM_COMMAND, c.agree ? IDYES : IDNO, 0);
                return true;
            });
        }
        if (!c.agree) {
            // Still in the save dialog (or in it again), the user picks another name.
            driver->then([&](HWND dialog) {
                if (!isFileDialog(dialog))
                    return false;
                offeredAgain = fileDialogName(dialog);
                answerFileDialog(dialog, file("NEU.MM"));
                return true;
            });
        }
        command(IDM_EXPORT);
        if (std::string(c.askedBy) == "Topfland, V3.62") {
            ASSERT_EQ(driver->messageTexts.size(), 1u);
            question = driver->messageTexts[0];
            EXPECT_NE(question.find(file(c.existing)), std::string::npos) << question;
            // The reopened dialog offers "ALT.txt", the name with the added extension, not the
            // "ALT" that was typed.
            EXPECT_EQ(offeredAgain, c.existing);
        }
        EXPECT_FALSE(question.empty());
        if (c.agree) {
            EXPECT_NE(readFile(c.existing).find("Bohnen"), std::string::npos);
        } else {
            EXPECT_EQ(readFile(c.existing), "bleibt");
            EXPECT_NE(readFile("NEU.MM").find("Bohnen"), std::string::npos);
        }
        // Otherwise the next case that picks NEU.MM would meet an overwrite question no step
        // expects. If the user agreed, no such file exists, and remove just answers false.
        std::filesystem::remove(file("NEU.MM"));
    }
}

}  // namespace
}  // namespace topfland::gui
