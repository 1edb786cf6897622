// The changes to all marked recipes as the user starts them from the main window: the two
// dialogs, capital titles, and the umlauts of the marked and of the shown recipe through
// sprech.dll.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/db/name_tables.h"
#include "core/db/record_store.h"
#include "core/db/title_index.h"
#include "resource.h"
#include "support/dialog_driver.h"
#include "support/shell_fixture.h"
#include "support/window_shot.h"

namespace topfland::gui {
namespace {

// Holds pointers only, so the strings must outlive the call to startWith(); the tests pass
// literals. The default text serves tests that don't look at the preparation.
struct Seed {
    const char* title;
    const char* keywords;
    const char* text = "Backen.";
};

// One recipe as read back from the database. The tests use dataOffset as the witness for writing:
// the same offset before and after a command means the record was not stored again, even with
// unchanged contents.
struct Stored {
    std::string keywords;
    std::string date;
    std::string author;
    std::int32_t dataOffset = 0;
};

class MarkedChanges : public ShellTest {
  protected:
    // Stores the recipes (marked, cookbook 0) with their keywords in the running program's
    // database and collects the keywords for cookbook 0, as an import would.
    void startWith(const std::vector<Seed>& seeds, const std::string& settings = {}) {
        // Settings and the first recipe go in before start(), so the program finds both when it
        // comes up.
        if (!settings.empty())
            writeSettings(settings);
        // This recipe is the one shown after the start, and one step of IDC_NEXT_RECIPE leads from
        // it to the first seed. It has no author and no keywords, and commands on the marked
        // recipes change it too, so expectations over all recipes must include it.
        storeRecipes({{"Apfelkuchen"}});
        ASSERT_TRUE(start());
        for (const Seed& seed : seeds) {
            RecipeHeader header{};
            setFieldText(header.title, seed.title);
            setFieldText(header.keywords, seed.keywords);
            setFieldText(header.date, "01.02.2003");
            setFieldText(header.author, "Anna");
            // The buffer starts zeroed and has the size of the largest record. strcpy checks no
            // length, so a seed's text and its terminator must fit into kMaxRecordSize.
            std::vector<char> text(kMaxRecordSize);
            std::strcpy(text.data(), seed.text);
            // The entry and the picture path are fields of the running program's database; without
            // the reset a seed would inherit what the shown recipe or the previous seed left
            // there.
            shell->db.currentEntry = IndexEntry{};
            shell->db.currentPicturePath.fill(0);
            std::int32_t position = 0;
            ASSERT_TRUE(storeRecipe(shell->db, {header, shell->db.currentRows.data(), text.data()},
                                    position, true, shell->db.currentEntry.cookbook));
            addKeywords(shell->db, shell->names, seed.keywords, 0);
        }
    }

    // The command's dialogs and questions are over when this returns, and the tests check
    // allStepsDone() right after it. So the driver's steps and the answer to message boxes must be
    // set up before the call.
    void command(int number) {
        SendMessageA(shell->windows.mainWindow, WM_COMMAND, number, 0);
        pump();
    }

    // Reads through a second Database on the same folder with a freshly loaded index, so the
    // result is what was stored and not what the running program holds in memory. The map is keyed
    // by title: of two recipes with the same title only the later one would remain.
    std::map<std::string, Stored> stored() {
        Database other(shell->db.platform, shell->db.programFolder);
        EXPECT_TRUE(loadIndex(other));
        std::map<std::string, Stored> recipes;
        // lastEntry is the position of the last recipe, not the count: with three recipes it is 2,
        // hence the comparison with <=.
        for (std::int32_t n = 0; n <= other.lastEntry; ++n) {
            RecipeHeader header{};
            EXPECT_TRUE(
                readRecipe(other, header, other.currentRows.data(), n, ReadMode::wholeRecord));
            recipes[std::string(fieldText(header.title))] = {
                std::string(fieldText(header.keywords)), std::string(fieldText(header.date)),
                std::string(fieldText(header.author)), other.indexBlock[n].dataOffset};
        }
        return recipes;
    }

