/*
 * Packs recipe text into the block one process sends another, and unpacks it again. handOverBlock
 * lays out what handedOverText and handedOverRestoresCursor read, so the offsets must change on
 * both sides together. Numbers are read byte by byte, lowest first, which needs no alignment of
 * data. repairLoneCarriageReturns works on plain text, apart from the block.
 */
#include "core/exchange/handed_over_text.h"

#include <algorithm>
#include <cstring>

namespace topfland {

std::optional<std::string> handedOverText(const void* data, std::size_t size,
                                          std::uintptr_t wParam) {
    // The size test also covers the four bytes of the mark read below. A block of exactly 24 bytes
    // passes and gives an empty text, not nullopt.
    if (!data || wParam != 0 || size < kHandedOverTextOffset)
        return std::nullopt;
    const auto* bytes = static_cast<const unsigned char*>(data);
    const std::uint32_t mark =
        bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    if (mark != kHandedOverTextMark)
        return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(bytes + kHandedOverTextOffset);
    // At most 65024 - 24 = 65000 bytes are searched and copied, so a text without a NUL ends
    // there.
    const std::size_t room = std::min(size, kHandedOverBlockLimit) - kHandedOverTextOffset;
    const auto* end = static_cast<const char*>(std::memchr(text, 0, room));
    return std::string(text, end ? static_cast<std::size_t>(end - text) : room);
}

bool handedOverRestoresCursor(const void* data, std::size_t size) {
    if (!data || size < 16)
        return false;
    const auto* flag = static_cast<const unsigned char*>(data) + 12;
    return (flag[0] | flag[1] | flag[2] | flag[3]) != 0;
}

std::vector<unsigned char> handOverBlock(std::string_view text, bool restoreCursor) {
    // The 1 is for the closing NUL, which leaves 64999 bytes of text.
    const std::size_t room = kHandedOverBlockLimit - kHandedOverTextOffset - 1;
    text = text.substr(0, std::min(text.size(), room));
    std::vector<unsigned char> block(kHandedOverTextOffset + text.size() + 1, 0);
    // 518 is 0x0206, so the bytes are 6 and 2; the vector's zero fill supplies the upper two and
    // the final NUL.
    block[0] = kHandedOverTextMark & 0xFF;
    block[1] = kHandedOverTextMark >> 8;
    block[12] = restoreCursor ? 1 : 0;
    std::memcpy(block.data() + kHandedOverTextOffset, text.data(), text.size());
    return block;
}

std::string repairLoneCarriageReturns(std::string_view text) {
    std::string repaired;
    repaired.reserve(text.size() + text.size() / 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        repaired += text[i];
        // "A\rB" becomes "A\r\nB" and a CR at the very end gets its LF, while an existing CR LF
        // stays as it is.
        if (text[i] == '\r' && i > 0 && (i + 1 == text.size() || text[i + 1] != '\n'))
            repaired += '\n';
    }
    return repaired;
}

}  // namespace topfland
