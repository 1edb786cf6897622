// Checks of imported ingredient rows shared by the reader tests (header only: it uses
// GoogleTest, which the benchmarks and fuzz targets that share tests/support do not link).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/common/fixed_text.h"
#include "support/import_fixture.h"

namespace topfland::testing {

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