    // Fills the dialog with the caption when it comes up, saves its picture and presses
    // "Übernehmen".
    void fillAndAccept(DialogDriver& driver, const std::string& caption,
                       const std::vector<std::pair<int, const char*>>& texts,
                       const char* shot = nullptr) {
        // The step runs long after this method has returned, so it copies the caption and the list
        // of texts, which are often temporaries of the caller. Of the texts and the shot name only
        // the pointers are copied, which is enough for literals.
        driver.then([=, this](HWND dialog) {
            // Returning false tells the driver that this dialog is not the one the step is meant
            // for.
            if (windowText(dialog) != caption)
                return false;
            // Controls not listed keep what they hold, so an empty list presses the button on the
            // dialog as it stands.
            for (const auto& [control, text] : texts)
                SetDlgItemTextA(dialog, control, text);
            // Only the keyword dialog has IDC_OLD_KEYWORD; in the other one the list is in
            // IDC_KEYWORDS. The count is taken while the dialog is still open, and with several
            // steps the last one's count remains.
            offeredKeywords = static_cast<int>(SendDlgItemMessageA(
                dialog, GetDlgItem(dialog, IDC_OLD_KEYWORD) ? IDC_OLD_KEYWORD : IDC_KEYWORDS,
                CB_GETCOUNT, 0, 0));
            if (shot)
                saveWindowShot(dialog, shot);
            // Posted, not sent: sending would run the dialog's handler, with the question it asks,
            // inside this step before it could return true.
            PostMessageA(dialog, WM_COMMAND, IDOK, 0);
            return true;
        });
    }

