/*
 * Runs the Meal-Master, RezKonv and B&S readers against a destination that only records what it
 * receives. It is hung into the import context before the reader starts; the reader then announces
 * the run, hands over names and finished recipes, and closes the run. What was recorded is
 * compared with the file, and the database is checked to be untouched.
 */
#include "core/exchange/recipe_destination.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/exchange/bs_reader.h"
#include "core/exchange/meal_master_reader.h"
#include "core/exchange/rezkonv_reader.h"
#include "support/import_fixture.h"

namespace topfland {
namespace {

using testing::crlfLines;

// Keeps what it is handed instead of storing it.
class KeptRecipes : public RecipeDestination {
  public:
    void begin(ImportContext&) override { ++begun; }
    void end(ImportContext&) override { ++ended; }
    // Reports success although nothing is saved, so the reader goes on as it would after a real
    // store. Looking at row 0 relies on each test file having at least one ingredient.
    ImportOutcome store(ImportContext&, ImportedRecipe recipe) override {
        titles.emplace_back(fieldText(recipe.header.title));
        rowTexts.emplace_back(fieldText(recipe.rows[0].text));
        texts.emplace_back(recipe.text);
        return ImportOutcome::stored;
    }
    void collectNames(ImportContext&, const RecipeHeader& header) override {
        categories.emplace_back(fieldText(header.category));
    }

    int begun = 0;
    int ended = 0;
    std::vector<std::string> titles, rowTexts, texts, categories;
};

// Every reader hands each recipe it finishes to the context's destination, a title that
// comes twice included, and the database is left as it was.
TEST(RecipeDestination, EveryReaderHandsOverEachRecipeAndStoresNothing) {
    // Each file holds the same recipe twice, so a reader that dropped or merged repeated titles
    // itself would hand over only one.
    struct Case {
        const char* format;
        void (*reader)(ImportContext&);
        std::string file;
    } cases[] = {
        {"Meal-Master", importMealMaster,
         crlfLines({"MMMMM----- Meal-Master Format (Topfland, V3.62) -----", "      Title: Suppe",
                    " Categories: Vorspeise", "", "      1 c  Linsen", "", "Kochen.", "MMMMM",
                    "MMMMM----- Meal-Master Format (Topfland, V3.62) -----", "      Title: Suppe",
                    " Categories: Vorspeise", "", "      1 c  Linsen", "", "Kochen.", "MMMMM"})},
        {"RezKonv", importRezKonv,
         crlfLines({"========== REZKONV-Rezept ==========", "  Titel: Suppe",
                    "Kategorien: Vorspeise", "", "    250 g          Linsen", "", "Kochen.",
                    "=====", "========== REZKONV-Rezept ==========", "  Titel: Suppe",
                    "Kategorien: Vorspeise", "", "    250 g          Linsen", "", "Kochen.",
                    "====="})},
        {"B&S", importBs,
         crlfLines({"#T1 Suppe", "#RU Vorspeise", "#ZT 250 g Linsen", "#ZB Kochen.", "#T1 Suppe",
                    "#RU Vorspeise", "#ZT 250 g Linsen", "#ZB Kochen."})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        testing::ImportFixture fx;
        KeptRecipes kept;
        fx.context.destination = &kept;
        fx.writeImportFile(c.file);
        c.reader(fx.context);
        // The run is opened and closed once per file, not once per recipe.
        EXPECT_EQ(kept.begun, 1);
        EXPECT_EQ(kept.ended, 1);
        EXPECT_EQ(kept.titles, (std::vector<std::string>{"Suppe", "Suppe"}));
        EXPECT_EQ(kept.rowTexts, (std::vector<std::string>{"Linsen", "Linsen"}));
        // An assertion that stops the test, because the next line reads the second element.
        ASSERT_EQ(kept.texts.size(), 2u);
        EXPECT_NE(kept.texts[1].find("Kochen."), std::string::npos);
        EXPECT_EQ(kept.categories, (std::vector<std::string>{"Vorspeise", "Vorspeise"}));
        // The reader's tally counts the outcomes the destination returned, hence 2 here while the
        // database below holds no recipe.
        EXPECT_EQ(fx.context.tally.stored, 2);
        EXPECT_EQ(fx.count(), 0);
        // Category names go through the destination as well; none may reach the name tables behind
        // its back.
        EXPECT_FALSE(fx.hasCategory("Vorspeise"));
    }
}

}  // namespace
}  // namespace topfland
