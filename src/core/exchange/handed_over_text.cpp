#include "core/exchange/handed_over_text.h"

#include <algorithm>
#include <cstring>

namespace topfland {

std::optional<std::string> handedOverText(const void* data, std::size_t size,
                                          std::uintptr_t wParam) {
    if (!data || wParam != 0 || size < kHandedOverTextOffset)
        return std::nullopt;
    const auto* bytes = static_cast<const unsigned char*>(data);
    const std::uint32_t mark =
        bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    if (mark != kHandedOverTextMark)
        return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(bytes + kHandedOverTextOffset);
    const std::size_t room = std::min(size, kHandedOverBlockLimit) - kHandedOverTextOffset;
    const auto* end = static_cast<const char*>(std::memchr(text, 0, room));
    return std::string(text, end ? static_cast<std::size_t>(end - text) : room);
}

}  // namespace topfland
