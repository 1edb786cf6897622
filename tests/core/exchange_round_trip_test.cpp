// Writing recipes out and reading them back: what survives unchanged, and exactly the
// changes the formats force.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/exchange/bs_reader.h"
#include "core/exchange/bs_writer.h"
#include "core/exchange/meal_master_reader.h"
#include "core/exchange/meal_master_writer.h"
#include "support/import_fixture.h"
#include "support/recipe_generator.h"
#include "support/row_expectations.h"

namespace topfland {
namespace {

using testing::expectRows;
using testing::ingredient;
using testing::recipeHeader;

struct Recipe {
    RecipeHeader header;
    std::vector<IngredientLine> rows;
    std::string text;
};

using Row = testing::ExpectedRow;

// Both formats start from the same source recipes. A test exports them to a file in the source
// folder, points importFileName of the mm or bs fixture at it, imports, and compares the result
// with literal values. The receiving databases start empty, so the recipe counts show whether one
// was lost or doubled.
class RoundTrip : public ::testing::Test {
  protected:
    void SetUp() override {
        // This recipe has a category, servings with a leading number, an author, a date and a
        // rating, so the tests can tell which header fields each format carries.
        RecipeHeader plain = recipeHeader("Apfelkuchen", "Kuchen", "Obst, Backen", "4 Portionen");
        setFieldText(plain.author, "Oma Erna");
        setFieldText(plain.date, "01.02.2003");
        plain.rating = 3;
        source.add(plain,
                   {ingredient(250, "g", "g", "Mehl"), ingredient(0.5, "ts", "Teel.", "Salz"),
                    ingredient(1.0 / 3, "c", "Tasse/n", "Milch"),
                    ingredient(3, "ea", "Stück", "Äpfel", "------------BELAG------------"),
                    ingredient(0, "", "", "Zimt")},
                   "Teig kneten.\r\nBacken.");

        // Here the values meet the limits of the formats: no category, servings without a leading
        // number, a text too long for one row, a unit that gets converted, a heading with a comma,
        // and a "#" in the preparation.
        RecipeHeader odd = recipeHeader("Zwiebelkuchen", "", "Herzhaft", "ca. 4");
        source.add(odd,
                   {ingredient(250.5, "g", "g", "Speck"),
                    ingredient(2, "tb", "El", "Zwiebeln, fein gehackt und in Ringe geschnitten"),
                    ingredient(0, "", "", "-gesalzen"), ingredient(5, "cl", "cl", "Sahne"),
                    ingredient(1.23456, "l", "Liter", "Milch", "Teig, Boden")},
                   "  Eingerückt # mit Raute.\r\n\r\nZweiter Absatz.");
        // Only the two receiving contexts get a default author. It shows up in the Meal-Master
        // import of a recipe without an author, but not in the B&S one.
        bs.context.defaultAuthor = mm.context.defaultAuthor = "Importeur";
    }

