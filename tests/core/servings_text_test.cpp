/*
 * Two tables of example texts drive the tests. The first checks that servingsFromText finds a
 * usable count in a free servings text or returns an empty optional; the second checks that
 * servingsTextFor puts a new count into such a text. Rows share no state, and each failure prints
 * the row's text, since the loops give no other hint which row broke.
 */
#include "core/scaling/servings_text.h"

#include <gtest/gtest.h>

namespace topfland {
namespace {

// Works as a marker because no row expects a negative count. The == below is exact since the value
// is copied into the table and not computed.
constexpr double kNone = -1;

TEST(ServingsText, NumberOfServings) {
    struct Case {
        const char* text;
        double servings;  // kNone: the user has to give one
    } cases[] = {
        {"4 Portionen", 4},
        {"4 Personen", 4},
        {"6 Servings", 6},
        {"Serves 6", 6},
        {"Yield: 2 loaves", 2},
        {"Makes 24 cookies", 24},
        {"1 Kuchen (26 cm)", 1},  // the size in brackets is not the count
        {"1 Springform (26 cm)", 1},
        {"2-3 Personen", 2},  // a range counts by its first number
        {"4 - 6 Portionen", 4},
        {"10 bis 12 Stück", 10},
        {"4 to 6 servings", 4},
        {"Für 4 Personen", 4},
        {"für ca. 8 Stück", 8},
        {"4", 4},
        {"4 P.", 4},
        {"vier Personen", 4},
        {"Eine Auflaufform", 1},
        {"zwölf Stück", 12},
        {"two servings", 2},
        {"1 1/2 Bleche", 1.5},
        {"1/2 Blech", 0.5},
        {"½ Blech", 0.5},  // Windows-1252 fraction character
        {"1½ Liter", 1.5},
        {"2,5 Liter", 2.5},
        {"0,75 l", 0.75},
        {"3.5 cups", 3.5},
        {"ca. 20 Plätzchen", 20},
        {"Kleine Portionen für 2", 2},  // "Kleine" holds "eine" but is no number word
        {"", kNone},
        {"keine Angabe", kNone},
        {"Portionen", kNone},
        {"0 Portionen", kNone},
        {"1/0 Blech", kNone},
        {"2027 Gäste", 2027},
        {"100000 Stück", kNone},  // beyond any kitchen
    };
    for (const Case& c : cases) {
        // "0 Portionen" and "1/0 Blech" must come back empty, not as 0 or infinity.
        const std::optional<double> servings = servingsFromText(c.text);
        if (c.servings == kNone) {
            EXPECT_FALSE(servings.has_value()) << c.text;
        } else {
            // ASSERT, not EXPECT: the next line dereferences the optional. A missing value
            // therefore ends the whole test, and later rows are not tried.
            ASSERT_TRUE(servings.has_value()) << c.text;
            EXPECT_DOUBLE_EQ(*servings, c.servings) << c.text;
        }
    }
}

// A range is replaced as a whole, so "2-3 Personen" for 6 gives "6 Personen", while a size in
// brackets stays. Fractions are written with a comma. A text without a number is dropped in favour
// of "Portionen".
TEST(ServingsText, TextForOtherServings) {
    struct Case {
        const char* text;
        double servings;
        const char* expected;
    } cases[] = {
        {"4 Portionen", 10, "10 Portionen"},
        {"2-3 Personen", 6, "6 Personen"},
        {"4 bis 6 Personen", 8, "8 Personen"},
        {"1 Kuchen (26 cm)", 2, "2 Kuchen (26 cm)"},
        {"Für 4 Personen", 1.5, "Für 1,5 Personen"},
        {"vier Personen", 2, "2 Personen"},
        {"", 3, "3 Portionen"},
        {"nach Belieben", 3, "3 Portionen"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(servingsTextFor(c.text, c.servings), c.expected) << c.text;
}

}  // namespace
}  // namespace topfland
