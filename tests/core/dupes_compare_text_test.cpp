/*
 * Checks the text a compare pane shows for one recipe: three header lines, the ingredients and the
 * preparation, with an empty line between the parts. Header, rows and preparation are handed over
 * directly, so no database is needed.
 */
#include "core/dupes/compare_text.h"

#include <gtest/gtest.h>

#include <string>

#include "core/common/fixed_text.h"
#include "support/recipe_generator.h"

namespace topfland {
namespace {

using testing::makeRecipe;
using testing::TestRecipe;

TEST(RecipeCompareText, HeaderRowsAndPreparation) {
    // The rows cover the special cases: a unit of blanks is left out, a row beginning with a dash
    // joins the one before without the dash, a heading gets its own line above its row, and 0.5 is
    // written as 1/2.
    TestRecipe recipe = makeRecipe("Gulasch",
                                   {{"Rindfleisch", 1, "kg"},
                                    {"Zwiebeln", 3, "  "},
                                    {"Paprikapulver, edelsüß"},
                                    {"-und scharf"},
                                    {"Brot", 0.5, "Stück", "Beilage"}},
                                   "Anbraten.\r\nSchmoren.");
    setFieldText(recipe.header.category, "Fleisch");
    setFieldText(recipe.header.keywords, "Rind, Eintopf");
    setFieldText(recipe.header.servings, "4 Personen");
    EXPECT_EQ(recipeCompareText(recipe.header, recipe.rows, recipe.preparation),
              "Rubrik: Fleisch\r\n"
              "Stichworte: Rind, Eintopf\r\n"
              "Portionen: 4 Personen\r\n"
              "\r\n"
              "1 kg Rindfleisch\r\n"
              "3 Zwiebeln\r\n"
              "Paprikapulver, edelsüßund scharf\r\n"
              "Beilage\r\n"
              "1/2 Stück Brot\r\n"
              "\r\n"
              "Anbraten.\r\nSchmoren.");
}

TEST(RecipeCompareText, EmptyRecipeStillHasItsLines) {
    const TestRecipe recipe = makeRecipe("Leer", {});
    // The two empty lines at the end are the one before the ingredients and the one after them.
    EXPECT_EQ(recipeCompareText(recipe.header, recipe.rows, {}),
              "Rubrik: \r\nStichworte: \r\nPortionen: \r\n\r\n\r\n");
}

TEST(RecipeCompareText, CutToWhatThePaneHolds) {
    TestRecipe recipe = makeRecipe("Lang", {{"Mehl"}}, std::string(70000, 'x'));
    recipe.header.ingredientCount = 5;  // more than the rows given: only those are shown
    const std::string text = recipeCompareText(recipe.header, recipe.rows, recipe.preparation);
    // The limit holds for the whole text. 47 characters stand before the preparation, so 64952 of
    // its 70000 x remain, and the 51 compared below reach four x into it.
    EXPECT_EQ(text.size(), 64999u);
    EXPECT_EQ(text.substr(0, 51),
              "Rubrik: \r\nStichworte: \r\nPortionen: \r\n\r\nMehl\r\n\r\nxxxx");
}

}  // namespace
}  // namespace topfland
