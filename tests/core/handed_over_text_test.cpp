/*
 * Checks both ends of handing a text over in a block of bytes: handOverBlock builds it,
 * handedOverText and handedOverRestoresCursor read it back. Blocks made by hand cover what the
 * reader must refuse or cut. The last test repairs line ends in a plain string.
 */
#include "core/exchange/handed_over_text.h"

#include <gtest/gtest.h>

#include <string>

namespace topfland {
namespace {

// Writes the mark into the first four bytes, lowest byte first (518 becomes 06 02 00 00), and
// leaves the rest up to the text offset zero.
std::string block(std::uint32_t mark, const std::string& text) {
    std::string bytes(kHandedOverTextOffset, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>(mark >> (8 * i));
    return bytes + text;
}

TEST(HandedOverText, OnlyBlocksMarked518WithWParamZeroAreTaken) {
    // The explicit length, 12 characters, a NUL and 4 more, keeps "Rest" in the block, which shows
    // that reading stops at the NUL.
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
    // The limit counts the whole block, so the bytes before the text come off it.
    EXPECT_EQ(text->size(), kHandedOverBlockLimit - kHandedOverTextOffset);
}

TEST(HandedOverText, ABlockTheSenderBuildsIsReadBackWithItsFlag) {
    for (const bool restore : {false, true}) {
        const auto built = handOverBlock("Titel: Suppe", restore);
        // 12 characters and the closing NUL.
        EXPECT_EQ(built.size(), kHandedOverTextOffset + 13);
        const auto text = handedOverText(built.data(), built.size(), 0);
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, "Titel: Suppe");
        EXPECT_EQ(handedOverRestoresCursor(built.data(), built.size()), restore);
    }
    // A text too long for one block is cut, and the block still ends in its NUL.
    const auto cut = handOverBlock(std::string(70000, 'x'), false);
    EXPECT_EQ(cut.size(), kHandedOverBlockLimit);
    EXPECT_EQ(cut.back(), 0);
    EXPECT_FALSE(handedOverRestoresCursor(cut.data(), 12));
}

TEST(HandedOverText, LoneCarriageReturnsGetALineFeed) {
    const std::pair<std::string, std::string> cases[] = {
        {"eins\rzwei\r", "eins\r\nzwei\r\n"},
        {"eins\r\nzwei", "eins\r\nzwei"},
        {"\reins", "\reins"},  // a CR at the very start gets none
        {"a\r\rb", "a\r\n\r\nb"},
        {"", ""},
    };
    for (const auto& [text, repaired] : cases)
        EXPECT_EQ(repairLoneCarriageReturns(text), repaired);
}

}  // namespace
}  // namespace topfland