    // Holds the recipes and, in its folder, the exported files; the other two only receive.
    testing::ImportFixture source;
    testing::ImportFixture mm;
    testing::ImportFixture bs;
};

TEST_F(RoundTrip, MealMasterKeepsWhatItCanAndChangesWhatItMust) {
    mm.context.importFileName = source.base.folder.file("ALLE.MM");
    // One path is the output of the export and the input of the import, which runs only if the
    // export reported success.
    ASSERT_TRUE(exportMealMaster(source.base.db, false, mm.context.importFileName, kAllMarked));
    importMealMaster(mm.context);
    ASSERT_EQ(mm.count(), 2);

    RecipeHeader header = mm.readTitle("Apfelkuchen");
    EXPECT_EQ(fieldText(header.category), "Kuchen");
    EXPECT_EQ(fieldText(header.keywords), "Obst, Backen");
    EXPECT_EQ(fieldText(header.servings), "4 Portionen");
    EXPECT_EQ(fieldText(header.author), "Oma Erna");
    EXPECT_EQ(fieldText(header.date), "01.02.2003");
    EXPECT_EQ(header.rating, 3);
    // A row without a unit comes back with the blank unit of the table.
    expectRows(mm, header.ingredientCount,
               {{250, "g", "g", "Mehl"},
                {0.5, "ts", "Teel.", "Salz"},
                {1.0 / 3, "c", "Tasse/n", "Milch"},
                {3, "ea", "Stück", "Äpfel", "------------BELAG------------"},
                {0, " ", " ", "Zimt"}},
               "Apfelkuchen");
    EXPECT_EQ(mm.text(), "Teig kneten.\r\nBacken.");

    // The codes tb and l survive, but the labels "El" and "Liter" come back as "Essl." and "Ltr.".
    // The wrapped text turns five rows into six.
    header = mm.readTitle("Zwiebelkuchen");
    // The keyword moves into the empty category; the servings had no leading number.
    EXPECT_EQ(fieldText(header.category), "Herzhaft");
    EXPECT_EQ(fieldText(header.keywords), "");
    EXPECT_EQ(fieldText(header.servings), "1 Portion");
    // The source sets neither author nor date for this recipe. The Meal-Master import supplies
    // both, while B&S leaves them empty.
    EXPECT_EQ(fieldText(header.author), "Importeur");
    EXPECT_EQ(fieldText(header.date), "15.12.2026");
    EXPECT_EQ(header.rating, 0);
    // Quantities above 100 lose their fraction, others keep four digits; the long text wraps
    // into a continuation row; "cl" is converted again on the way in; a heading without
    // dashes comes back between dashes.
    expectRows(mm, header.ingredientCount,
               {{250, "g", "g", "Speck"},
                {2, "tb", "Essl.", "Zwiebeln, fein gehackt und"},
                {0, " ", " ", "- in Ringe geschnitten"},
                {0, " ", " ", "- gesalzen"},
                {50, "ml", "ml", "Sahne"},
                {1.235, "l", "Ltr.", "Milch",
                 "--------------------------TEIG, BODEN--------------------------"}},
               "Zwiebelkuchen");
    // Leading blanks of a line go, the "#" becomes ",".
    EXPECT_EQ(mm.text(), "Eingerückt , mit Raute.\r\n\r\nZweiter Absatz.");
}

TEST_F(RoundTrip, BsKeepsWhatItCanAndChangesWhatItMust) {
    bs.context.importFileName = source.base.folder.file("ALLE.TXT");
    ASSERT_TRUE(exportBs(source.base.db, bs.context.importFileName));
    importBs(bs.context);
    ASSERT_EQ(bs.count(), 2);

    // Short headings are centred anew between dashes.
    const std::string centred = std::string(29, '-') + "BELAG" + std::string(29, '-');
    // Points into centred, which must stay alive and unchanged while the rows are compared.
    const char* kCentredBelag = centred.c_str();
    RecipeHeader header = bs.readTitle("Apfelkuchen");
    EXPECT_EQ(fieldText(header.category), "Kuchen");
    EXPECT_EQ(fieldText(header.keywords), "Obst, Backen");
    // Of "4 Portionen" only the number comes back through B&S, and the rating of 3 is lost.
    EXPECT_EQ(fieldText(header.servings), "4");
    EXPECT_EQ(fieldText(header.author), "Oma Erna");
    EXPECT_EQ(fieldText(header.date), "01.02.2003");
    EXPECT_EQ(header.rating, 0);
    expectRows(bs, header.ingredientCount,
               {{250, "g", "g", "Mehl"},
                {0.5, "ts", "Teel.", "Salz"},
                {0.333333, "c", "Tasse/n", "Milch"},
                {3, "ea", "Stück", "Äpfel", kCentredBelag},
                {0, "", "", "Zimt"}},
               "Apfelkuchen");
    // After B&S the last line of the text ends with CR LF as well; Meal-Master gave the text back
    // without it.
    EXPECT_EQ(bs.text(), "Teig kneten.\r\nBacken.\r\n");

    header = bs.readTitle("Zwiebelkuchen");
    // Unlike with Meal-Master, the keyword stays a keyword and the category stays empty.
    EXPECT_EQ(fieldText(header.category), "");
    EXPECT_EQ(fieldText(header.keywords), "Herzhaft");
    EXPECT_EQ(fieldText(header.servings), "1");
    EXPECT_EQ(fieldText(header.author), "");
    EXPECT_EQ(fieldText(header.date), "");
    // Six significant digits; a heading with a comma keeps only its last piece, centred.
    expectRows(bs, header.ingredientCount,
               {{250.5, "g", "g", "Speck"},
                {2, "tb", "Essl.", "Zwiebeln, fein gehackt und"},
                {0, "", "", "- in Ringe geschnitten"},
                {0, "", "", "-gesalzen"},
                {50, "ml", "ml", "Sahne"},
                {1.23456, "l", "Ltr.", "Milch",
                 "-----------------------------Boden-----------------------------"}},
               "Zwiebelkuchen");
    EXPECT_EQ(bs.text(), "Eingerückt , mit Raute.\r\n\r\nZweiter Absatz.\r\n");
}

TEST_F(RoundTrip, GeneratedRecipesSurviveBothFormatsInNumberAndTitle) {
    testing::ImportFixture many;
    testing::RecipeGenerator generator(7);
    for (int i = 0; i < 40; ++i) {
        testing::TestRecipe recipe = generator.next();
        many.add(recipe.header, recipe.rows, recipe.preparation);
    }
    for (bool mealMaster : {true, false}) {
        // A new target for each format keeps the counts apart. Its import file lies in the folder
        // of many, which outlives it.
        testing::ImportFixture target;
        target.context.importFileName = many.base.folder.file(mealMaster ? "G.MM" : "G.TXT");
        if (mealMaster) {
            ASSERT_TRUE(exportMealMaster(many.base.db, false, target.context.importFileName, -1));
            importMealMaster(target.context);
        } else {
            ASSERT_TRUE(exportBs(many.base.db, target.context.importFileName));
            importBs(target.context);
        }
        // A wrong count ends the test here, since the loop reads keys at the positions 0 to 39.
        ASSERT_EQ(target.count(), 40) << mealMaster;
        for (std::int32_t i = 0; i < 40; ++i) {
            // Comparing by position demands the same order in both databases as well as the same
            // keys. Rows and texts are not compared.
            EXPECT_EQ(target.base.keyAt(i), many.base.keyAt(i)) << mealMaster;
        }
    }
}

}  // namespace
}  // namespace topfland
