/*
 * Runs importMealMaster over small Meal-Master texts and checks what ends up in the recipe
 * database. A test builds its text with crlfLines or recipeWith, the fixture writes it to the
 * import file, and the import then works on the fixture's context, which carries the settings, the
 * compare callback and the paths. Results are read back through readTitle, which has to come
 * before row or text because those show the recipe read last. Messages, counters and progress
 * ticks are recorded by the fixture's ui, and its cancelAtTick plays the Esc key.
 */
#include "core/exchange/meal_master_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "support/import_fixture.h"
#include "support/row_expectations.h"

namespace topfland {
namespace {

using testing::crlfLines;
using testing::expectOnlyRow;
using testing::expectRows;

// Only a line like this opens a recipe; a bare MMMMM does not, as NothingOutsideARecipe shows.
constexpr const char* kHeaderLine = "MMMMM----- Meal-Master Format (Topfland, V3.62) -----";

// Shared by several tests that rely on its title, its three rows with Butter as the last, its two
// text lines and its names Kuchen, Obst and Backen. A change here has to be carried into their
// expectations.
std::string apfelkuchen() {
    return crlfLines({kHeaderLine, "      Title: Apfelkuchen", " Categories: Kuchen, Obst, Backen",
                      "      Yield: 4 Portionen", "", "      1 c  Milch", "    1/2 ts Salz",
                      "      2 oz Butter", "", "Teig kneten.", "Backen.", "MMMMM"});
}

// One recipe with the given body lines between the header fields and the end marker.
std::string recipeWith(std::initializer_list<std::string_view> body, const char* title = "Test") {
    std::string text = crlfLines({kHeaderLine, std::string("      Title: ") + title});
    // Body lines go in byte for byte right under the title line, with no blank line added, so a
    // test can pass DOS bytes or exact column layouts.
    for (std::string_view line : body)
        text += std::string(line) + "\r\n";
    return text + "MMMMM\r\n";
}

// The database lives as long as the test, so repeated calls of import add to the same collection.
// Tests that loop over cases therefore give each recipe a title of its own or build a fresh
// ImportFixture.
class MealMasterReader : public ::testing::Test {
  protected:
    void import(const std::string& text) {
        fx.writeImportFile(text);
        importMealMaster(fx.context);
    }
    testing::ImportFixture fx;
};

TEST_F(MealMasterReader, StoresTheWorkedExampleFieldByField) {
    // The sample has no ":Erfasser" line, so the author has to come from this default.
    fx.context.defaultAuthor = "Redaktion";
    import(apfelkuchen());
    ASSERT_EQ(fx.count(), 1);
    const RecipeHeader header = fx.readTitle("Apfelkuchen");
    EXPECT_EQ(fieldText(header.title), "Apfelkuchen");
    EXPECT_EQ(fieldText(header.category), "Kuchen");
    // The first name on the "Categories:" line becomes the category, the others become keywords
    // joined by ", ".
    EXPECT_EQ(fieldText(header.keywords), "Obst, Backen");
    EXPECT_EQ(fieldText(header.servings), "4 Portionen");
    EXPECT_EQ(fieldText(header.author), "Redaktion");
    EXPECT_EQ(fieldText(header.date), "15.12.2026");
    EXPECT_EQ(header.rating, 0);
    // Ounces are stored as grams at 30 g each, so 2 oz Butter becomes 60 g and the code changes
    // with the unit. The fraction 1/2 is stored as 0.5.
    expectRows(
        fx, "Apfelkuchen",
        {{1, "c", "Tasse/n", "Milch"}, {0.5, "ts", "Teel.", "Salz"}, {60, "g", "g", "Butter"}});
    // Line breaks stay between the text lines, but the last line keeps none.
    EXPECT_EQ(fx.text(), "Teig kneten.\r\nBacken.");
    EXPECT_TRUE(fx.hasCategory("Kuchen"));
    EXPECT_TRUE(fx.hasKeyword("Obst"));
    EXPECT_TRUE(fx.hasKeyword("Backen"));
    EXPECT_EQ(fx.ui.counters, std::vector<long>{1});
    EXPECT_TRUE(fx.ui.messages.empty());
    EXPECT_FALSE(fx.context.importAborted);
    EXPECT_FALSE(fx.base.db.turboMode);
}

// A row has fixed columns: seven for the quantity, a blank, two for the unit code, a blank, then
// the text from column 12. Eleven blanks and one or two dashes make a continuation row with
// quantity 0, and its text is brought to the form "- text". Pounds count 450 g, so 1 1/2 lb gives
// 675 g. The code is matched in either case, so TB is stored as tb, while an unknown code such as
// EL stays in the text as it was typed.
TEST_F(MealMasterReader, IngredientLineShapes) {
    struct Case {
        const char* line;
        double quantity;
        const char* code;
        const char* unit;
        const char* text;
    } cases[] = {
        {"           -fein gehackt", 0, " ", " ", "- fein gehackt"},
        {"           --fein gehackt", 0, " ", " ", "- fein gehackt"},
        {"           - fein gehackt", 0, " ", " ", "- fein gehackt"},
        {"           -- fein gehackt", 0, " ", " ", "- fein gehackt"},
        {"        x  Salz und Pfeffer", 0, "x", "pro Rezept", "Salz und Pfeffer"},
        {"     250 tb Zucker", 250, "tb", "Essl.", "Zucker"},
        {"1234567 g  Mehl", 1234567, "g", "g", "Mehl"},  // all seven quantity columns
        {"  1 1/2 lb Hackfleisch", 675, "g", "g", "Hackfleisch"},
        {"      1 TB Öl", 1, "tb", "Essl.", "Öl"},
        {"      3    Eier", 3, " ", " ", "Eier"},
        {"      1 cn Tomaten, geschält, in Stücke geschnitten", 1, "cn", "Dose",
         "Tomaten, geschält, in Stücke geschnitten"},
        // Codes the table does not know stay in the text of the row.
        {"      1 zz Unsinn", 1, " ", " ", "zz Unsinn"},
        {"      1 EL Öl", 1, " ", " ", "EL Öl"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // All cases share one database, so a title of its own keeps a case from meeting the recipe
        // stored by an earlier one.
        const std::string title = "Zeile " + std::to_string(n++);
        import(recipeWith({c.line}, title.c_str()));
        expectOnlyRow(fx, title, c.quantity, c.code, c.unit, c.text, c.line);
    }
}

// Lines that miss the row layout go to the preparation text and leave the ingredient count at 0.
// In "Dann 1 c  Milch" the quantity columns hold letters. The short line also shows how blanks are
// treated: its six leading ones come back as four, its trailing ones are gone.
TEST_F(MealMasterReader, LinesThatAreNotRows) {
    struct Case {
        const char* line;
        const char* text;  // what the preparation text becomes
    } cases[] = {
        {"Dann 1 c  Milch", "Dann 1 c  Milch"},
        {"      1 c  ", "    1 c"},  // too short for a row; trailing blanks go at the end
        // The quantity takes columns 1 to 7: a letter in the seventh makes the line text.
        {"123456x g  Mehl", "123456x g  Mehl"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string title = "Zeile " + std::to_string(n++);
        import(recipeWith({c.line}, title.c_str()));
        const RecipeHeader header = fx.readTitle(title.c_str());
        EXPECT_EQ(fieldText(header.title), title);
        // The unary plus hands the macro a temporary value, so its reference parameter does not
        // bind to the header field itself.
        EXPECT_EQ(+header.ingredientCount, 0) << c.line;
        EXPECT_EQ(fx.text(), c.text) << c.line;
    }
}

// The second line has the columns of a row but the unknown code zz, so it becomes a row whose text
// begins with that code. The plain line after it has no such columns and starts the preparation
// text.
TEST_F(MealMasterReader, StrayLineRightAfterARowIsKeptAsARow) {
    import(recipeWith({"      1 c  Milch", "      1 zz Unsinn", "Text."}));
    const RecipeHeader header = fx.readTitle("Test");
    ASSERT_EQ(+header.ingredientCount, 2);
    EXPECT_EQ(fieldText(fx.row(1).text), "zz Unsinn");
    EXPECT_EQ(fx.text(), "Text.");
}

// The heading loses its MMMMM, keeps its dashes and is put in capitals. It belongs to the row that
// follows, so the Milch row before it keeps an empty section.
TEST_F(MealMasterReader, SectionHeadingGoesToTheNextRow) {
    import(recipeWith({"      1 c  Milch",
                       "MMMMM-------------------------fuellung------------------------",
                       "      2 ts Zucker"}));
    const RecipeHeader header = fx.readTitle("Test");
    ASSERT_EQ(+header.ingredientCount, 2);
    EXPECT_EQ(fieldText(fx.row(0).section), "");
    EXPECT_EQ(fieldText(fx.row(1).section),
              "-------------------------FUELLUNG------------------------");
}

// Two date lines compete here and the date of the last change is the one kept. "Servings:" fills
// the same field as "Yield:", and "Categories:" counts even in the middle of a line.
TEST_F(MealMasterReader, FieldLines) {
    import(recipeWith({":Note           : 3", ":Datum          : 01.02.2003",
                       ":Letzte Aender. : 05.06.2007", ":Erfasser       : Oma Erna",
                       ":Stichwort      : Sommer", "   Servings: 6", "Text mit Categories: Neu"}));
    const RecipeHeader header = fx.readTitle("Test");
    EXPECT_EQ(header.rating, 3);
    EXPECT_EQ(fieldText(header.date), "05.06.2007");
    EXPECT_EQ(fieldText(header.author), "Oma Erna");
    EXPECT_EQ(fieldText(header.keywords), "Sommer");
    EXPECT_EQ(fieldText(header.servings), "6");
    EXPECT_EQ(fieldText(header.category), "Neu");
    // The words in front of "Categories:" are dropped with their line, so no text is left over.
    EXPECT_EQ(fx.text(), "");
}

// "Title:" is found in mid-line as well. Text gathered up to then is thrown away together with the
// words before the label, so only "Nachher." remains.
TEST_F(MealMasterReader, TitleLineInsideTheTextStartsTheTextAgain) {
    import(crlfLines(
        {kHeaderLine, "Vorher.", "Ein Text mit  Title: Neuer Titel", "Nachher.", "MMMMM"}));
    fx.readTitle("Neuer Titel");
    EXPECT_EQ(fx.text(), "Nachher.");
}

TEST_F(MealMasterReader, FingerprintLinesFollowTheSetting) {
    const std::string file = recipeWith({"Text.", ":Fingerprint: 1234"});
    import(file);
    fx.readTitle("Test");
    EXPECT_EQ(fx.text(), "Text.\r\n:Fingerprint: 1234");

    // A second fixture brings an empty database, so importing the same file again does not run
    // into the stored "Test".
    testing::ImportFixture skipping;
    skipping.settings.skipFingerprint = 1;
    skipping.writeImportFile(file);
    importMealMaster(skipping.context);
    skipping.readTitle("Test");
    EXPECT_EQ(skipping.text(), "Text.");
}

TEST_F(MealMasterReader, KeywordsStopBelowTheirField) {
    // A keyword is taken while it fits with its ", " below the field's 100 characters (its
    // NUL included); a second "Categories:" line adds to the first.
    const std::string first = " Categories: Kat, " + std::string(80, 'a');
    // With 80 letters stored, ", " and 15 more make 97, and 97 plus the 2 of the next separator is
    // 99, below 100. With 16 letters the sum is 100 and the keyword is left out whole. In the last
    // case "b" still fits, while the 13 letters after it do not, so a refused keyword leaves the
    // earlier ones in place.
    struct Case {
        std::vector<std::string> lines;
        std::string keywords;
    } cases[] = {
        {{first, " Categories: Kat, " + std::string(15, 'b')},
         std::string(80, 'a') + ", " + std::string(15, 'b')},
        {{first, " Categories: Kat, " + std::string(16, 'b')}, std::string(80, 'a')},
        {{first, " Categories: Kat, b, " + std::string(12, 'c')},
         std::string(80, 'a') + ", b, " + std::string(12, 'c')},
        {{first, " Categories: Kat, b, " + std::string(13, 'c')}, std::string(80, 'a') + ", b"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string title = "Zeile " + std::to_string(n++);
        import(recipeWith({c.lines[0], c.lines[1]}, title.c_str()));
        EXPECT_EQ(fieldText(fx.readTitle(title.c_str()).keywords), c.keywords) << c.lines[1];
    }
    std::string many = " Categories: Kat";
    // Cut to 100 characters, the line ends behind Wort10 with a bare "Wort".
    for (int i = 0; i < 30; ++i)
        many += ", Wort" + std::to_string(i);
    import(recipeWith({many.substr(0, 100)}));
    const RecipeHeader header = fx.readTitle("Test");
    EXPECT_LT(fieldText(header.keywords).size(), 100u);
    EXPECT_EQ(fieldText(header.keywords).substr(0, 13), "Wort0, Wort1,");
}

// Title and ingredient lines count only after a header line. Without one the import ends quietly,
// with no recipe and no message.
TEST_F(MealMasterReader, NothingOutsideARecipe) {
    import(crlfLines({"MMMMM", "      Title: Kein Rezept", "      1 c  Milch", "MMMMM"}));
    EXPECT_EQ(fx.count(), 0);
    import(crlfLines({"Nur Text", "ohne Kopfzeile"}));
    EXPECT_EQ(fx.count(), 0);
    EXPECT_TRUE(fx.ui.messages.empty());
}

TEST_F(MealMasterReader, UnfinishedRecipesAreNotStored) {
    // The first recipe is interrupted by a new header; the last one by the end of the file.
    import(crlfLines({kHeaderLine, "      Title: Erster", "      1 c  Milch",
                      "MMMMM---------------------TEIG---------------------", kHeaderLine,
                      "      Title: Zweiter", "      2 ts Salz", "MMMMM", kHeaderLine,
                      "      Title: Dritter", "Text"}));
    ASSERT_EQ(fx.count(), 1);
    const RecipeHeader header = fx.readTitle("Zweiter");
    ASSERT_EQ(+header.ingredientCount, 1);
    EXPECT_EQ(fieldText(fx.row(0).text), "Salz");
    // The heading of the dropped recipe does not reach the next one.
    EXPECT_EQ(fieldText(fx.row(0).section), "");
    // Only one row exists, so this looks at the slot behind it, where a leftover heading could
    // also have landed.
    EXPECT_EQ(fieldText(fx.row(1).section), "");
}

// Title and text are both converted. The hex escapes end where they should only because the "s"
// after each of them is no hex digit.
TEST_F(MealMasterReader, DosCharacterSet) {
    fx.context.dosCharset = true;
    import(recipeWith({"Gem\x81se"}, "K\x84sekuchen"));
    fx.readTitle("Käsekuchen");
    EXPECT_EQ(fx.text(), "Gemüse");
}

TEST_F(MealMasterReader, KnownTitleIgnoredStillAddsItsNames) {
    fx.base.add("Apfelkuchen");
    fx.settings.ignoreSameTitles = 1;
    int asked = 0;
    // The comma expression counts the call and returns 2. The count must stay 0, since
    // ignoreSameTitles settles the matter without asking.
    fx.context.compare = [&](std::int32_t, ImportedRecipe) { return ++asked, 2; };
    import(apfelkuchen());
    EXPECT_EQ(fx.count(), 1);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(fx.hasCategory("Kuchen"));
    EXPECT_TRUE(fx.hasKeyword("Backen"));
}

// The database starts with Apfelkuchen, and the file brings it again, followed by Birnen. Skipping
// leaves the old recipe and adds Birnen, which makes 2. Aborting stops before Birnen, which leaves
// 1. An answer with no meaning of its own, here 7, acts like skipping.
TEST_F(MealMasterReader, CompareDialogAnswers) {
    const std::string twoRecipes = apfelkuchen() + recipeWith({"Text."}, "Birnen");
    struct Case {
        int answer;
        std::int32_t expectedCount;
        bool aborted;
    } cases[] = {{compareSkip, 2, false}, {compareAbortImport, 1, true}, {7, 2, false}};
    for (const Case& c : cases) {
        testing::ImportFixture f;
        f.base.add("Apfelkuchen");
        // No position is negative, so -1 would show that the callback was not called.
        std::int32_t askedAbout = -1;
        f.context.compare = [&](std::int32_t position, ImportedRecipe imported) {
            askedAbout = position;
            EXPECT_EQ(fieldText(imported.header.title), "Apfelkuchen");
            EXPECT_EQ(+imported.header.ingredientCount, 3);
            EXPECT_EQ(fieldText(imported.rows[2].text), "Butter");
            EXPECT_STREQ(imported.text, "Teig kneten.\r\nBacken.");
            return c.answer;
        };
        f.writeImportFile(twoRecipes);
        importMealMaster(f.context);
        EXPECT_EQ(askedAbout, 0) << c.answer;
        EXPECT_EQ(f.count(), c.expectedCount) << c.answer;
        EXPECT_EQ(f.context.importAborted, c.aborted) << c.answer;
        // An ended import adds none of the recipe's names.
        EXPECT_EQ(f.hasCategory("Kuchen"), !c.aborted) << c.answer;
    }
}

TEST_F(MealMasterReader, CompareDialogMayRenameAndTake) {
    fx.base.add("Apfelkuchen");
    fx.context.compare = [](std::int32_t, ImportedRecipe imported) {
        // The callback gets its argument by value, yet the new title reaches the stored recipe, so
        // the header inside refers to the reader's own data. The answer then sends the reader back
        // to look up the title, which is no longer known, and the recipe is stored.
        setFieldText(imported.header.title, "Apfelkuchen (2)");
        return int{compareCheckAgain};
    };
    import(apfelkuchen());
    EXPECT_EQ(fx.count(), 2);
    const RecipeHeader header = fx.readTitle("Apfelkuchen (2)");
    EXPECT_EQ(+header.ingredientCount, 3);
}

// Esc drops the recipe being read and all that follow, but keeps those already stored. Each recipe
// here has four lines, so the sixth tick leaves just one complete. importAborted stays false
// because it stands for the dialog's answer, not for Esc.
TEST_F(MealMasterReader, EscKeepsTheRecipesFinishedBefore) {
    std::string file;
    for (int i = 0; i < 5; ++i)
        file += recipeWith({"Text."}, ("Rezept " + std::to_string(i)).c_str());
    fx.ui.cancelAtTick = 6;  // during the second recipe
    import(file);
    EXPECT_EQ(fx.count(), 1);
    EXPECT_FALSE(fx.context.importAborted);
}

TEST_F(MealMasterReader, ProgressFollowsTheFilePosition) {
    import(apfelkuchen());
    ASSERT_FALSE(fx.ui.ticks.empty());
    EXPECT_EQ(fx.ui.ticks.back(), 100);
    // Ticks are percentages that may repeat but must not fall.
    for (std::size_t i = 1; i < fx.ui.ticks.size(); ++i)
        EXPECT_GE(fx.ui.ticks[i], fx.ui.ticks[i - 1]);
}

TEST_F(MealMasterReader, UnreadableFileChangesNothing) {
    fx.base.db.workHeader.rating = 5;  // the scan's scratch recipe is not the reader's
    // Nothing is written under this name, so opening it fails.
    fx.context.importFileName = fx.base.folder.file("FEHLT.MM");
    importMealMaster(fx.context);
    EXPECT_EQ(fx.count(), 0);
    EXPECT_TRUE(fx.ui.messages.empty());
    EXPECT_EQ(fx.base.db.workHeader.rating, 5);
}

// A successful import has to leave workHeader alone too, not just one that fails to open its file.
TEST_F(MealMasterReader, WorkHeaderIsLeftAlone) {
    setFieldText(fx.base.db.workHeader.title, "Suchbegriff");
    import(apfelkuchen());
    EXPECT_EQ(fieldText(fx.base.db.workHeader.title), "Suchbegriff");
}

// A zero divisor leaves the quantity at 1 and gives one message quoting the fraction. The unknown
// code zq gives no message; it just stays in the text of its row.
TEST_F(MealMasterReader, BadUnitsAndFractionsAreReportedAndTheImportGoesOn) {
    import(recipeWith({"    1/0 c  Milch", "      1 zq Quark"}));
    const RecipeHeader header = fx.readTitle("Test");
    ASSERT_EQ(+header.ingredientCount, 2);
    EXPECT_DOUBLE_EQ(fx.row(0).quantity, 1);
    EXPECT_EQ(fieldText(fx.row(1).text), "zq Quark");
    ASSERT_EQ(fx.ui.messages.size(), 1u);
    EXPECT_EQ(fx.ui.messages[0].text, "Fehlerhaft formatierte Zutatenzeile:\n1/0");
}

}  // namespace
}  // namespace topfland
