#include "core/picture/inverse_dct.h"

#include <cstring>

namespace topfland {
namespace {

// The arithmetic is 32-bit with wrap-around: valid coefficients never come near its limits,
// and damaged ones must not make it undefined. Shifts are arithmetic on the signed value.
using Word = std::uint32_t;

// cos(pi/4), cos(pi/8) and sin(pi/8) scaled by 2^16.
constexpr Word kC4 = 46341;
constexpr Word kC2 = 60547;
constexpr Word kS2 = 25080;
// cos(pi/16), sin(pi/16), cos(3pi/16) and sin(3pi/16) scaled by 2^14.
constexpr Word kC1 = 16069;
constexpr Word kS1 = 3196;
constexpr Word kC3 = 13623;
constexpr Word kS3 = 9102;

inline Word shiftRight(Word value, int bits) {
    return static_cast<Word>(static_cast<std::int32_t>(value) >> bits);
}

inline std::int16_t result(Word value) {
    return static_cast<std::int16_t>(static_cast<std::int32_t>(value) >> 17);
}

inline Word widen(std::int16_t value) {
    return static_cast<Word>(std::int32_t{value});
}

// One pass over eight values step apart, from x into y (which may be x).
inline void transformPass(const std::int16_t* x, std::int16_t* y, int step) {
    const Word x0 = widen(x[0]), x1 = widen(x[step]), x2 = widen(x[2 * step]);
    const Word x3 = widen(x[3 * step]), x4 = widen(x[4 * step]), x5 = widen(x[5 * step]);
    const Word x6 = widen(x[6 * step]), x7 = widen(x[7 * step]);

    const Word a = (x0 + x4) * kC4;
    const Word b = (x0 - x4) * kC4;
    const Word h = x2 * kC2 + x6 * kS2;
    const Word g = x2 * kS2 - x6 * kC2;
    const Word e0 = a + h, e3 = a - h, e1 = b + g, e2 = b - g;

    const Word p1 = 4 * x1;
    const Word p7 = 4 * x7;
    const Word s = shiftRight((x3 + x5) * kC4 + 8192, 14);
    const Word d = shiftRight((x3 - x5) * kC4 + 8192, 14);
    const Word o0 = (p1 + s) * kC1 + (d + p7) * kS1;
    const Word o3 = (p1 + s) * kS1 - (d + p7) * kC1;
    const Word o1 = (p1 - s) * kC3 - (p7 - d) * kS3;
    const Word o2 = (p7 - d) * kC3 + (p1 - s) * kS3;

    constexpr Word kHalf = 65536;
    y[0] = result(e0 + o0 + kHalf);
    y[7 * step] = result(e0 - o0 + kHalf);
    y[step] = result(e1 + o1 + kHalf);
    y[6 * step] = result(e1 - o1 + kHalf);
    y[2 * step] = result(e2 + o2 + kHalf);
    y[5 * step] = result(e2 - o2 + kHalf);
    y[3 * step] = result(e3 + o3 + kHalf);
    y[4 * step] = result(e3 - o3 + kHalf);
}

// A pass on a lone first value gives that value times cos(pi/4), rounded, everywhere.
inline std::int16_t passOfDcOnly(std::int16_t dc) {
    return result(widen(dc) * kC4 + 65536);
}

inline std::uint8_t levelShiftAndLimit(int value) {
    value += 128;
    return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

}  // namespace

void inverseDct(std::int16_t coefficients[64], std::uint8_t samples[64]) {
    static constexpr std::int16_t kZeroAc[7] = {};
    for (int row = 0; row < 8; ++row) {
        std::int16_t* values = coefficients + 8 * row;
        // Most rows of a photo hold nothing or only their first value; both give a flat row
        // (zeros stay zeros).
        if (std::memcmp(values + 1, kZeroAc, sizeof kZeroAc) == 0) {
            const std::int16_t flat = passOfDcOnly(values[0]);
            for (int i = 0; i < 8; ++i)
                values[i] = flat;
        } else {
            transformPass(values, values, 1);
        }
    }
    std::int16_t spatial[64];
    for (int column = 0; column < 8; ++column)
        transformPass(coefficients + column, spatial + column, 8);
    for (int i = 0; i < 64; ++i)
        samples[i] = levelShiftAndLimit(spatial[i]);
}

void inverseDctOfDcOnly(std::int16_t dc, std::uint8_t samples[64]) {
    std::memset(samples, levelShiftAndLimit(passOfDcOnly(passOfDcOnly(dc))), 64);
}

}  // namespace topfland
