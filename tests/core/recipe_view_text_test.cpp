/*
 * Pins the exact text built from ingredient rows and a preparation text. Each row gives one line
 * ending in CR LF; sections get lines of their own, continuation rows are joined to the row before
 * them, and the preparation follows a blank line. Rows are passed as a pointer and a count.
 */
#include "core/ui/recipe_view_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/common/fixed_text.h"
#include "support/ingredient_row.h"

namespace topfland {
namespace {

using testing::row;

// A quantity of 0 takes the unit away with it, and a blank unit is left out. A dash followed by a
// digit makes a range: 1 and "-2 Margarine" give "1-2 EL Margarine", while "-Margarine" stays
// plain text.
TEST(RecipeViewText, OneRowLine) {
    struct Case {
        IngredientLine line;
        const char* shown;
    } cases[] = {
        {row(2, "EL", "Zucker"), "2 EL Zucker\r\n"},
        {row(2, "  ", "Zucker"), "2 Zucker\r\n"},
        {row(0, "EL", "Zucker"), "Zucker\r\n"},
        {row(0.5, "l", "Milch"), "1/2 l Milch\r\n"},
        {row(1, "EL", "-2 Margarine"), "1-2 EL Margarine\r\n"},
        {row(1, "EL", "-Margarine"), "1 EL -Margarine\r\n"},
        {row(0, "", ""), "\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(buildRecipeViewText(&c.line, 1, ""), c.shown);
}

TEST(RecipeViewText, SectionsContinuationsAndPreparation) {
    const std::vector<IngredientLine> rows = {
        row(250, "g", "Mehl", "---Teig---"),
        row(0, "", "Zwiebeln, in"),
        row(0, "", "- Ringe geschnitten"),
        row(0, "", "-, fein"),
        row(1, "Pr", "Salz", "---Belag---"),
        row(0, "", "- kein Anhang", "Abschnitt"),  // a section makes it a row of its own
    };
    EXPECT_EQ(buildRecipeViewText(rows.data(), static_cast<int>(rows.size()), "Backen."),
              "---Teig---\r\n250 g Mehl\r\n"
              "Zwiebeln, in Ringe geschnitten, fein\r\n"
              "---Belag---\r\n1 Pr Salz\r\n"
              "Abschnitt\r\n- kein Anhang\r\n"
              "\r\nBacken.");
}

// The blank line belongs to the preparation: without rows it still comes before the text, but an
// empty text brings none.
TEST(RecipeViewText, EmptyRecipeIsEmpty) {
    EXPECT_EQ(buildRecipeViewText(nullptr, 0, ""), "");
    EXPECT_EQ(buildRecipeViewText(nullptr, 0, "Nur Text"), "\r\nNur Text");
}

}  // namespace
}  // namespace topfland
