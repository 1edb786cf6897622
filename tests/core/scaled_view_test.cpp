/*
 * Checks that a recipe shown for another number of servings can be scaled, restored and stored
 * without losing its original amounts. The fixture fills the current header, three rows and the
 * preparation text directly instead of loading a recipe. Each test scales that shown recipe and
 * then leaves the scaled view in its own way: by unscaling, by overwriting a row, or by handing
 * the exact amounts over for storing.
 */
#include "core/scaling/scaled_view.h"

#include <gtest/gtest.h>

#include "core/common/fixed_text.h"
#include "support/test_database.h"

namespace topfland {
namespace {

class ScaledViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        buildUnitTable(units);
        Database& db = t.db;
        setFieldText(db.currentHeader.title, "Pfannkuchen");
        setFieldText(db.currentHeader.servings, "4 Portionen");
        db.currentHeader.ingredientCount = 3;
        setRow(0, "Mehl", 250, "g", "g");
        setRow(1, "Zucker", 1, "tb", "EL");
        setRow(2, "Salz", 0, "", "");
        setFieldText(db.currentRows[2].section, "Zum Schluss");
        std::strcpy(db.recordBuffer.data(), "Verrühren.");
    }
    void setRow(int i, const char* text, double quantity, const char* code, const char* unit) {
        IngredientLine& row = t.db.currentRows[static_cast<std::size_t>(i)];
        // Both amounts start out equal; the storing test later expects the scaled value in each of
        // them.
        row.quantity = row.exchangeQuantity = quantity;
        setFieldText(row.text, text);
        setFieldText(row.unitCode, code);
        setFieldText(row.unit, unit);
    }
    testing::TestDatabase t;
    UnitTable units;
    ScaledView view;
};

TEST_F(ScaledViewTest, TheShownStateHoldsTheScaledRowsAndTheStoredOnesAreKept) {
    Database& db = t.db;
    // The factor is 6 / 4 = 1.5, so 250 g become 375 g and 1 EL becomes 1.5, written as 1 1/2. An
    // amount of 0 stays 0 and prints no number.
    scaleShownRecipe(db, units, view, 4, 6);
    EXPECT_TRUE(view.active);
    EXPECT_EQ(fieldText(db.currentHeader.servings), "6 Portionen");
    EXPECT_DOUBLE_EQ(db.currentRows[0].quantity, 375);
    EXPECT_DOUBLE_EQ(db.currentRows[1].quantity, 1.5);
    EXPECT_EQ(db.currentRows[2].quantity, 0);
    EXPECT_EQ(scaledViewText(db, view),
              "375 g Mehl\r\n1 1/2 EL Zucker\r\nZum Schluss\r\nSalz\r\n\r\nVerrühren.");
    EXPECT_TRUE(scaledViewStillShown(db, view));

    scaleShownRecipe(db, units, view, 4, 1);  // from the stored rows, not the shown ones
    // A quarter of 1 EL is 0.25 EL, so the row moves to the smaller unit: 0.75 Teel., at three to
    // one EL.
    EXPECT_EQ(fieldText(db.currentRows[1].unit), "Teel.");
    EXPECT_DOUBLE_EQ(db.currentRows[1].quantity, 0.75);
    EXPECT_DOUBLE_EQ(view.scaled[0].quantity, 62.5);  // exact, though 63 g are shown
    EXPECT_DOUBLE_EQ(db.currentRows[0].quantity, 63);

    unscaleShownRecipe(db, view);
    EXPECT_FALSE(view.active);
    EXPECT_EQ(fieldText(db.currentHeader.servings), "4 Portionen");
    EXPECT_DOUBLE_EQ(db.currentRows[0].quantity, 250);
    EXPECT_EQ(fieldText(db.currentRows[1].unit), "EL");
}

TEST_F(ScaledViewTest, ReadingARecipeEndsTheScaledView) {
    scaleShownRecipe(t.db, units, view, 4, 8);
    // One changed amount is enough: 250 differs from the 500 that the factor 8 / 4 had put there,
    // and the check itself then clears the active flag.
    t.db.currentRows[0].quantity = 250;  // what reading the recipe again puts there
    EXPECT_FALSE(scaledViewStillShown(t.db, view));
    EXPECT_FALSE(view.active);
}

TEST_F(ScaledViewTest, WhatIsStoredHasTheExactAmountsInTheStoredUnits) {
    Database& db = t.db;
    // The factor 3 / 4 gives 187.5 g, which must not be rounded here, and 0.75 EL, which keeps its
    // stored unit.
    scaleShownRecipe(db, units, view, 4, 3);
    putScaledRecipeToStore(db, view);
    EXPECT_FALSE(view.active);
    EXPECT_DOUBLE_EQ(db.currentRows[0].quantity, 187.5);
    EXPECT_DOUBLE_EQ(db.currentRows[0].exchangeQuantity, 187.5);
    EXPECT_DOUBLE_EQ(db.currentRows[1].quantity, 0.75);
    EXPECT_EQ(fieldText(db.currentRows[1].unit), "EL");
    EXPECT_EQ(fieldText(db.currentHeader.servings), "3 Portionen");
}

}  // namespace
}  // namespace topfland
