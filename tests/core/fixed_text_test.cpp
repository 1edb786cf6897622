/*
 * Checks that text put into a fixed char array is cut to leave room for a closing NUL, that
 * reading stops at the NUL or at the array's end, and that comparing without case folds ASCII
 * letters alone.
 */
#include "core/common/fixed_text.h"
#include "core/common/letter_case.h"

#include <gtest/gtest.h>

namespace topfland {
namespace {

TEST(FixedText, CutsToTheFieldAndTerminates) {
    char field[5];
    setFieldText(field, "Apfelkuchen");
    EXPECT_EQ(fieldText(field), "Apfe");
    setFieldText(field, "Ei");
    EXPECT_EQ(fieldText(field), "Ei");
    EXPECT_EQ(field[4], 0);
}

TEST(FixedText, FieldWithoutNulStopsAtItsEnd) {
    char field[3] = {'a', 'b', 'c'};
    EXPECT_EQ(fieldText(field), "abc");
}

TEST(LetterCase, OnlyAsciiLettersFold) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"Apfel", "apfel", 0},
        {"apfel", "apfelkuchen", -1},
        {"b", "A", 1},
        {"\xC4pfel", "\xE4pfel", -1},  // Ä and ä are different bytes and stay so
    };
    for (const Case& c : cases) {
        const int result = compareNoCase(c.a, c.b);
        // Reduces the result to -1, 0 or 1, so that its size does not matter.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
    }
}

}  // namespace
}  // namespace topfland
