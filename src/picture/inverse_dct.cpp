#include "picture/inverse_dct.h"

#include <cstring>

namespace topfland {
namespace {

// cos(pi/4), cos(pi/8) and sin(pi/8) scaled by 2^16.
constexpr std::int64_t kC4 = 46341;
constexpr std::int64_t kC2 = 60547;
constexpr std::int64_t kS2 = 25080;
// cos(pi/16), sin(pi/16), cos(3pi/16) and sin(3pi/16) scaled by 2^14.
constexpr std::int64_t kC1 = 16069;
constexpr std::int64_t kS1 = 3196;
constexpr std::int64_t kC3 = 13623;
constexpr std::int64_t kS3 = 9102;

// One pass over eight values step apart. The products of valid coefficients fit in 32 bits;
// 64 bits keep damaged ones from overflowing.
inline void transformPass(std::int16_t* x, int step) {
    const std::int64_t x0 = x[0], x1 = x[step], x2 = x[2 * step], x3 = x[3 * step];
    const std::int64_t x4 = x[4 * step], x5 = x[5 * step], x6 = x[6 * step], x7 = x[7 * step];

    const std::int64_t a = (x0 + x4) * kC4;
    const std::int64_t b = (x0 - x4) * kC4;
    const std::int64_t h = x2 * kC2 + x6 * kS2;
    const std::int64_t g = x2 * kS2 - x6 * kC2;
    const std::int64_t e0 = a + h, e3 = a - h, e1 = b + g, e2 = b - g;

    const std::int64_t p1 = 4 * x1;
    const std::int64_t p7 = 4 * x7;
    const std::int64_t s = ((x3 + x5) * kC4 + 8192) >> 14;
    const std::int64_t d = ((x3 - x5) * kC4 + 8192) >> 14;
    const std::int64_t o0 = (p1 + s) * kC1 + (d + p7) * kS1;
    const std::int64_t o3 = (p1 + s) * kS1 - (d + p7) * kC1;
    const std::int64_t o1 = (p1 - s) * kC3 - (p7 - d) * kS3;
    const std::int64_t o2 = (p7 - d) * kC3 + (p1 - s) * kS3;

    constexpr std::int64_t kHalf = 65536;
    x[0] = static_cast<std::int16_t>((e0 + o0 + kHalf) >> 17);
    x[7 * step] = static_cast<std::int16_t>((e0 - o0 + kHalf) >> 17);
    x[step] = static_cast<std::int16_t>((e1 + o1 + kHalf) >> 17);
    x[6 * step] = static_cast<std::int16_t>((e1 - o1 + kHalf) >> 17);
    x[2 * step] = static_cast<std::int16_t>((e2 + o2 + kHalf) >> 17);
    x[5 * step] = static_cast<std::int16_t>((e2 - o2 + kHalf) >> 17);
    x[3 * step] = static_cast<std::int16_t>((e3 + o3 + kHalf) >> 17);
    x[4 * step] = static_cast<std::int16_t>((e3 - o3 + kHalf) >> 17);
}

inline std::uint8_t levelShiftAndLimit(int value) {
    value += 128;
    return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

// A pass on a lone first value gives that value times cos(pi/4), rounded, everywhere.
inline std::int16_t passOfDcOnly(std::int16_t dc) {
    return static_cast<std::int16_t>((dc * kC4 + 65536) >> 17);
}

}  // namespace

void inverseDct(std::int16_t coefficients[64], std::uint8_t samples[64]) {
    static constexpr std::int16_t kZeroRow[8] = {};
    for (int row = 0; row < 8; ++row) {
        // A row of zeros stays zeros; most rows of a photo are.
        std::int16_t* values = coefficients + 8 * row;
        if (std::memcmp(values, kZeroRow, sizeof kZeroRow) != 0)
            transformPass(values, 1);
    }
    for (int column = 0; column < 8; ++column)
        transformPass(coefficients + column, 8);
    for (int i = 0; i < 64; ++i)
        samples[i] = levelShiftAndLimit(coefficients[i]);
}

void inverseDctOfDcOnly(std::int16_t dc, std::uint8_t samples[64]) {
    std::memset(samples, levelShiftAndLimit(passOfDcOnly(passOfDcOnly(dc))), 64);
}

}  // namespace topfland
