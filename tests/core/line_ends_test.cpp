#include "core/common/line_ends.h"

#include <gtest/gtest.h>

namespace topfland {
namespace {

TEST(LineEnds, EveryLineEndBecomesOneCrLf) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"Kochen.\r\nServieren.", "Kochen.\r\nServieren."},
        {"Kochen.\nServieren.\n", "Kochen.\r\nServieren.\r\n"},
        // A file with CR CR LF ends: each read line keeps one CR before the CR LF added.
        {"Kochen.\r\r\nServieren.\r\r\n", "Kochen.\r\nServieren.\r\n"},
        {"Kochen.\rServieren.\r", "Kochen.\r\nServieren.\r\n"},
        // Empty lines stay: two lone CRs are two line ends, LF CR LF two as well.
        {"A\r\rB", "A\r\n\r\nB"},
        {"A\n\r\nB", "A\r\n\r\nB"},
        {"\r\n\r\nA", "\r\n\r\nA"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withDisplayLineEnds(c.text), c.shown) << testing::PrintToString(c.text);
}

}  // namespace
}  // namespace topfland
