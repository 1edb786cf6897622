// Lines as real archives hold them, which the readers must take without losing a letter:
// older RezKonv layouts, source credits, the format's own unit codes, header words inside
// the text, long lines, headings without rows, marker-like text, two-column and indented
// ingredient blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/exchange/meal_master_reader.h"
#include "core/exchange/meal_master_writer.h"
#include "core/exchange/rezkonv_reader.h"
#include "support/import_fixture.h"
#include "support/row_expectations.h"

namespace topfland {
namespace {

using testing::crlfLines;
using testing::expectRows;

constexpr const char* kMealMasterHeader = "MMMMM----- Recipe via Meal-Master (tm) v8.06";

using Row = testing::ExpectedRow;

// Wraps the body in a complete Meal-Master recipe. The blank line after the header fields is
// already there, so the body can begin directly with ingredient rows, and the closing marker is
// added last.
std::string mealMaster(std::initializer_list<std::string_view> body, const char* title = "Test") {
    std::string text = crlfLines({kMealMasterHeader, "", std::string("      Title: ") + title,
                                  " Categories: Kuchen, Obst", "      Yield: 4 Servings", ""});
    for (std::string_view line : body)
        text += std::string(line) + "\r\n";
    return text + "MMMMM\r\n";
}

// The RezKonv counterpart; the header line is a parameter because the layout of the rows differs
// between versions of the format.
std::string rezKonv(const char* header, std::initializer_list<std::string_view> body) {
    std::string text =
        crlfLines({header, "  Titel: Test", "Kategorien: Fleisch", "  Menge: 2", ""});
    for (std::string_view line : body)
        text += std::string(line) + "\r\n";
    return text + "=====\r\n";
}

// The import helpers write the text to the fixture's import file and run the reader on its
// context. Several imports in one test land in the same database, so they need different titles to
// be told apart.
class RealArchive : public ::testing::Test {
  protected:
    void importMm(const std::string& text) {
        fx.writeImportFile(text);
        importMealMaster(fx.context);
    }
    void importRk(const std::string& text) {
        fx.writeImportFile(text);
        importRezKonv(fx.context);
    }
    testing::ImportFixture fx;
};

TEST_F(RealArchive, OlderRezKonvLayoutsKeepTheFirstLetter) {
    for (const char* header : {"========== REZKONV-Rezept - RezkonvSuite v0.97 ==========",
                               "=====*REZKONV* (iau) v0.92====="}) {
        // Both headers produce a recipe called "Test", so each gets a database of its own and the
        // check cannot find the recipe of the round before.
        testing::ImportFixture f;
        f.writeImportFile(
            rezKonv(header, {"    150    Gramm  Kalbsleber", "                  Petersilie",
                             "      1    EL     Butter, zerlassen"}));
        importRezKonv(f.context);
        // The unit name stays as written ("Gramm") while the code beside it is the common one
        // ("g"). A unit column read at the wrong width would cut into "Kalbsleber".
        expectRows(f, "Test",
                   {{150, "g", "Gramm", "Kalbsleber"},
                    {0, "", "", "Petersilie"},
                    {1, "tb", "El", "Butter, zerlassen"}});
    }
    // The current layout reads as before.
    importRk(rezKonv("===== REZKONV-Rezept =====",
                     {"    250 g          Linsen", "                   -gut gekühlt"}));
    // A hyphen directly before a word is kept as it stands in RezKonv; the row is not rewritten to
    // the "- " form that Meal-Master continuations get.
    expectRows(fx, "Test", {{250, "g", "g", "Linsen"}, {0, "", "", "-gut gekühlt"}});
}

TEST_F(RealArchive, SourceLinesUnderTheirHeadingKeepTheirWholeText) {
    importRk(rezKonv("===== REZKONV-Rezept =====",
                     {"    250 g          Linsen",
                      "============================ QUELLE ============================",
                      "         Hanna Beispiel (Hrsg.)", "         Kochen im Jahreslauf"}));
    // The heading is stored as the section of the first row below it, its equals signs turned into
    // dashes. The second source line carries no section, as it belongs to the same group.
    expectRows(fx, "Test",
               {{250, "g", "g", "Linsen"},
                {0, "", "", "Hanna Beispiel (Hrsg.)",
                 "---------------------------- QUELLE ----------------------------"},
                {0, "", "", "Kochen im Jahreslauf"}});
}

TEST_F(RealArchive, MealMasterSpoonCodesAndUnknownCodesAreRows) {
    importMm(mealMaster({"      1 c  Milk", "      1 t  Salt", "      1 T  Butter",
                         "      2 pkg Yeast", "      1 zz Nonsense", "", "Mix."}));
    // Case matters for the one-letter codes: "t" is a teaspoon and "T" a tablespoon. An unknown
    // code keeps its amount, gets the blank unit and moves whole into the text, so "2 pkg Yeast"
    // becomes 2 of "pkg Yeast".
    expectRows(fx, "Test",
               {{1, "c", "Tasse/n", "Milk"},
                {1, "ts", "Teel.", "Salt"},
                {1, "tb", "Essl.", "Butter"},
                {2, " ", " ", "pkg Yeast"},
                {1, " ", " ", "zz Nonsense"}});
    EXPECT_EQ(fx.text(), "Mix.");
    // Unknown codes are taken without telling the user.
    EXPECT_TRUE(fx.ui.messages.empty());
}

TEST_F(RealArchive, HeaderWordsFurtherDownAreText) {
    importMm(mealMaster({"      1 c  Rice", "", "Cook the rice.",
                         "  Yield: 1 cup. SCALLION OIL: Many dishes use it.",
                         "  Categories: see above", "   Servings: none"}));
    const RecipeHeader header = fx.readTitle("Test");
    // The header's values must survive: "4 Servings" from the real yield line, and "Kuchen, Obst"
    // split into the category and one keyword.
    EXPECT_EQ(fieldText(header.servings), "4 Servings");
    EXPECT_EQ(fieldText(header.category), "Kuchen");
    EXPECT_EQ(fieldText(header.keywords), "Obst");
    // Up to two leading blanks are dropped from a text line, so the three before "Servings" leave
    // one.
    EXPECT_EQ(fx.text(),
              "Cook the rice.\r\nYield: 1 cup. SCALLION OIL: Many dishes use it.\r\n"
              "Categories: see above\r\n Servings: none");

    // RezKonv follows the same rule: once the text has begun, a second "Menge:" no longer changes
    // the servings.
    importRk(
        crlfLines({"===== REZKONV-Rezept =====", "  Titel: Zweites", "  Menge: 2",
                   "    250 g          Linsen", "Kochen.", "  Menge: nach Belieben", "====="}));
    EXPECT_EQ(fieldText(fx.readTitle("Zweites").servings), "2");
    EXPECT_EQ(fx.text(), "Kochen.\r\nMenge: nach Belieben");
}

TEST_F(RealArchive, LongRowTextsGoOnInContinuationRows) {
    importMm(mealMaster(
        {"      2 c  Mehl und noch viel mehr Text, den keine Zeile so fasst, und noch ein Ende",
         "           Mix well and pour into a greased pan, then bake for half an hour"}));
    // A row's text holds 49 characters. The first part has 48 and "fasst," would not fit, so the
    // break falls at the blank before it. The rest goes into a row without an amount, begun with
    // "- ".
    expectRows(fx, "Test",
               {{2, "c", "Tasse/n", "Mehl und noch viel mehr Text, den keine Zeile so"},
                {0, " ", " ", "- fasst, und noch ein Ende"}});
    // A line of nothing but text too long for a row stays text.
    EXPECT_EQ(fx.text(),
              "         Mix well and pour into a greased pan, then bake for half an hour");

    importRk(crlfLines({"===== REZKONV-Rezept =====", "  Titel: Lang",
                        "    250 g          Weizenmehl Type 405, gesiebt und mit dem Backpulver "
                        "vermischt"}) +
             "=====\r\n");
    // The first part is 40 characters long; with " Backpulver" it would be 51, two over the limit.
    expectRows(fx, "Lang",
               {{250, "g", "g", "Weizenmehl Type 405, gesiebt und mit dem"},
                {0, "", "", "- Backpulver vermischt"}});
}

TEST_F(RealArchive, HeadingsThatLeadNowhereBecomeText) {
    importMm(mealMaster({"MMMMM-----CAKE-----", "MMMMM-----LAYER-----", "      1 c  Flour",
                         "MMMMM-----SERVING SUGGESTION-----", "Serve warm.", "",
                         "MMMMM-----NOTE-----"}));
    // Only LAYER is followed directly by a row and becomes its section. CAKE is replaced by the
    // next heading before any row comes, SERVING SUGGESTION leads into text, and NOTE stands at
    // the end.
    expectRows(fx, "Test", {{1, "c", "Tasse/n", "Flour", "-----LAYER-----"}});
    // Each of the three keeps its dashes and loses only the MMMMM prefix. They keep their order in
    // the text, CAKE first although it stood above the ingredients.
    EXPECT_EQ(fx.text(),
              "-----CAKE-----\r\n-----SERVING SUGGESTION-----\r\nServe warm.\r\n\r\n"
              "-----NOTE-----");
    // No empty row is left behind.
    EXPECT_EQ(fieldText(fx.row(1).section), "");
}

TEST_F(RealArchive, MarkerLikeTextSurvivesExportAndImport) {
    // The lines of dashes resemble headings, and the one beginning with MMMMM resembles the end of
    // a recipe; taken for either, text would be lost or the recipe cut short.
    const std::string text =
        "From the list:\r\n------------------------------ Msg 66\r\n"
        "-----\r\nMMMMM is how it starts.\r\nThe end.";
    fx.add(testing::recipeHeader("Liste", "Archiv"),
           {testing::ingredient(1, "c", "Tasse/n", "Reis")}, text);
    // A second database takes the exported file, so what is compared can only have come through
    // the file.
    testing::ImportFixture back;
    back.context.importFileName = fx.base.folder.file("LISTE.MM");
    ASSERT_TRUE(exportMealMaster(fx.base.db, false, back.context.importFileName, kAllMarked));
    importMealMaster(back.context);
    // Called for its effect, not its result: text() takes no title and gives the text of the
    // recipe read last.
    back.readTitle("Liste");
    EXPECT_EQ(back.text(), text);
}

TEST_F(RealArchive, EmptyPiecesAreNoNames) {
    importMm(crlfLines({kMealMasterHeader, "      Title: Ohne", " Categories: Kuchen",
                        "      1 c  Milch", "MMMMM"}));
    // The list holds an empty piece between the two commas and another after the last one. Neither
    // may take a slot, and Torte and Obst must still be category and keyword.
    importMm(crlfLines({kMealMasterHeader, "      Title: Luecke", " Categories: Torte,, Obst,",
                        "      1 c  Milch", "MMMMM"}));
    const NameTables& tables = fx.base.tables;
    // lastCategory and lastKeyword are the indexes of the last used slots, not counts, hence the
    // <= in both loops; a value of 1 means two names.
    for (std::int32_t i = 0; i <= tables.lastCategory; ++i)
        EXPECT_FALSE(slotName(tables.categoryTable[static_cast<std::size_t>(i)]).empty()) << i;
    for (std::int32_t i = 0; i <= tables.lastKeyword; ++i)
        EXPECT_FALSE(slotName(tables.keywordTable[static_cast<std::size_t>(i)]).empty()) << i;
    EXPECT_EQ(tables.lastCategory, 1);  // Kuchen, Torte
    EXPECT_EQ(tables.lastKeyword, 0);   // Obst
}

TEST_F(RealArchive, TwoColumnBlocksReadDownTheLeftColumnThenTheRight) {
    // Pads the left cell with blanks to 40 characters so that the right one begins at column 40.
    // Each left cell here is shorter, so resize cuts nothing off.
    auto twoColumns = [&](std::string left, std::string_view right) {
        left.resize(40, ' ');
        return left + std::string(right);
    };
    importMm(mealMaster({
        "MMMMM--------------------TEIG--------------------",
        twoColumns("      1 c  Flour", "      2 ts Salt"),
        twoColumns("      2 tb Sugar", "      1 ea Egg"),
        twoColumns("           -sifted", "    1/2 c  Milk, warmed until it is"),
        twoColumns("      3 c  Water", "           -lukewarm"),
        "      1 pk Yeast",
        "MMMMM--------------------BELAG-------------------",
        twoColumns("      2 lb Apples", "      1 T  Cinnamon"),
        "",
        "Bake.",
    }));
    const char* teig = "--------------------TEIG--------------------";
    const char* belag = "--------------------BELAG-------------------";
    // Within a heading's block all left cells come first, including the single-column Yeast line,
    // then the right ones. So "-lukewarm" continues the Milk row above it in its own column, not
    // the Water row beside it. The next heading closes the block: Salt to "- lukewarm" come before
    // Apples. Two pounds are stored as 900 g, 450 g each.
    expectRows(fx, "Test",
               {{1, "c", "Tasse/n", "Flour", teig},
                {2, "tb", "Essl.", "Sugar"},
                {0, " ", " ", "- sifted"},
                {3, "c", "Tasse/n", "Water"},
                {1, "pk", "Pack.", "Yeast"},
                {2, "ts", "Teel.", "Salt"},
                {1, "ea", "Stück", "Egg"},
                {0.5, "c", "Tasse/n", "Milk, warmed until it is"},
                {0, " ", " ", "- lukewarm"},
                {900, "g", "g", "Apples", belag},
                {1, "tb", "Essl.", "Cinnamon"}});
    EXPECT_EQ(fx.text(), "Bake.");
}

// A row pattern is taken for a second column only if it begins at column 39, 40 or 41. Anywhere
// else it remains part of the left row's text, blanks included.
TEST_F(RealArchive, TheRightColumnBeginsAtColumn40GiveOrTakeOne) {
    struct Case {
        std::size_t right;  // the column the right-hand row begins at
        std::vector<testing::ExpectedRow> rows;
    } cases[] = {
        {38, {{1, "c", "Tasse/n", "Flour                            2 ts Salt"}}},
        {39, {{1, "c", "Tasse/n", "Flour"}, {2, "ts", "Teel.", "Salt"}}},
        {40, {{1, "c", "Tasse/n", "Flour"}, {2, "ts", "Teel.", "Salt"}}},
        {41, {{1, "c", "Tasse/n", "Flour"}, {2, "ts", "Teel.", "Salt"}}},
        {42, {{1, "c", "Tasse/n", "Flour                                2 ts Salt"}}},
    };
    for (const Case& c : cases) {
        std::string line("      1 c  Flour");
        // The left row has 16 characters. Padded to 38 it gains 22 blanks, and the right row
        // brings 6 of its own, which makes the 28 between "Flour" and "2 ts Salt" in the first
        // case.
        line.resize(c.right, ' ');
        // All cases share one database, so each recipe needs its own title.
        const std::string title = "Spalte " + std::to_string(c.right);
        importMm(mealMaster({line + "      2 ts Salt"}, title.c_str()));
        expectRows(fx, title.c_str(), c.rows);
    }
}

TEST_F(RealArchive, TwoColumnRecipesAreWrittenInOneColumn) {
    std::string left("      1 c  Flour");
    left.resize(40, ' ');
    importMm(mealMaster({left + "      2 ts Salt"}));
    // Reading the recipe also fills currentRows, which the writer takes its ingredients from, so
    // this has to come first.
    const RecipeHeader header = fx.readTitle("Test");
    std::string block;
    appendMealMasterBlock(block, header, fx.base.db.currentRows.data(), "", MealMasterForm::file);
    // The line breaks at both ends of the pattern prove that the two rows are whole lines, one
    // directly below the other.
    EXPECT_NE(block.find("\r\n      1 c  Flour\r\n      2 ts Salt\r\n"), std::string::npos)
        << block;
}

TEST_F(RealArchive, IndentedIngredientBlocksAreRows) {
    importMm(
        mealMaster({"        1 c  Milk", "        2 ts Salt", "             -or more",
                    "             Pepper", "", "  Heat the milk.", "    2 Eier, dann weiter."}));
    // The block stands two columns further right than usual, and "Pepper" has neither amount nor
    // hyphen, yet all are rows. "2 Eier, dann weiter." begins with a number too, but comes after
    // the text has begun and stays text.
    expectRows(fx, "Test",
               {{1, "c", "Tasse/n", "Milk"},
                {2, "ts", "Teel.", "Salt"},
                {0, " ", " ", "- or more"},
                {0, " ", " ", "Pepper"}});
    EXPECT_EQ(fx.text(), "Heat the milk.\r\n  2 Eier, dann weiter.");
}

}  // namespace
}  // namespace topfland
