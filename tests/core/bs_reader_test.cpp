/*
 * Writes small B&S text files, runs importBs over them and compares what lands in the database
 * with the expected fields, rows and texts. import() puts the text into the fixture's import file
 * and imports it through the fixture's context; importOne() does so for one recipe and reads it
 * back. fx.row() and fx.text() show the recipe read last, so a readTitle() has to come before
 * them. Each test gets a fresh fixture, but several imports within one test add to the same
 * database.
 */
#include "core/exchange/bs_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "core/common/fixed_text.h"
#include "support/import_fixture.h"
#include "support/row_expectations.h"

namespace topfland {
namespace {

using testing::crlfLines;
using testing::expectOnlyRow;
using testing::expectRows;

class BsReader : public ::testing::Test {
  protected:
    void import(const std::string& text) {
        fx.writeImportFile(text);
        importBs(fx.context);
    }
    // One recipe titled "Test" with the given lines.
    RecipeHeader importOne(std::initializer_list<std::string_view> lines) {
        // The fixed title is also the key for reading the recipe back, so a test that imports more
        // than one recipe needs titles of its own.
        std::string text = "#T1 Test\r\n";
        for (std::string_view line : lines)
            text += std::string(line) + "\r\n";
        import(text);
        return fx.readTitle("Test");
    }
    testing::ImportFixture fx;
};

// "#ST" serves two fields: "P4" goes to the servings as "4", while "Backen" becomes a keyword.
// "Salz" has neither number nor unit and is stored with quantity 0 and an empty unit.
TEST_F(BsReader, StoresTheWorkedExampleFieldByField) {
    import(crlfLines({"#T1 Apfelkuchen", "#RU Kuchen", "#ZT 2 EL Zucker", "#ZT 1 1/2 l Milch",
                      "#ZT Salz", "#ZB Alles verrühren.", "#ST Backen", "#ST P4"}));
    ASSERT_EQ(fx.count(), 1);
    const RecipeHeader header = fx.readTitle("Apfelkuchen");
    EXPECT_EQ(fieldText(header.category), "Kuchen");
    EXPECT_EQ(fieldText(header.keywords), "Backen");
    EXPECT_EQ(fieldText(header.servings), "4");
    EXPECT_EQ(fieldText(header.author), "");
    EXPECT_EQ(fieldText(header.date), "");
    expectRows(fx, "Apfelkuchen",
               {{2, "tb", "Essl.", "Zucker"}, {1.5, "l", "Ltr.", "Milch"}, {0, "", "", "Salz"}});
    EXPECT_EQ(fx.text(), "Alles verrühren.\r\n");
    EXPECT_TRUE(fx.hasCategory("Kuchen"));
    EXPECT_TRUE(fx.hasKeyword("Backen"));
}

// A whole number and a fraction add up (1 1/2 is 1.5), but two whole numbers are a range and give
// their mean: (2 + 3) / 2 = 2.5, with or without the dash. Ounces become grams at 30 each, so 2 oz
// is 60 g. A word that is no known unit, such as "Stk.", stays in the text, and 1/0 counts as 1.
TEST_F(BsReader, IngredientRows) {
    struct Case {
        const char* value;
        double quantity;
        const char* code;
        const char* unit;
        const char* text;
    } cases[] = {
        {"1 1/2 Tassen Mehl", 1.5, "", "", "Tassen Mehl"},
        {"2 - 3 Eier", 2.5, "", "", "Eier"},
        {"2 3 Eier", 2.5, "", "", "Eier"},
        {"ca. 3 Eier", 3, "", "", "ca. Eier"},
        {"500 g Mehl Type 405", 500, "g", "g", "Mehl Type 405"},
        {"1 Pr. Salz", 1, "pn", "Prise", "Salz"},
        {"2 oz Butter", 60, "g", "g", "Butter"},
        {"3 St. Eier", 3, "x", "pro Rezept", "Eier"},
        {"3 Stk. Eier", 3, "", "", "Stk. Eier"},
        {"1 Bd. Petersilie", 1, "bn", "Bund", "Petersilie"},
        {"2   Knoblauchzehen   ", 2, "", "", "Knoblauchzehen"},
        {"1/0 TL Zimt", 1, "ts", "Teel.", "Zimt"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string title = "Zeile " + std::to_string(n++);
        import(crlfLines({"#T1 " + title, std::string("#ZT ") + c.value}));
        expectOnlyRow(fx, title, c.quantity, c.code, c.unit, c.text, c.value);
    }
}

TEST_F(BsReader, LongIngredientTextContinuesInTheNextRow) {
    const RecipeHeader header =
        importOne({"#ZT 1 Zwiebel, fein gehackt und in Ringe geschnitten", "#ZT 2 EL Öl"});
    // The unary plus passes a temporary value, so that the macro's reference parameter does not
    // bind to the header's field itself.
    ASSERT_EQ(+header.ingredientCount, 3);
    EXPECT_EQ(fieldText(fx.row(0).text), "Zwiebel, fein gehackt und");
    EXPECT_DOUBLE_EQ(fx.row(1).quantity, 0);
    EXPECT_EQ(fieldText(fx.row(1).unitCode), "");
    // The first row ends after 25 characters, as " in" would make it 28. The rest goes on behind
    // "- " with quantity 0 and no unit, so the amount is not counted twice.
    EXPECT_EQ(fieldText(fx.row(1).text), "- in Ringe geschnitten");
    EXPECT_EQ(fieldText(fx.row(2).text), "Öl");
}

// A heading takes no row of its own: it is stored in the section field of the ingredient that
// follows, hence the count of 1. "Teig" is padded to 30 + 4 + 30 = 64 characters, while the
// heading of 45 characters stays without dashes.
TEST_F(BsReader, SectionsAreCentredBetweenDashes) {
    const RecipeHeader header = importOne({"#SC Teig", "#ZT 250 g Mehl"});
    ASSERT_EQ(+header.ingredientCount, 1);
    EXPECT_EQ(fieldText(fx.row(0).section), std::string(30, '-') + "Teig" + std::string(30, '-'));
    const std::string longHeading(45, 'B');
    import(crlfLines({"#T1 Lang", "#SC " + longHeading, "#ZT Mehl"}));
    fx.readTitle("Lang");
    EXPECT_EQ(fieldText(fx.row(0).section), longHeading);
}

// "#T2" is joined to the title with a blank, and the date keeps its first ten characters. Without
// a "#ST P" line the servings are "1". "#N" adds to the text as "#ZB" does, and the unknown "#XY"
// changes nothing.
TEST_F(BsReader, TitleContinuationAndTagVariants) {
    import(crlfLines({"#T1 Apfel", "#T2 Fortsetzung", "#D  01.02.2003xyz", "#AT Oma", "#RU Kuchen",
                      "#XY ignoriert", "#N  Notiz"}));
    const RecipeHeader header = fx.readTitle("Apfel Fortsetzung");
    EXPECT_EQ(fieldText(header.date), "01.02.2003");
    EXPECT_EQ(fieldText(header.author), "Oma");
    EXPECT_EQ(fieldText(header.servings), "1");
    EXPECT_EQ(fx.text(), "Notiz\r\n");
    // "#T0" and "#T " start recipes as "#T1" does.
    import(crlfLines({"#T0 Null", "#ZB a", "#T  Leer", "#ZB b"}));
    EXPECT_EQ(fieldText(fx.readTitle("Null").title), "Null");
    EXPECT_EQ(fieldText(fx.readTitle("Leer").title), "Leer");
}

// Two extra blanks after "#ZB " open a new paragraph, which puts an empty line before "Zeile 2".
// The long line has 70 + 1 + 20 = 91 characters and is broken at its blank, which is dropped.
TEST_F(BsReader, PreparationTextParagraphsAndLongLines) {
    const std::string longLine = std::string(70, 'a') + " " + std::string(20, 'b');
    importOne({"#ZB Zeile 1", "#ZB   Zeile 2", "#ZB " + longLine});
    EXPECT_EQ(fx.text(), "Zeile 1\r\n\r\nZeile 2\r\n" + std::string(70, 'a') + "\r\n" +
                             std::string(20, 'b') + "\r\n");
}

TEST_F(BsReader, OverLongLinesAreReadInPiecesOfTheLineBuffer) {
    // The second piece of a 124-character line is a line of its own: "xZBy..." is taken as
    // preparation text by its second and third character, "aaaa..." is ignored.
    const std::string first = std::string(60, 'a') + " " + std::string(36, 'b');  // 97
    // Tag and filler take 4 + 97 = 101 characters, so the next piece starts exactly at "xZB". A
    // filler of another length would shift "ZB" away from the second and third character.
    importOne({"#ZB " + first + "xZB Rest", "#ZB " + first + "aaaaaaaa"});
    EXPECT_EQ(fx.text(), std::string(60, 'a') + "\r\n" + std::string(36, 'b') + "\r\nRest\r\n" +
                             std::string(60, 'a') + "\r\n" + std::string(36, 'b') + "\r\n");
}

TEST_F(BsReader, LinesBeforeTheFirstTitleAreDropped) {
    import(crlfLines({"#ZT 2 EL Zucker", "#ZB Text", "#T1 Echt", "#ZB Echt."}));
    EXPECT_EQ(fx.count(), 1);
    // A count of 0 shows that the sugar row read before the title was not carried over into the
    // first recipe.
    EXPECT_EQ(fx.readTitle("Echt").ingredientCount, 0);
    EXPECT_EQ(fx.text(), "Echt.\r\n");
}

TEST_F(BsReader, KnownTitleSkippedAndTheNextRecipeStillRead) {
    fx.base.add("Apfel");
    fx.settings.ignoreSameTitles = 1;
    import(crlfLines({"#T1 Apfel", "#RU Obst", "#T1 Birne", "#ZB Text"}));
    EXPECT_EQ(fx.count(), 2);
    // Skipping a recipe does not stop its lines from being read: the category of the skipped
    // "Apfel" is still added to the category table.
    EXPECT_TRUE(fx.hasCategory("Obst"));
    EXPECT_EQ(fx.text(), "");
    fx.readTitle("Birne");
    EXPECT_EQ(fx.text(), "Text\r\n");
}

TEST_F(BsReader, CompareAbortEndsWithoutTheAbortFlagButEscSetsIt) {
    fx.base.add("Apfel");
    // The known title makes the import ask this callback, whose answer ends the import before the
    // "#RU" line takes effect. The category table therefore stays without "Obst", unlike after a
    // skipped title.
    fx.context.compare = [](std::int32_t, ImportedRecipe) { return int{compareAbortImport}; };
    import(crlfLines({"#T1 Apfel", "#RU Obst", "#T1 Birne", "#ZB Text", "#T1 Kirsche"}));
    EXPECT_EQ(fx.count(), 1);
    EXPECT_FALSE(fx.context.importAborted);
    EXPECT_FALSE(fx.hasCategory("Obst"));

    // The second half needs its own fixture, since the first database already holds "Apfel". The
    // cancel at the third tick leaves one of the three recipes stored and, unlike the answer
    // above, sets importAborted.
    testing::ImportFixture esc;
    esc.ui.cancelAtTick = 3;
    esc.writeImportFile(crlfLines({"#T1 Eins", "#ZB a", "#T1 Zwei", "#ZB b", "#T1 Drei"}));
    importBs(esc.context);
    EXPECT_EQ(esc.count(), 1);
    EXPECT_TRUE(esc.context.importAborted);
}

TEST_F(BsReader, KeywordsStopAtEightyCharacters) {
    // A "#ST" line is taken while the keywords so far, with their ", ", are shorter than 80.
    struct Case {
        // 77 characters and ", " make 79, so "y" is still taken; 78 and ", " make 80, and it is
        // left out.
        std::string first;
        std::string keywords;
    } cases[] = {
        {std::string(77, 'x'), std::string(77, 'x') + ", y"},
        {std::string(78, 'x'), std::string(78, 'x')},
    };
    for (const Case& c : cases) {
        const std::string title = "Grenze " + std::to_string(c.first.size());
        import(crlfLines({"#T1 " + title, "#ST " + c.first, "#ST y"}));
        EXPECT_EQ(fieldText(fx.readTitle(title.c_str()).keywords), c.keywords);
    }
    std::vector<std::string> lines = {"#T1 Test"};
    for (int i = 0; i < 20; ++i)
        lines.push_back("#ST Stichwort" + std::to_string(i));
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    import(text);
    const std::string keywords(fieldText(fx.readTitle("Test").keywords));
    // Each of the first keywords takes 10 + 2 characters. After six of them 72 is below 80, so a
    // seventh is added, which gives 82; the limit is checked before adding, so the result may
    // exceed 80.
    EXPECT_GE(keywords.size(), 80u);
    EXPECT_LT(keywords.size(), 100u);
    EXPECT_TRUE(keywords.starts_with("Stichwort0, Stichwort1, "));
}

// The bytes 84, 81 and E1 stand for ä, ü and ß in the DOS character set. The title has to be
// converted before it is stored, or "Käse" would not be found. In these literals no hex digit may
// follow an escape, as C++ would read it as part of the number.
TEST_F(BsReader, DosCharsetConvertsOnlyTheValue) {
    fx.context.dosCharset = true;
    import(crlfLines({"#T1 K\x84se", "#ZB s\x81\xe1"}));
    fx.readTitle("Käse");
    EXPECT_EQ(fx.text(), "süß\r\n");
}

}  // namespace
}  // namespace topfland
