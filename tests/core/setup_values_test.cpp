/*
 * Text typed by the user is turned into setting values, with unusable or excessive input mapped to
 * a value inside the limits.
 */
#include "core/settings/setup_values.h"

#include <gtest/gtest.h>

namespace topfland {
namespace {

// These limits apply to typed text only; a stored DLGSIZE of 5 or 20 is read unchanged.
TEST(SetupValues, FontSizeIsLimitedToEightToTwelve) {
    const struct {
        const char* typed;
        int stored;
    } cases[] = {{"20", 12}, {"5", 8}, {"abc", 8}, {"", 8}, {"10", 10}, {"9 pt", 9}, {"-3", 8}};
    for (const auto& c : cases)
        EXPECT_EQ(dialogFontSizeFrom(c.typed), c.stored) << c.typed;
}

TEST(SetupValues, MinimumRowsTakeTheLeadingNumber) {
    EXPECT_EQ(minRowsFrom("4"), 4);
    EXPECT_EQ(minRowsFrom("abc"), 0);
    EXPECT_EQ(minRowsFrom("99999999"), INT16_MAX);  // no wrap-around into a negative count
}

// Point and comma are both accepted, but the comma is shown, with at most three decimals. "nan"
// needs its own row because it compares false with both limits and would slip through a plain
// range check.
TEST(SetupValues, ThresholdIsLimitedToZeroToTen) {
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"15.5", "10"}, {"-1", "0"},  {"1", "1"},   {"0.75", "0,75"},   {"0,75", "0,75"},
                 {"1,5", "1,5"}, {"abc", "0"}, {"nan", "0"}, {"0.3333", "0,333"}};
    for (const auto& c : cases)
        EXPECT_EQ(formatDuplicateLimit(duplicateLimitFrom(c.typed)), c.shown) << c.typed;
}

}  // namespace
}  // namespace topfland
