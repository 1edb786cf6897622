// An ingredient row built from its shown values, for tests that fill recipes by hand.
#pragma once

#include "core/common/fixed_text.h"
#include "core/db/recipe_record.h"

namespace topfland::testing {

inline IngredientLine row(double quantity, const char* unit, const char* text,
                          const char* section = "") {
    IngredientLine line{};
    line.quantity = line.exchangeQuantity = quantity;
    setFieldText(line.unit, unit);
    setFieldText(line.text, text);
    setFieldText(line.section, section);
    return line;
}

}  // namespace topfland::testing
