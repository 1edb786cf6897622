// Checks of imported ingredient rows shared by the reader tests (header only: it uses
// GoogleTest, which the benchmarks and fuzz targets that share tests/support do not link).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/common/fixed_text.h"
#include "support/expected_row.h"
#include "support/import_fixture.h"

namespace topfland::testing {

// The recipe last read holds ingredientCount rows, exactly these: quantity (shown and for
// the exchange alike), unit code, unit, text and section heading. where names the recipe
// in a failure.
inline void expectRows(const ImportFixture& fx, int ingredientCount,
                       const std::vector<ExpectedRow>& rows, std::string_view where) {
    ASSERT_EQ(ingredientCount, static_cast<int>(rows.size())) << where;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const IngredientLine& row = fx.row(static_cast<int>(i));
        EXPECT_DOUBLE_EQ(row.quantity, rows[i].quantity) << where << " row " << i;
        EXPECT_DOUBLE_EQ(row.exchangeQuantity, rows[i].quantity) << where << " row " << i;
        EXPECT_EQ(fieldText(row.unitCode), rows[i].code) << where << " row " << i;
        EXPECT_EQ(fieldText(row.unit), rows[i].unit) << where << " row " << i;
        EXPECT_EQ(fieldText(row.text), rows[i].text) << where << " row " << i;
        EXPECT_EQ(fieldText(row.section), rows[i].section) << where << " row " << i;
    }
}

// The recipe with this title holds exactly these rows.
inline void expectRows(ImportFixture& fx, const char* title, const std::vector<ExpectedRow>& rows) {
    const RecipeHeader header = fx.readTitle(title);
    ASSERT_EQ(fieldText(header.title), title);
    expectRows(fx, header.ingredientCount, rows, title);
}

// The recipe with this title holds exactly one row, with these values.
inline void expectOnlyRow(ImportFixture& fx, const std::string& title, double quantity,
                          std::string_view code, std::string_view unit, std::string_view text,
                          std::string_view source) {
    const RecipeHeader header = fx.readTitle(title.c_str());
    ASSERT_EQ(+header.ingredientCount, 1) << source;
    EXPECT_DOUBLE_EQ(fx.row(0).quantity, quantity) << source;
    EXPECT_EQ(fieldText(fx.row(0).unitCode), code) << source;
    EXPECT_EQ(fieldText(fx.row(0).unit), unit) << source;
    EXPECT_EQ(fieldText(fx.row(0).text), text) << source;
}

}  // namespace topfland::testing
