/*
 * Converts text between Windows-1252 and UTF-8 a character at a time. The way out is handed to
 * windowsToUtf8; the way in decodes each UTF-8 sequence to its code point and maps that to one
 * byte, directly or through the table for 0x80 to 0x9F.
 */
#include "cli/console_text.h"

#include <cstdint>

#include "core/exchange/code_page.h"

namespace topfland::cli {
namespace {

// The characters 0x80 to 0x9F of Windows-1252; the rest of the upper half matches Latin-1.
constexpr std::uint16_t kHighControls[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

char toWindows1252(std::uint32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == code)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

}  // namespace

std::string toConsole(std::string_view windows1252) {
    return windowsToUtf8(windows1252);
}

// The lead byte gives the length of the sequence, and a continuation byte without a lead becomes
// "?".
std::string fromConsole(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80    ? 1
                           : lead >= 0xF0 ? 4
                           : lead >= 0xE0 ? 3
                           : lead >= 0xC0 ? 2
                                          : 1;
        // Leaves the lead byte's payload bits: for "ä" (C3 A4) the mask is 0x1F, giving 3, and the
        // next byte makes it 0xE4.
        std::uint32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < utf8.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        out += length == 1 && lead >= 0x80 ? '?' : toWindows1252(code);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

}  // namespace topfland::cli
