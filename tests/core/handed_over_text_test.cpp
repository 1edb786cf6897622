#include "core/exchange/handed_over_text.h"

#include <gtest/gtest.h>

#include <string>

namespace topfland {
namespace {

std::string block(std::uint32_t mark, const std::string& text) {
    std::string bytes(kHandedOverTextOffset, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>(mark >> (8 * i));
    return bytes + text;
}

TEST(HandedOverText, OnlyBlocksMarked518WithWParamZeroAreTaken) {
    const std::string ours = block(518, std::string("Titel: Suppe\0Rest", 17));
    const auto text = handedOverText(ours.data(), ours.size(), 0);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "Titel: Suppe");

    const std::string other = block(517, "Titel");
    EXPECT_FALSE(handedOverText(other.data(), other.size(), 0));
    EXPECT_FALSE(handedOverText(ours.data(), ours.size(), 1));
    EXPECT_FALSE(handedOverText(ours.data(), 10, 0));  // too short to hold the text
    EXPECT_FALSE(handedOverText(nullptr, 0, 0));
}

TEST(HandedOverText, TakesNoMoreThanTheLimitAndNeedsNoTerminator) {
    const std::string big = block(518, std::string(70000, 'x'));
    const auto text = handedOverText(big.data(), big.size(), 0);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), kHandedOverBlockLimit - kHandedOverTextOffset);
}

}  // namespace
}  // namespace topfland
