/*
 * Finds and replaces the 16-bit font point size in the bytes of a Win32 dialog template. The size
 * has no fixed place, because the menu, window class and caption before it vary in length, so
 * findFontSizeOffset picks the header form and then steps over the three fields with
 * TemplateReader. Its reads are bounds-checked and yield nothing past the end, so
 * applyDialogFontSize refuses a truncated template and leaves its bytes unchanged.
 */
#include "core/ui/dialog_template.h"

#include <cstdint>

namespace topfland {
namespace {

constexpr std::uint32_t kSetFont = 0x40;  // DS_SETFONT: a font follows the caption
constexpr std::size_t kClassicHeaderSize = 18;
constexpr std::size_t kExtendedHeaderSize = 26;
constexpr std::size_t kExtendedStyleOffset = 12;

class TemplateReader {
  public:
    TemplateReader(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}

    std::optional<std::uint16_t> word(std::size_t at) const {
        if (at + 2 > size_)
            return std::nullopt;
        return static_cast<std::uint16_t>(data_[at] | data_[at + 1] << 8);
    }
    std::optional<std::uint32_t> dword(std::size_t at) const {
        const auto low = word(at);
        const auto high = word(at + 2);
        if (!low || !high)
            return std::nullopt;
        return static_cast<std::uint32_t>(*low | static_cast<std::uint32_t>(*high) << 16);
    }
    // Skips a field that is empty (0), an ordinal (FFFF and a number) or a UTF-16 text.
    std::optional<std::size_t> skipNameOrOrdinal(std::size_t at) const {
        const auto first = word(at);
        if (!first)
            return std::nullopt;
        if (*first == 0)
            return at + 2;
        // The returned offset may lie past the end; the next word() call checks it.
        if (*first == 0xFFFF)
            return at + 4;
        // The terminating zero is skipped too: "AB" at offset 18 has its zero at 22, so 24 is
        // returned.
        for (std::size_t p = at;; p += 2) {
            const auto c = word(p);
            if (!c)
                return std::nullopt;
            if (*c == 0)
                return p + 2;
        }
    }

  private:
    const unsigned char* data_;
    std::size_t size_;
};

}  // namespace

std::optional<std::size_t> findFontSizeOffset(const unsigned char* data, std::size_t size) {
    const TemplateReader reader(data, size);
    // The extended form opens with version 1 and the signature FFFF, where a classic template
    // already holds its style.
    const bool extended = reader.word(0) == 1 && reader.word(2) == 0xFFFF;
    const auto style = reader.dword(extended ? kExtendedStyleOffset : 0);
    if (!style || !(*style & kSetFont))
        return std::nullopt;
    std::optional<std::size_t> at = extended ? kExtendedHeaderSize : kClassicHeaderSize;
    at = reader.skipNameOrOrdinal(*at);  // menu
    if (at)
        at = reader.skipNameOrOrdinal(*at);  // window class
    if (at)
        at = reader.skipNameOrOrdinal(*at);  // caption
    // applyDialogFontSize indexes both bytes of the size unchecked, so they must be known to lie
    // inside the buffer here.
    if (!at || !reader.word(*at))
        return std::nullopt;
    return at;
}

bool applyDialogFontSize(unsigned char* data, std::size_t size, int designedSize, int fontSize) {
    const auto at = findFontSizeOffset(data, size);
    if (!at)
        return false;
    if ((data[*at] | data[*at + 1] << 8) != designedSize)
        return false;
    data[*at] = static_cast<unsigned char>(fontSize & 0xFF);
    data[*at + 1] = static_cast<unsigned char>((fontSize >> 8) & 0xFF);
    return true;
}

}  // namespace topfland
