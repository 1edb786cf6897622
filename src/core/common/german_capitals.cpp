/*
 * Maps Windows-1252 text to capitals byte by byte through fixed code distances; only a doubled ß
 * makes the result longer than the text.
 */
#include "core/common/german_capitals.h"

namespace topfland {
namespace {

constexpr unsigned char kSharpS = 0xDF;

unsigned char capitalOf(unsigned char c) {
    // Here a capital lies 0x20 below its small letter: ä 0xE4 becomes Ä 0xC4. 0xF7 is the division
    // sign, not a letter.
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return static_cast<unsigned char>(c - 0x20);
    switch (c) {
        case 0x9A:  // š
        case 0x9C:  // œ
        case 0x9E:  // ž
            return static_cast<unsigned char>(c - 0x10);
        case 0xFF:  // ÿ
            return 0x9F;
        default:
            return c;
    }
}

}  // namespace

std::string germanCapitals(std::string_view text, SharpS sharpS) {
    std::string capitals;
    capitals.reserve(text.size());
    for (const char c : text) {
        const auto letter = static_cast<unsigned char>(c);
        if (letter == kSharpS && sharpS == SharpS::doubled)
            capitals += "SS";
        else
            capitals += static_cast<char>(capitalOf(letter));
    }
    return capitals;
}

}  // namespace topfland
