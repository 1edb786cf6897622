/*
 * Checks how recipe amounts are turned into text a cook can read, which units may be added
 * together, and how a whole list of rows is scaled. A quantity and its unit code go through the
 * unit table to a rounded figure and a unit name, which amountText joins into one string. Scaling
 * uses the same path for display but carries the unrounded number beside it, so that rounding
 * never reaches the stored rows.
 */
#include "core/scaling/readable_amount.h"

#include <gtest/gtest.h>

#include "core/common/fixed_text.h"
#include "core/scaling/scaled_rows.h"
#include "core/scaling/unit_kinds.h"
#include "support/recipe_generator.h"

namespace topfland {
namespace {

// GoogleTest builds a new fixture for every test, so each one starts from a freshly built unit
// table.
class ReadableAmountTest : public ::testing::Test {
  protected:
    void SetUp() override { buildUnitTable(units); }
    UnitTable units;
};

TEST_F(ReadableAmountTest, ScaledAmountsReadAsACookWritesThem) {
    struct Case {
        double quantity;
        // The code decides the conversion. The unit is the row's own name, kept while the unit
        // stays the same ("1 1/2 EL") and replaced by the table's name after a change (3 "ts" give
        // "1 Essl.").
        const char* code;
        const char* unit;
        const char* shown;
        const char* reason;
    } cases[] = {
        {1.5, "tb", "EL", "1 1/2 EL", "spoons are counted in fractions"},
        {0.5, "ts", "TL", "1/2 TL", "a half alone, without a whole"},
        {0.33, "tb", "EL", "1 Teel.", "a third of an EL is one TL; the table names it"},
        {0.25, "tb", "EL", "3/4 Teel.", "a quarter EL reads better in TL"},
        {3, "ts", "TL", "1 Essl.", "3 TL are one EL"},
        {4, "ts", "TL", "4 TL", "1 1/3 EL are too far from a quarter"},
        {13, "ts", "TL", "4 1/3 Essl.", "4,33 EL are near enough to 4 1/4"},
        {16, "tb", "EL", "1 Tasse/n", "16 EL are one Tasse, of the same kind"},
        {24, "tb", "EL", "1 1/2 Tasse/n", "and 24 EL one and a half"},
        {2.45, "tb", "EL", "2 1/2 EL", "the nearest fraction"},
        {2.4, "tb", "EL", "2 1/3 EL", "a third is nearer than a half"},
        {13.333, "g", "g", "13 g", "grams above 10 whole"},
        {7.3, "g", "g", "7,5 g", "grams below 10 in halves"},
        {333.33, "g", "g", "335 g", "grams above 100 in fives"},
        {125, "g", "g", "125 g", "a round amount stays"},
        {1000, "g", "g", "1 kg", "1000 g are 1 kg"},
        {1250, "g", "g", "1,25 kg", "quarter kilos keep two decimals"},
        {2.666, "kg", "kg", "2,7 kg", "kilos with one decimal, a comma"},
        {0.5, "kg", "kg", "500 g", "below a kilo in grams"},
        {12.34, "kg", "kg", "12 kg", "from ten kilos whole"},
        {0.75, "l", "l", "750 ml", "below a litre in millilitres"},
        {1.5, "l", "l", "1,5 l", "litres keep their name"},
        {3, "dl", "dl", "300 ml", "decilitres are millilitres"},
        {2.5, " ", "", "2 1/2", "a count without a unit"},
        {0.3333, "ea", "Stück", "1/3 Stück", "counted in fractions"},
        {12.4, "", "", "12 1/2", "from ten in halves"},
        {23.4, "ea", "Stück", "23 Stück", "from twenty whole"},
        {0.1, "pn", "Prise", "1/8 Prise", "the smallest fraction"},
        {0.03, "pn", "Prise", "0,03 Prise", "below any fraction: the number itself"},
        {7.26, "cm", "cm", "7,3 cm", "lengths are measured, with decimals"},
        {1.5, "bn", "Bund", "1 1/2 Bund", "a unit of its own in fractions"},
        {0, "g", "g", "", "a row without an amount shows none"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(amountText(readableAmount(units, c.quantity, c.code, c.unit)), c.shown)
            << c.quantity << " " << c.code << ": " << c.reason;
    }
}

// Units add up when they share a kind: weight, volume in litres, spoons and cups, or plain counts,
// where an empty code, a blank and "ea" are equal. Spoons stay apart from millilitres, and Bund,
// Pack and Prise from everything but themselves.
TEST(UnitKinds, WhatAddsUpAndWhatStaysApart) {
    struct Case {
        const char* a;
        const char* b;
        bool addsUp;
    } cases[] = {
        {"g", "kg", true},   {"mg", "g", true},   {"ml", "l", true},   {"cl", "dl", true},
        {"ts", "tb", true},  {"tb", "c", true},   {" ", "ea", true},   {"", " ", true},
        {"bn", "bn", true},  {"g", "ml", false},  {"tb", "ml", false}, {"g", " ", false},
        {"ea", "pk", false}, {"bn", "pk", false}, {"cn", "g", false},  {"pn", "ts", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(unitsAddUp(c.a, c.b), c.addsUp) << "'" << c.a << "' and '" << c.b << "'";
}

TEST_F(ReadableAmountTest, ScalingKeepsTheExactNumberAndLeavesRowsWithoutAmount) {
    using testing::makeRow;
    IngredientLine rows[] = {
        makeRow({"Mehl", 200, "g"}),
        makeRow({"Salz"}),
        makeRow({"Eier", 3, "", "--- Teig ---"}),
    };
    // Readable amounts go by the code, so it is set here beside the unit name.
    setFieldText(rows[0].unitCode, "g");
    setFieldText(rows[2].unitCode, " ");
    // From 3 to 5 servings the factor is 5/3: 200 g become 333.33 g, shown as "335 g", and 3 eggs
    // become 5.
    const double factor = scaleFactor(3, 5);
    const std::vector<ScaledRow> scaled = scaleRows(units, rows, 3, factor);
    ASSERT_EQ(scaled.size(), 3u);
    EXPECT_DOUBLE_EQ(scaled[0].quantity, 200.0 * 5 / 3);
    EXPECT_EQ(amountText(scaled[0].shown), "335 g");
    EXPECT_EQ(scaled[1].quantity, 0);
    EXPECT_EQ(amountText(scaled[1].shown), "");
    EXPECT_EQ(amountText(scaled[2].shown), "5");
    // Writes back the exact quantity, not the 335 on show, so scaling again adds no rounding
    // error. Sections are left alone.
    applyScaledQuantities(scaled, rows);
    EXPECT_DOUBLE_EQ(rows[0].quantity, 200.0 * 5 / 3);
    EXPECT_EQ(fieldText(rows[2].section), "--- Teig ---");
    // Without a known number of servings there is no ratio, and the factor 1 leaves the amounts
    // unchanged.
    EXPECT_EQ(scaleFactor(0, 4), 1);
}

}  // namespace
}  // namespace topfland