    // -1 means that no dialog has been filled yet, as 0 would be the count of an empty list.
    int offeredKeywords = -1;
};

// fillAndAccept() compares the whole caption, so these must match the dialogs' captions to the
// letter or the step never applies.
constexpr char kKeywordDialog[] = "Stichwort in markierten Rezepten ändern";
constexpr char kChangeDialog[] = "Markierte Rezepte ändern";

// The four seeds differ in how they hold "Brot": as a whole item, as an item after a comma without
// a space, inside a longer word, and in another case. The list of "Fladen" shows that a changed
// list is joined anew with a comma and a space.
TEST_F(MarkedChanges, KeywordDialogReplacesWholeItemsSpeltExactly) {
    startWith({{"Bauernbrot", "Brot, Kuchen"},
               {"Fladen", "Kuchen,Brot"},
               {"Leberwurst", "Brotaufstrich"},
               {"Semmel", "brot"}});
    // Taken before the command, as the offsets can only be judged against those from before it.
    const std::map<std::string, Stored> before = stored();
    MessageBoxCatcher boxes(IDYES);
    DialogDriver driver;
    fillAndAccept(driver, kKeywordDialog, {{IDC_OLD_KEYWORD, "Brot"}, {IDC_NEW_KEYWORD, "Brote"}},
                  "keyword-change-dialog");
    command(IDM_CHANGE_KEYWORD);

    ASSERT_TRUE(driver.allStepsDone());
    // The keywords of the cookbook: Brot (brot is the same name), Kuchen, Brotaufstrich.
    EXPECT_EQ(offeredKeywords, 3);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{
                               "„Brot“ wird in den markierten Rezepten durch „Brote“ ersetzt.\n"
                               "Alle markierten Rezepte wirklich ändern?"});
    const std::map<std::string, Stored> after = stored();
    EXPECT_EQ(after.at("Bauernbrot").keywords, "Brote, Kuchen");
    EXPECT_EQ(after.at("Fladen").keywords, "Kuchen, Brote");
    // Holds "Brot" inside an item: stored again, its keywords unchanged.
    EXPECT_EQ(after.at("Leberwurst").keywords, "Brotaufstrich");
    EXPECT_NE(after.at("Leberwurst").dataOffset, before.at("Leberwurst").dataOffset);
    // "brot" does not hold "Brot": not even stored again.
    EXPECT_EQ(after.at("Semmel").keywords, "brot");
    EXPECT_EQ(after.at("Semmel").dataOffset, before.at("Semmel").dataOffset);
    EXPECT_FALSE(shell->db.turboMode);
    // The recipe at the shown position is shown again.
    EXPECT_EQ(itemText(shell->windows.viewPane, IDC_TITLE), "Apfelkuchen");
}

// The second half builds on the first: "Brot, Kuchen" becomes "Kuchen", then "Kuchen,
// Vegetarisch". An empty new keyword removes the old one, an empty old keyword appends the new
// one. Each half has its own driver and catcher, gone before the next begins.
TEST_F(MarkedChanges, KeywordDialogRemovesAndAppends) {
    startWith({{"Bauernbrot", "Brot, Kuchen"}, {"Zopf", ""}});
    {
        MessageBoxCatcher boxes(IDYES);
        DialogDriver driver;
        fillAndAccept(driver, kKeywordDialog, {{IDC_OLD_KEYWORD, "Brot"}, {IDC_NEW_KEYWORD, ""}});
        command(IDM_CHANGE_KEYWORD);
        ASSERT_TRUE(driver.allStepsDone());
    }
    EXPECT_EQ(stored().at("Bauernbrot").keywords, "Kuchen");
    {
        MessageBoxCatcher boxes(IDYES);
        DialogDriver driver;
        fillAndAccept(driver, kKeywordDialog,
                      {{IDC_OLD_KEYWORD, ""}, {IDC_NEW_KEYWORD, "Vegetarisch"}});
        command(IDM_CHANGE_KEYWORD);
        ASSERT_TRUE(driver.allStepsDone());
    }
    const std::map<std::string, Stored> after = stored();
    EXPECT_EQ(after.at("Bauernbrot").keywords, "Kuchen, Vegetarisch");
    EXPECT_EQ(after.at("Zopf").keywords, "Vegetarisch");  // no comma before it
    EXPECT_EQ(after.at("Apfelkuchen").keywords, "Vegetarisch");
}

// Nothing entered, or the question answered No: the dialog stays, and nothing is stored.
TEST_F(MarkedChanges, NothingIsChangedWithoutInputOrWithNo) {
    startWith({{"Bauernbrot", "Brot"}});
    const std::map<std::string, Stored> before = stored();
    MessageBoxCatcher boxes(IDNO);
    DialogDriver driver;
    // All three steps meet the same dialog, opened by a single command. The first is turned down
    // for lack of input, the second is answered No, and the third closes the dialog that both left
    // open.
    fillAndAccept(driver, kKeywordDialog, {});
    fillAndAccept(driver, kKeywordDialog, {{IDC_OLD_KEYWORD, "Brot"}});
    driver.then([](HWND dialog) {
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return true;
    });
    command(IDM_CHANGE_KEYWORD);
    ASSERT_TRUE(driver.allStepsDone());
    // The extra parentheses keep the preprocessor from splitting the macro's argument at the
    // commas between the braces. Adjacent literals without a comma form one string, so two boxes
    // are expected here.
    EXPECT_EQ(boxes.texts,
              (std::vector<std::string>{"Bitte ein altes oder ein neues Stichwort eingeben.",
                                        "„Brot“ wird aus den Stichwörtern der markierten Rezepte "
                                        "entfernt.\nAlle markierten Rezepte wirklich ändern?"}));
    EXPECT_EQ(stored().at("Bauernbrot").dataOffset, before.at("Bauernbrot").dataOffset);
}

TEST_F(MarkedChanges, ChangeDialogSetsOnlyTheFieldsEntered) {
    startWith({{"Bauernbrot", "Brot, Kuchen"}, {"Fladen", "Kuchen"}});
    MessageBoxCatcher boxes(IDYES);
    DialogDriver driver;
    fillAndAccept(driver, kChangeDialog, {{IDC_DATE, "24.12.2026"}}, "change-marked-dialog");
    command(IDM_CHANGE_MARKED);
    ASSERT_TRUE(driver.allStepsDone());
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Alle markierten Rezepte wirklich ändern?"});
    for (const auto& [title, recipe] : stored()) {
        EXPECT_EQ(recipe.date, "24.12.2026") << title;
        // The author field was left empty in the dialog, which must not clear "Anna";
        // "Apfelkuchen" never had an author.
        EXPECT_EQ(recipe.author, title == "Apfelkuchen" ? "" : "Anna") << title;
    }
    EXPECT_EQ(stored().at("Bauernbrot").keywords, "Brot, Kuchen");
}

// A keyword typed into "Markierte Rezepte ändern" replaces every keyword; the question says
// so and is answered No by Enter, one added in the keyword dialog says it is added.
TEST_F(MarkedChanges, KeywordQuestionsSayWhatHappensAndDefaultToNo) {
    startWith({{"Bauernbrot", "China, Formatted"}});
    const std::map<std::string, Stored> before = stored();
    DialogDriver driver;
    // The driver itself answers the boxes here, in place of a MessageBoxCatcher, since its hook
    // gets the window of the box and can ask for the default button.
    driver.messageAnswer = IDNO;
    std::vector<int> defaults;
    driver.onMessageBox([&defaults](HWND box) {
        defaults.push_back(defaultButton(box));
        // Only the first of the two questions is pictured.
        if (defaults.size() == 1)
            saveWindowShot(box, "keyword-change-question");
    });
    fillAndAccept(driver, kChangeDialog, {{IDC_KEYWORDS, "Gebäck"}});
    driver.then([](HWND dialog) {
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return true;
    });
    command(IDM_CHANGE_MARKED);
    // The driver is used again for the second command, so its messageTexts hold the questions of
    // both in order.
    fillAndAccept(driver, kKeywordDialog, {{IDC_NEW_KEYWORD, "Gebäck"}});
    driver.then([](HWND dialog) {
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return true;
    });
    command(IDM_CHANGE_KEYWORD);
    ASSERT_TRUE(driver.allStepsDone());
    EXPECT_EQ(driver.messageTexts,
              (std::vector<std::string>{
                  "„Gebäck“ ersetzt alle Stichwörter der markierten Rezepte.\nAlle markierten "
                  "Rezepte wirklich ändern?",
                  "„Gebäck“ wird den Stichwörtern der markierten Rezepte hinzugefügt.\nAlle "
                  "markierten Rezepte wirklich ändern?"}));
    EXPECT_EQ(defaults, (std::vector<int>{IDNO, IDNO}));
    EXPECT_EQ(stored().at("Bauernbrot").dataOffset, before.at("Bauernbrot").dataOffset);
}

// A renamed keyword reaches the search dialog's list at once, the old name no longer
// offered; so do the names another instance stored meanwhile.
TEST_F(MarkedChanges, RenamedNamesReachTheSearchDialog) {
    startWith({{"Bauernbrot", "Vollwert"}, {"Fladen", "Vollwert, schnell"}});
    {
        MessageBoxCatcher boxes(IDYES);
        DialogDriver driver;
        fillAndAccept(driver, kKeywordDialog,
                      {{IDC_OLD_KEYWORD, "Vollwert"}, {IDC_NEW_KEYWORD, "Vollwertkost"}});
        command(IDM_CHANGE_KEYWORD);
        ASSERT_TRUE(driver.allStepsDone());
    }
    // Plays the other instance, with its own database object and its own names. It loads the
    // tables after the rename, and both of them, since saveNameTables() is handed the keywords
    // together with the categories.
    Database other(shell->db.platform, shell->db.programFolder);
    NameTables otherNames;
    ASSERT_TRUE(loadCategoryTable(other, otherNames));
    ASSERT_TRUE(loadKeywordTable(other, otherNames));
    addCategory(other, otherNames, "Suppen", 0);
    saveNameTables(other, otherNames);

    // The running program's own names were never given "Suppen", so the search dialog can only
    // offer it after reading the stored names again.
    SendMessageA(shell->windows.viewPane, WM_COMMAND, IDC_SEARCH, 0);
    pump();
    const HWND search = shell->windows.searchDialog;
    ASSERT_NE(search, nullptr);
    // The empty entry comes first, and case does not count in the order: by character codes
    // "Vollwertkost" would stand before "schnell".
    EXPECT_EQ(comboBoxItems(search, IDC_SEARCH_KEYWORD),
              (std::vector<std::string>{"", "schnell", "Vollwertkost"}));
    EXPECT_EQ(comboBoxItems(search, IDC_SEARCH_CATEGORY), (std::vector<std::string>{"", "Suppen"}));
    // The search dialog stays open after the message that opened it has returned, so it is closed
    // here without a driver.
    SendMessageA(search, WM_COMMAND, IDCANCEL, 0);
    pump();
}

// The letter ß becomes SS, so a title can grow: "Kräutersoße" has 11 letters, "KRÄUTERSOSSE" 12.
TEST_F(MarkedChanges, CapitalTitlesAsGermanWritesThem) {
    startWith({{"Käsekuchen", ""}, {"Kräutersoße", ""}});
    MessageBoxCatcher boxes(IDYES);
    command(IDM_UPPERCASE_TITLES);
    ASSERT_EQ(boxes.texts.size(), 1u);
    const std::map<std::string, Stored> after = stored();
    EXPECT_EQ(after.count("KÄSEKUCHEN"), 1u);
    EXPECT_EQ(after.count("KRÄUTERSOSSE"), 1u);
    EXPECT_EQ(after.count("APFELKUCHEN"), 1u);
}

// Ctrl+U converts the shown recipe through sprech.dll's converter: fields, rows, sections
// (a heading of dashes alone stays) and the text.
TEST_F(MarkedChanges, UmlautsOfTheShownRecipeThroughTheLibrary) {
    startWith({{"Kaesekuchen", "Kuchen, Kaese", "Den Kaese mit dem Zucker verruehren."}},
              "[UMLAUTKONVERTER]\r\nAKTIV=1\r\n");
    ASSERT_TRUE(shell->agent.converterOpen());
    // The recipe gets rows with sections before it is shown.
    RecipeHeader header{};
    // This is the running program's own database, not a second one, so its current fields can be
    // checked after the conversion.
    Database& db = shell->db;
    std::int32_t position = 0;
    setFieldText(header.title, "Kaesekuchen");
    ASSERT_TRUE(findTitle(db, header, position));
    // The header served as the search key for findTitle() and is cleared before the record is read
    // into it.
    header = RecipeHeader{};
    // Reading the whole record also puts the text into recordBuffer, from where the store below
    // writes it back unchanged.
    ASSERT_TRUE(readRecipe(db, header, db.currentRows.data(), position, ReadMode::wholeRecord));
    header.ingredientCount = 2;
    setFieldText(db.currentRows[0].text, "Quark oder Kaese");
    setFieldText(db.currentRows[0].section,
                 "-----------------------FUER DEN TEIG-----------------------");
    setFieldText(db.currentRows[1].text, "Oel");
    setFieldText(db.currentRows[1].section, "--------------------");
    // With false the recipe at the found position is stored over, where startWith() passes true to
    // add one.
    ASSERT_TRUE(storeRecipe(db, {header, db.currentRows.data(), db.recordBuffer.data()}, position,
                            false, db.currentEntry.cookbook));
    // The step makes the program read the changed record itself before the conversion is asked
    // for.
    SendMessageA(shell->windows.viewPane, WM_COMMAND, IDC_NEXT_RECIPE, 0);
    pump();
    ASSERT_EQ(itemText(shell->windows.viewPane, IDC_TITLE), "Kaesekuchen");

    command(IDM_CONVERT_UMLAUTS);

    EXPECT_EQ(itemText(shell->windows.viewPane, IDC_TITLE), "Käsekuchen");
    EXPECT_EQ(fieldText(db.currentHeader.keywords), "Kuchen, Käse");
    EXPECT_EQ(fieldText(db.currentRows[0].text), "Quark oder Käse");
    // The new heading is 64 characters wide: 26 dashes, the 12 characters of "FÜR DEN TEIG" and 26
    // dashes again. The heading of dashes alone keeps its 20.
    EXPECT_EQ(fieldText(db.currentRows[0].section),
              std::string(26, '-') + "FÜR DEN TEIG" + std::string(26, '-'));
    EXPECT_EQ(fieldText(db.currentRows[1].section), std::string(20, '-'));
    EXPECT_EQ(fieldText(db.currentRows[1].text), "Öl");
    EXPECT_STREQ(db.recordBuffer.data(), "Den Käse mit dem Zucker verrühren.");
    EXPECT_EQ(stored().count("Käsekuchen"), 1u);
    saveWindowShot(shell->windows.mainWindow, "umlauts-converted");

    // The library keeps to the maximum it is given.
    char field[16];
    std::memset(field, '#', sizeof field);
    std::strcpy(field, "Kaesekuchen");
    // Only the first five characters, "Kaese", are converted. "Käse" takes four, its terminator
    // lands at index 4, and the "k" at index 5 must stay as it was.
    shell->agent.convert(field, 5);
    EXPECT_STREQ(field, "Käse");
    EXPECT_EQ(field[5], 'k');
}

// Besides the vowels, "ss" turns into ß in "Strassenbrot", while "Apfelkuchen" has nothing to
// convert and must keep its title.
TEST_F(MarkedChanges, UmlautsOfAllMarkedRecipes) {
    startWith({{"Gemuesesuppe", "Suppe", "Die Bruehe aufkochen."}, {"Strassenbrot", "Brot"}},
              "[UMLAUTKONVERTER]\r\nAKTIV=1\r\n");
    MessageBoxCatcher boxes(IDYES);
    command(IDM_CONVERT_UMLAUTS_MARKED);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{
                               "Umlaut-Konvertierung bei allen markierten Rezepten durchführen?"});
    const std::map<std::string, Stored> after = stored();
    EXPECT_EQ(after.count("Gemüsesuppe"), 1u);
    EXPECT_EQ(after.count("Straßenbrot"), 1u);
    EXPECT_EQ(after.count("Apfelkuchen"), 1u);
}

