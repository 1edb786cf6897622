// Where the coefficients of a block's zigzag order lie in its natural (row-major) order.
#pragma once

#include <cstdint>

namespace topfland {

// Natural (row-major) position of the coefficient at each zigzag position.
inline constexpr int kNaturalOrder[64] = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// The row of the block that each zigzag position lies in, as a bit.
inline constexpr std::uint8_t kRowBit[64] = {
    1,  1,  2,  4,  2,   1,   1,  2,  4,  8, 16, 8,  4,  2,   1,   1,  2,  4,  8,   16, 32, 64,
    32, 16, 8,  4,  2,   1,   1,  2,  4,  8, 16, 32, 64, 128, 128, 64, 32, 16, 8,   4,  2,  4,
    8,  16, 32, 64, 128, 128, 64, 32, 16, 8, 16, 32, 64, 128, 128, 64, 32, 64, 128, 128};

}  // namespace topfland
