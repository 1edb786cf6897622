// One ingredient row as a reader test expects it.
#pragma once

namespace topfland::testing {

struct ExpectedRow {
    double quantity;
    const char* code;
    const char* unit;
    const char* text;
    const char* section = "";
};

}  // namespace topfland::testing
