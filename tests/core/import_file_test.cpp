/*
 * Runs importFile on small files in a test folder and checks the stored recipes, the messages and
 * what stays in memory. The context steers each import through its file name, its settings and the
 * callbacks compare and converterImport. The fixture's database and message list show the outcome.
 */
#include "core/exchange/import_file.h"

#include <gtest/gtest.h>

#include <string>

#include "core/common/fixed_text.h"
#include "core/exchange/recipe_conversion.h"
#include "support/import_fixture.h"

namespace topfland {
namespace {

using testing::crlfLines;

// The third row names MEAL-MASTER in its text and must still be read by its #T1 line. In the last
// two rows a valid #T1 line does not count, because 10,001 blanks or a NUL byte stand before it.
TEST(ImportFile, RecognisesTheFormatFromTheStartOfTheFile) {
    struct Case {
        std::string content;
        std::int32_t recipes;
        bool message;
    } cases[] = {
        {crlfLines({"MMMMM----- Meal-Master -----", "      Title: A", "MMMMM"}), 1, false},
        {crlfLines({"========== REZKONV-Rezept ==========", "  Titel: A", "====="}), 1, false},
        {crlfLines({"#T1 A", "#ZB Kein MEAL-MASTER hier"}), 1, false},
        {crlfLines({"Nur Text"}), 0, true},
        {std::string(10001, ' ') + crlfLines({"#T1 A"}), 0, true},
        {std::string("\0#T1 A\r\n", 8), 0, true},
    };
    for (const Case& c : cases) {
        testing::ImportFixture fx;
        // Switched on here so that the check below shows importFile switching it off itself, after
        // a refused file too.
        fx.base.db.turboMode = true;
        fx.writeImportFile(c.content);
        EXPECT_EQ(importFile(fx.context), c.recipes > 0) << c.content.substr(0, 30);
        EXPECT_EQ(fx.count(), c.recipes) << c.content.substr(0, 30);
        EXPECT_FALSE(fx.base.db.turboMode);
        ASSERT_EQ(fx.ui.messages.size(), c.message ? 1u : 0u) << c.content.substr(0, 30);
        if (c.message) {
            EXPECT_EQ(fx.ui.messages[0].text, "Kein bekanntes Importformat\noder die Datei " +
                                                  fx.context.importFileName + "\nexistiert nicht.");
        }
    }
}

// Marks the header, the row, the work header and the record buffer, then imports a recipe with an
// ingredient and a text. An import that worked in these buffers without putting them back would
// wipe the marks.
TEST(ImportFile, TheShownRecipeStaysAsItWas) {
    testing::ImportFixture fx;
    Database& db = fx.base.db;
    setFieldText(db.currentHeader.title, "Gezeigt");
    setFieldText(db.currentRows[0].text, "Gezeigte Zutat");
    setFieldText(db.workHeader.title, "Suchtext");
    db.recordBuffer[0] = 'G';
    fx.writeImportFile(crlfLines({"MMMMM----- Meal-Master -----", "      Title: Neu", "",
                                  "    250 g  Mehl", "", "Backen.", "MMMMM"}));
    EXPECT_TRUE(importFile(fx.context));
    EXPECT_EQ(fx.count(), 1);
    EXPECT_EQ(fieldText(db.currentHeader.title), "Gezeigt");
    EXPECT_EQ(fieldText(db.currentRows[0].text), "Gezeigte Zutat");
    EXPECT_EQ(fieldText(db.workHeader.title), "Suchtext");
    EXPECT_EQ(db.recordBuffer[0], 'G');
}

// Many recipes of one title kept under new titles: each takes a look or two, not one for
// every number before its own (100,000 of them took hours before).
TEST(ImportFile, RecipesOfOneTitleKeptUnderNewTitlesTakeALookOrTwoEach) {
    constexpr int kRecipes = 300;
    testing::ImportFixture fx;
    fx.base.db.turboMode = true;
    std::string text;
    for (int i = 0; i < kRecipes; ++i)
        text += crlfLines({"MMMMM----- Meal-Master -----", "      Title: Gleich", "MMMMM"});
    fx.writeImportFile(text);
    int looks = 0;
    // Counts the calls and passes each on to one keep, made once for the whole import.
    fx.context.compare = [&looks, keep = keepUnderNewTitles()](std::int32_t position,
                                                               ImportedRecipe imported) {
        ++looks;
        return keep(position, imported);
    };
    ASSERT_TRUE(importFile(fx.context));
    EXPECT_EQ(fx.count(), kRecipes);
    // Trying each number in turn would cost the nth recipe n - 1 looks, 300 * 299 / 2 = 44,850 in
    // all; the bound here is 600.
    EXPECT_LE(looks, 2 * kRecipes);
    EXPECT_EQ(fx.readTitle("Gleich (300)").title, std::string("Gleich (300)"));
}

TEST(ImportFile, MissingFileIsReported) {
    testing::ImportFixture fx;
    fx.context.importFileName = fx.base.folder.file("FEHLT.MM");
    EXPECT_FALSE(importFile(fx.context));
    EXPECT_EQ(fx.ui.messages.size(), 1u);
}

TEST(ImportFile, RezKonvGoesThroughTheConverterWhenTheSettingsSaySo) {
    testing::ImportFixture fx;
    fx.writeImportFile(crlfLines({"========== REZKONV-Rezept ==========", "  Titel: A", "====="}));
    int converted = 0;
    // Stands in for the converter and stores nothing, so a count of 0 shows that importFile did
    // not read the recipe itself as well.
    fx.context.converterImport = [&](ImportContext&) { ++converted; };
    fx.settings.rezkonvForImport = 1;
    EXPECT_TRUE(importFile(fx.context));
    EXPECT_EQ(converted, 1);
    EXPECT_EQ(fx.count(), 0);
}

}  // namespace
}  // namespace topfland
