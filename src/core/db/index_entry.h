// One entry of the sorted title index TOPFLAND.IDX.
#pragma once

#include <cstdint>

namespace topfland {

#pragma pack(push, 1)

struct IndexEntry {
    char titleKey[68];
    std::uint16_t cookbook;
    std::uint16_t flags;
    std::int32_t dataOffset;
};

#pragma pack(pop)

static_assert(sizeof(IndexEntry) == 76);

inline constexpr std::uint16_t marked = 0x01;
inline constexpr std::uint16_t listed = 0x02;
inline constexpr std::uint16_t hasPicture = 0x80;

inline constexpr int kEntrySize = sizeof(IndexEntry);

}  // namespace topfland
