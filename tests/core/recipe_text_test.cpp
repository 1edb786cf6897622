/*
 * Checks how rows, section headings, continuation rows and the preparation are joined into one
 * text with CRLF line ends. The quantity formatter is passed in, so the expected strings do not
 * depend on how the program itself writes fractions.
 */
#include "app/recipe_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/fixed_text.h"

namespace topfland {
namespace {

std::string plainQuantity(double quantity) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", quantity);
    return text;
}

// The braces clear the remaining fields, so a row holds nothing but the values given here.
IngredientLine row(double quantity, const char* unit, const char* text, const char* section = "") {
    IngredientLine line{};
    line.quantity = quantity;
    setFieldText(line.unit, unit);
    setFieldText(line.text, text);
    setFieldText(line.section, section);
    return line;
}

TEST(RecipeText, RowsSectionsContinuationsAndPreparation) {
    // An empty unit still leaves its separating blank, which is why "1  -Ringe" has two, whereas a
    // unit of two blanks is dropped together with its separator. Without a quantity the unit is
    // dropped too. A row joins the line above only if it starts with a minus and has no quantity.
    // The empty line before the preparation appears even when there are no rows.
    struct Case {
        const char* name;
        std::vector<IngredientLine> rows;
        const char* preparation;
        const char* expected;
    } cases[] = {
        {"quantity and unit", {row(2, "EL", "Zucker")}, "", "2 EL Zucker\r\n"},
        {"unit of two blanks is left out", {row(2, "  ", "Zucker")}, "", "2 Zucker\r\n"},
        {"no quantity, no unit", {row(0, "EL", "Zucker")}, "", "Zucker\r\n"},
        {"continuation joins the line",
         {row(0, "", "Zwiebeln, in"), row(0, "", "- Ringe geschnitten")},
         "",
         "Zwiebeln, in Ringe geschnitten\r\n"},
        {"a continuation with a quantity is a row of its own",
         {row(0, "", "Zwiebeln"), row(1, "", "-Ringe")},
         "",
         "Zwiebeln\r\n1  -Ringe\r\n"},
        {"section on its own line",
         {row(0, "", "Mehl", "---Teig---")},
         "",
         "---Teig---\r\nMehl\r\n"},
        {"preparation after an empty line",
         {row(1, "Pk", "Hefe")},
         "Kneten.",
         "1 Pk Hefe\r\n\r\nKneten."},
        {"preparation alone", {}, "Kneten.", "\r\nKneten."},
        {"nothing at all", {}, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(composeRecipeText(c.rows.data(), static_cast<int>(c.rows.size()), c.preparation,
                                    plainQuantity),
                  c.expected)
            << c.name;
    }
}

}  // namespace
}  // namespace topfland
