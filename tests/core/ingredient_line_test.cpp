/*
 * Checks how an ingredient line is split into quantity, unit code, unit name and remaining text.
 * One test runs a table of German and English lines, turning each from Windows-1252 to UTF-8
 * before it is parsed. The other passes UTF-8 bytes directly, for characters Windows-1252 cannot
 * hold, and watches the count of replaced characters. Both need a unit table built before the
 * first line is parsed.
 */
#include "core/exchange/ingredient_line.h"

#include <gtest/gtest.h>

#include "core/exchange/code_page.h"

namespace topfland {
namespace {

// Quantity 0 with empty code and unit means the line was not split and the text is the whole of
// it, as with "2-3 Eier". A single blank in code and unit means a quantity was read but no known
// unit: "2 Zehen Knoblauch" gives 2 and leaves "Zehen" in the text.
struct Case {
    const char* line;  // as the page writes it (this file's texts are Windows-1252)
    // Given in the unit of the result, after any conversion: "2 dl" becomes 0.2 l, "8 oz" becomes
    // 240 g.
    double quantity;
    // Spellings of one unit share a code: "EL", "Essl." and "tbsp" all give "tb".
    const char* code;
    const char* unit;
    const char* text;
};

// German and English lines as recipe sites write them. A unit the table names keeps the
// table's name; another spelling of a unit keeps the page's word, unless it is converted.
constexpr Case kCases[] = {
    {"1 EL Zitronensaft", 1, "tb", "El", "Zitronensaft"},
    {"2 kl. Zwiebeln", 2, "sm", "kl.", "Zwiebeln"},
    {"1.5 Semmel(n)", 1.5, " ", " ", "Semmel(n)"},
    {"½ TL Salz", 0.5, "ts", "Tl", "Salz"},
    {"1 1/2 cups flour", 1.5, "c", "cups", "flour"},
    {"200g Mehl", 200, "g", "g", "Mehl"},
    {"Salz und Pfeffer", 0, "", "", "Salz und Pfeffer"},
    {"250 g Butter, weich", 250, "g", "g", "Butter, weich"},
    {"1,5 Liter Wasser", 1.5, "l", "Liter", "Wasser"},
    {"3 Eier", 3, " ", " ", "Eier"},
    {"1 Prise Zucker", 1, "pn", "Prise", "Zucker"},
    {"1 Msp. Muskat", 1, "pn", "Msp.", "Muskat"},
    {"2 Essl. Öl", 2, "tb", "Essl.", "Öl"},
    {"2 Esslöffel Öl", 2, "tb", "Esslöffel", "Öl"},
    {"3 Teelöffel Backpulver", 3, "ts", "Teelöffel", "Backpulver"},
    {"1 Pck. Vanillezucker", 1, "pk", "Pck.", "Vanillezucker"},
    {"1 Päckchen Hefe", 1, "pk", "Päckchen", "Hefe"},
    {"1 Bund Petersilie", 1, "bn", "Bund", "Petersilie"},
    {"2 Scheiben Toast", 2, "sl", "Scheiben", "Toast"},
    {"1 Dose Tomaten (400 g)", 1, "cn", "Dose", "Tomaten (400 g)"},
    {"500 ml Milch", 500, "ml", "ml", "Milch"},
    {"1/4 l Sahne", 0.25, "l", "l", "Sahne"},
    {"2 dl Sahne", 0.2, "l", "Ltr.", "Sahne"},
    {"4 cl Rum", 40, "ml", "ml", "Rum"},
    {"1 kg Kartoffeln, festkochend", 1, "kg", "kg", "Kartoffeln, festkochend"},
    {"3 Stück Ingwer", 3, "ea", "Stück", "Ingwer"},
    {"2 große Zwiebeln", 2, "lg", "große", "Zwiebeln"},
    {"200 gr. Mehl", 200, "g", "gr.", "Mehl"},
    {"2 Zehen Knoblauch", 2, " ", " ", "Zehen Knoblauch"},
    {"2-3 Eier", 0, "", "", "2-3 Eier"},
    {"2 bis 3 Äpfel", 0, "", "", "2 bis 3 Äpfel"},
    {"etwas Salz", 0, "", "", "etwas Salz"},
    {"  1  EL   Honig ", 1, "tb", "El", "Honig"},
    {"1½ TL Zimt", 1.5, "ts", "Tl", "Zimt"},
    {"¾ Tasse Milch", 0.75, "c", "Tasse", "Milch"},
    {"2 tbsp olive oil", 2, "tb", "tbsp", "olive oil"},
    {"1 tsp baking soda", 1, "ts", "tsp", "baking soda"},
    {"3 Tablespoons sugar", 3, "tb", "Tablespoons", "sugar"},
    {"2 cups milk", 2, "c", "cups", "milk"},
    {"1 cup butter, softened", 1, "c", "cup", "butter, softened"},
    {"8 oz cream cheese", 240, "g", "g", "cream cheese"},
    {"1 lb ground beef", 450, "g", "g", "ground beef"},
    {"2 pounds potatoes", 900, "g", "g", "potatoes"},
    {"1 pinch salt", 1, "pn", "pinch", "salt"},
    {"2 large eggs", 2, "lg", "large", "eggs"},
    {"1 medium onion, diced", 1, "md", "medium", "onion, diced"},
    {"1 can (15 oz) black beans", 1, "cn", "can", "(15 oz) black beans"},
    {"2 cloves garlic", 2, " ", " ", "cloves garlic"},
    {"salt and pepper to taste", 0, "", "", "salt and pepper to taste"},
    {"1 pint cream", 0.5, "l", "Ltr.", "cream"},
    {"10 ml Essig", 10, "ml", "ml", "Essig"},
    {"0,5 TL Chili", 0.5, "ts", "Tl", "Chili"},
    {"1 TL. Senf", 1, "ts", "TL.", "Senf"},
};

TEST(IngredientLine, SplitsGermanAndEnglishLines) {
    UnitTable units;
    buildUnitTable(units);
    for (const Case& c : kCases) {
        // The conversion must come first: "½" is a single byte in this file, which is not valid
        // UTF-8.
        const ParsedIngredient parsed = parseIngredientLine(units, windowsToUtf8(c.line));
        EXPECT_DOUBLE_EQ(parsed.quantity, c.quantity) << c.line;
        EXPECT_EQ(parsed.unitCode, c.code) << c.line;
        EXPECT_EQ(parsed.unitName, c.unit) << c.line;
        // Compared without conversion, so the parser has to return its text in Windows-1252
        // although it takes UTF-8.
        EXPECT_EQ(parsed.text, c.text) << c.line;
    }
}

TEST(IngredientLine, ReadsFractionSignsWindowsLacksAndCountsTheRest) {
    UnitTable units;
    buildUnitTable(units);
    // "⅓ Tasse Zucker" and "1 ⁄ 2" spelt with the fraction slash.
    std::size_t replaced = 0;
    ParsedIngredient third = parseIngredientLine(units, "\xE2\x85\x93 Tasse Zucker", &replaced);
    // A third has no exact double, hence the tolerance.
    EXPECT_NEAR(third.quantity, 1.0 / 3, 1e-9);
    EXPECT_EQ(third.text, "Zucker");
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the 2 would become part of \x84.
    const ParsedIngredient half = parseIngredientLine(units,
                                                      "1\xE2\x81\x84"
                                                      "2 EL Mehl",
                                                      &replaced);
    EXPECT_DOUBLE_EQ(half.quantity, 0.5);
    // Both fraction signs were read as numbers, so neither counts as replaced.
    EXPECT_EQ(replaced, 0u);
    const ParsedIngredient star = parseIngredientLine(units, "1 EL Zucker \xE2\x98\x85", &replaced);
    // The star has no Windows-1252 character and becomes "?"; with the count still 0 before this
    // call, the 1 comes from it alone.
    EXPECT_EQ(star.text, "Zucker ?");
    EXPECT_EQ(replaced, 1u);
}

}  // namespace
}  // namespace topfland
