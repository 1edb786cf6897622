/*
 * Stores three recipes with known servings and amounts, and holds the shopping list that belongs
 * to them. The recipes share ingredients under different spellings and units, so a change to a row
 * usually means a change to the list.
 */
#include "support/servings_recipes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/db/record_store.h"

namespace topfland::gui {
namespace {

struct Row {
    const char* text;
    double quantity;
    const char* code;
    const char* unit;
};

void storeRecipe(Database& db, const char* title, const char* servings,
                 std::initializer_list<Row> rows, const char* text) {
    RecipeHeader header{};
    setFieldText(header.title, title);
    setFieldText(header.servings, servings);
    header.ingredientCount = static_cast<std::int32_t>(rows.size());
    // The rows are shared by successive calls. Uncleared, the sixth row of "Kartoffelsuppe" would
    // still be there behind the five of "Tomatensalat".
    std::fill(db.currentRows.begin(), db.currentRows.end(), IngredientLine{});
    int i = 0;
    for (const Row& row : rows) {
        IngredientLine& line = db.currentRows[static_cast<std::size_t>(i++)];
        line.quantity = line.exchangeQuantity = row.quantity;
        setFieldText(line.text, row.text);
        setFieldText(line.unitCode, row.code);
        setFieldText(line.unit, row.unit);
    }
    // Starts zero-filled, so the copied text ends in a zero as long as it is shorter than
    // kMaxRecordSize.
    std::vector<char> buffer(kMaxRecordSize);
    std::copy(text, text + std::strlen(text), buffer.begin());
    db.currentEntry = IndexEntry{};
    std::int32_t position = 0;
    // The namespace is spelled out to name the database function, not this helper.
    ASSERT_TRUE(topfland::storeRecipe(db, {header, db.currentRows.data(), buffer.data()}, position,
                                      true, 0));
}

}  // namespace

// Sums at the recipes' own servings: 2 and 1 onions give 3, 3 and 2 eggs give 5, 0.5 l of milk
// becomes 500 ml, and 2 EL plus 1 TL of sugar make 2 1/3 EL. Salt without an amount adds nothing
// to the 1 TL, and the heading row "--- Suppe ---" is left out.
const char* const kThreeRecipesList =
    "Einkaufsliste\r\n"
    "\r\nObst und Gemüse\r\n"
    "  1 kg Kartoffeln\r\n"
    "  4 Tomaten\r\n"
    "  3 Zwiebeln\r\n"
    "\r\nMilchprodukte\r\n"
    "  5 Eier\r\n"
    "  500 ml Milch\r\n"
    "  200 ml Sahne\r\n"
    "\r\nBacken\r\n"
    "  250 g Mehl\r\n"
    "  2 1/3 EL Zucker\r\n"
    "\r\nGewürze\r\n"
    "  Pfeffer\r\n"
    "  1 TL Salz\r\n";

void storeServingsRecipes(Database& db) {
    storeRecipe(db, "Pfannkuchen", "4 Portionen",
                {{"Mehl", 250, "g", "g"},
                 {"Milch", 0.5, "l", "l"},
                 {"Eier", 3, " ", "  "},
                 {"Zucker", 2, "tb", "EL"},
                 {"Salz", 0, "", ""}},
                "Alles verrühren und ausbacken.");
    storeRecipe(db, "Kartoffelsuppe", "4 Personen",
                {{"--- Suppe ---", 0, "", ""},
                 {"Zwiebeln, gewürfelt", 2, " ", "  "},
                 {"Kartoffeln", 1, "kg", "kg"},
                 {"Sahne", 200, "ml", "ml"},
                 {"Salz", 1, "ts", "TL"},
                 {"Pfeffer", 0, "", ""}},
                "Kochen.");
    storeRecipe(db, "Tomatensalat", "2 Personen",
                {{"Zwiebel", 1, " ", "  "},
                 {"Tomaten", 4, " ", "  "},
                 {"Ei", 2, "ea", "Stück"},
                 {"Zucker", 1, "ts", "TL"},
                 {"Salz", 0, "", ""}},
                "Schneiden.");
}

}  // namespace topfland::gui
