// What the agent says for a recipe: labels, unit words, decimal commas, sections and
// continuation rows, in the order they are spoken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/speech/spoken_recipe.h"
#include "support/import_fixture.h"

namespace topfland {
namespace {

using testing::ingredient;
using testing::recipeHeader;

// Case is ignored, so EL and el both give Eßlöffel. The point is part of the match: g gives Gramm
// but gr. gives mittlere. A unit without a match, such as Bund, comes back unchanged.
TEST(SpokenUnitName, SpeaksTheTableWordOrTheUnitAsStored) {
    const std::pair<const char*, const char*> cases[] = {
        {"g", "Gramm"},
        {"EL", "Eßlöffel"},
        {"el", "Eßlöffel"},
        {"Essl.", "Eßlöffel"},
        {"TEEL.", "Teelöffel"},
        {"Ltr.", "Liter"},
        {"gr.", "mittlere"},
        {"gross.", "mittlere"},
        {"mittl.", "mittlere"},
        {"Msp.", "Messerspitze"},
        {"Bund", "Bund"},
        {"Tasse/n", "Tasse/n"},
        // Only A-Z have case; the whole unit must match.
        {"gramm", "gramm"},
        {"", ""},
    };
    for (const auto& [unit, spoken] : cases)
        EXPECT_EQ(spokenUnitName(unit), spoken) << unit;
}

std::vector<std::string> itemsOf(const RecipeHeader& header,
                                 const std::vector<IngredientLine>& rows, const char* text) {
    // The rows go on as a bare pointer, so the header's count is what tells how many there are. It
    // is set on a copy, from the vector, to keep the two in step.
    RecipeHeader counted = header;
    counted.ingredientCount = static_cast<std::int32_t>(rows.size());
    return spokenRecipeItems(counted, rows.data(), text);
}

// Four labels alternate with their values and the recipe text follows, nine items without rows.
// The empty keyword keeps its place, so the later items do not shift.
TEST(SpokenRecipe, HeaderItemsComeFirstAndEmptyFieldsAreStillSpoken) {
    const auto items = itemsOf(recipeHeader("Linsensuppe", "Suppe", "", "4"), {}, "Kochen.");
    EXPECT_EQ(items, (std::vector<std::string>{"Rezept: ", "Linsensuppe", "Rubrik: ", "Suppe",
                                               "Stichworte: ", "", "Portionen: ", "4", "Kochen."}));
}

TEST(SpokenRecipe, RowsAreSpokenWithUnitWordsDecimalCommasSectionsAndContinuations) {
    // The spoken unit comes from the stored name, not the code: code g with name gr. is spoken as
    // mittlere. A section title moves in front of its row, a quantity of 0 is left out, and a
    // continuation row loses its leading dash.
    const std::vector<IngredientLine> rows = {
        ingredient(2, "tb", "EL", "Zucker"),
        ingredient(0.5, "l", "l", "Milch", "-----TEIG-----"),
        ingredient(0, "", "", "-gut gekühlt"),
        ingredient(0, "", "", "-oder warm"),
        ingredient(1, "bn", "Bund", "Petersilie, ca. 3 St."),
        ingredient(3, " ", "  ", "Eier"),
        ingredient(0, "", "", "Salz"),
        ingredient(2.25, "g", "gr.", "Hefe"),
    };
    const auto items = itemsOf(recipeHeader("Kuchen"), rows, "Backen.");
    const std::vector<std::string> expected = {
        "2 Eßlöffel Zucker",
        "-----TEIG-----",
        "1/2 Liter Milch",
        "gut gekühlt",
        "oder warm",
        // The point in the text, after the eighth character, stays.
        "1 Bund Petersilie, ca. 3 St.",
        "3 Eier",
        "Salz",
        "2,25 mittlere Hefe",
        "Backen.",
    };
    // The eight header items are skipped below; stopping here on a wrong size keeps begin() + 8
    // from running past the end of a shorter list.
    ASSERT_EQ(items.size(), 8 + expected.size());
    EXPECT_EQ(std::vector<std::string>(items.begin() + 8, items.end()), expected);
}

}  // namespace
}  // namespace topfland
