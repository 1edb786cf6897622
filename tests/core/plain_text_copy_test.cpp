/*
 * Checks the text that buildPlainTextCopy makes from a recipe: header lines, ingredient rows and
 * preparation, separated by empty lines and with CR LF line ends. The local copy() helper prepares
 * the call. One test compares a complete result, the other varies the rating and the rows and
 * looks only at the part they affect.
 */
#include "core/exchange/plain_text_copy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/import_fixture.h"

namespace topfland {
namespace {

using testing::crlfLines;
using testing::ingredient;
using testing::recipeHeader;

// The builder gets a bare pointer to the rows, so the count in the header has to match them. The
// header is taken by value, which leaves the caller's own unchanged.
std::string copy(RecipeHeader header, const std::vector<IngredientLine>& rows, const char* text) {
    header.ingredientCount = static_cast<std::int32_t>(rows.size());
    return buildPlainTextCopy(header, rows.data(), text);
}

TEST(PlainTextCopy, WorkedExample) {
    RecipeHeader header = recipeHeader("Apfelkuchen", "Kuchen", "Obst", "4");
    header.rating = 2;
    const std::string text = copy(
        header, {ingredient(1, "c", "Tasse/n", "Milch"), ingredient(0.5, "ts", "Teel.", "Salz")},
        "Verrühren.");
    // The rows show the third argument of ingredient, "Tasse/n", and not the second, "c". The
    // preparation is added behind the lines because no line end follows it.
    EXPECT_EQ(text,
              crlfLines({"Apfelkuchen", "", "Rubrik: Kuchen", "Stichworte: Obst", "Portionen: 4",
                         "Note: 2", "", "Zutaten:", "1 Tasse/n Milch", "1/2 Teel. Salz", ""}) +
                  "Verrühren.");
}

TEST(PlainTextCopy, RatingRowsAndSections) {
    struct Case {
        const char* what;
        int rating;
        std::vector<IngredientLine> rows;
        std::string expectedRows;  // the lines between "Zutaten:" and the empty line
        std::string expectedRating;
    } cases[] = {
        {"no rating", 0, {}, "", "Note: -"},
        {"unit of two blanks", 6, {ingredient(2, " ", "  ", "Eier")}, "2 Eier\r\n", "Note: 6"},
        {"no quantity", 1, {ingredient(0, " ", "", "Salz")}, "Salz\r\n", "Note: 1"},
        {"continuation joined",
         1,
         {ingredient(0.5, "kg", "kg", "Mehl"), ingredient(0, " ", "", "-gesiebt")},
         "1/2 kg Mehlgesiebt\r\n",
         "Note: 1"},
        {"section above its row",
         1,
         {ingredient(1, " ", "Stück", "Ei", "Teig")},
         "Teig\r\n1 Stück Ei\r\n",
         "Note: 1"},
    };
    for (const Case& c : cases) {
        RecipeHeader header = recipeHeader("T");
        header.rating = static_cast<std::uint8_t>(c.rating);
        const std::string text = copy(header, c.rows, "");
        // Searching for rating, heading and rows as one string also proves that they follow each
        // other directly. With no rows the empty line comes right after "Zutaten:".
        EXPECT_NE(
            text.find("\r\n" + c.expectedRating + "\r\n\r\nZutaten:\r\n" + c.expectedRows + "\r\n"),
            std::string::npos)
            << c.what << ":\n"
            << text;
        // The preparation is empty here, so the copy has to end with the empty line after the
        // rows.
        EXPECT_TRUE(text.ends_with(c.expectedRows + "\r\n")) << c.what;
    }
}

}  // namespace
}  // namespace topfland
