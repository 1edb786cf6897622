// Case rules of the program: only A-Z and a-z have case; umlauts are neither converted nor
// folded.
#pragma once

#include <string>
#include <string_view>

namespace topfland {

inline unsigned char toLowerAscii(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

constexpr unsigned char toUpperAscii(unsigned char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - ('a' - 'A')) : c;
}

// Byte-wise comparison after mapping A-Z to a-z; a prefix is the smaller. <0, 0 or >0.
inline int compareNoCase(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const int ca = toLowerAscii(static_cast<unsigned char>(a[i]));
        const int cb = toLowerAscii(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return ca - cb;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// A copy with A-Z turned into a-z.
inline std::string lowerCased(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(toLowerAscii(static_cast<unsigned char>(c)));
    return lower;
}

// A copy with a-z turned into A-Z.
inline std::string upperCased(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(toUpperAscii(static_cast<unsigned char>(c)));
    return upper;
}

}  // namespace topfland