// The converter is on from the first start; switched off, Ctrl+U and the umlauts of the
// marked recipes say where to switch it on, and change nothing.
TEST_F(MarkedChanges, ConverterIsOnByDefaultAndOffSaysWhereToSwitchItOn) {
    startWith({{"Kaesekuchen", "Kaese"}});
    EXPECT_TRUE(shell->agent.converterOpen());
    SendMessageA(shell->windows.viewPane, WM_COMMAND, IDC_NEXT_RECIPE, 0);
    pump();
    command(IDM_CONVERT_UMLAUTS);
    EXPECT_EQ(itemText(shell->windows.viewPane, IDC_TITLE), "Käsekuchen");

    // Changed in the running program, so the switch must take effect without a new start.
    shell->settings.converterActive = 0;
    // Taken only now, since the conversion above has already changed a title and stored the recipe
    // again.
    const std::map<std::string, Stored> before = stored();
    // The answer is Yes, so nothing but the switched-off converter can keep the recipes from being
    // changed.
    MessageBoxCatcher boxes(IDYES);
    command(IDM_CONVERT_UMLAUTS);
    command(IDM_CONVERT_UMLAUTS_MARKED);
    const std::string switchOn =
        "Der Umlautkonverter ist ausgeschaltet.\nEinschalten: „Datei › "
        "Einstellen…“, dort „Umlautkonverter aktiviert“ ankreuzen.";
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{switchOn, switchOn}));
    // at() throws for a title missing from the earlier state, so a converted title fails the test
    // as well as a changed offset.
    for (const auto& [title, recipe] : stored())
        EXPECT_EQ(recipe.dataOffset, before.at(title).dataOffset) << title;
}

}  // namespace
}  // namespace topfland::gui
