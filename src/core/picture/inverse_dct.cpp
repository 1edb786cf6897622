#include "core/picture/inverse_dct.h"

#include <cstring>

#if TOPFLAND_PICTURE_SSE2
#include <emmintrin.h>
#endif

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

// One pass over eight values step apart, from x into y (which may be x). With Upper, the
// last four inputs are known to be zero and are left out: adding zero changes nothing.
template <bool Upper = false>
inline void transformPass(const std::int16_t* x, std::int16_t* y, int step) {
    const Word x0 = widen(x[0]), x1 = widen(x[step]), x2 = widen(x[2 * step]);
    const Word x3 = widen(x[3 * step]);
    const Word x4 = Upper ? 0 : widen(x[4 * step]), x5 = Upper ? 0 : widen(x[5 * step]);
    const Word x6 = Upper ? 0 : widen(x[6 * step]), x7 = Upper ? 0 : widen(x[7 * step]);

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

#if TOPFLAND_PICTURE_SSE2
// The same transform eight lanes at a time with SSE2, giving the same integers: every step
// is the scalar arithmetic modulo 2^32. Constants of 2^15 and above do not fit the 16-bit
// multiply-add, so x * k is taken as (x << 16) - x * (65536 - k) where needed.
namespace sse2 {

// Eight values as two halves of four 32-bit lanes.
struct Wide {
    __m128i lo, hi;
};

inline Wide operator+(Wide a, Wide b) {
    return {_mm_add_epi32(a.lo, b.lo), _mm_add_epi32(a.hi, b.hi)};
}
inline Wide operator-(Wide a, Wide b) {
    return {_mm_sub_epi32(a.lo, b.lo), _mm_sub_epi32(a.hi, b.hi)};
}
inline Wide plus(Wide a, int value) {
    const __m128i v = _mm_set1_epi32(value);
    return {_mm_add_epi32(a.lo, v), _mm_add_epi32(a.hi, v)};
}
template <int Bits>
inline Wide shiftRight(Wide a) {
    return {_mm_srai_epi32(a.lo, Bits), _mm_srai_epi32(a.hi, Bits)};
}

// x << 16 of 16-bit values, as 32-bit values.
inline Wide shifted16(__m128i x) {
    const __m128i zero = _mm_setzero_si128();
    return {_mm_unpacklo_epi16(zero, x), _mm_unpackhi_epi16(zero, x)};
}

// x * ka + y * kb of 16-bit values and constants.
inline Wide multiplyAdd(__m128i x, __m128i y, short ka, short kb) {
    const __m128i k = _mm_set_epi16(kb, ka, kb, ka, kb, ka, kb, ka);
    return {_mm_madd_epi16(_mm_unpacklo_epi16(x, y), k),
            _mm_madd_epi16(_mm_unpackhi_epi16(x, y), k)};
}

// v * k modulo 2^32 for 32-bit v and k below 2^16: the low half of v times k, plus the
// high half times k shifted up.
inline __m128i times(__m128i v, __m128i k) {
    const __m128i low = _mm_mullo_epi16(v, k);
    const __m128i carry = _mm_mulhi_epu16(v, k);
    return _mm_add_epi32(low, _mm_slli_epi32(carry, 16));
}
inline Wide times(Wide v, short k) {
    const __m128i factor = _mm_set1_epi16(k);
    return {times(v.lo, factor), times(v.hi, factor)};
}

// The 16-bit results of a pass: the shifted values fit 16 bits, so packing keeps them.
inline __m128i result(Wide a) {
    return _mm_packs_epi32(_mm_srai_epi32(a.lo, 17), _mm_srai_epi32(a.hi, 17));
}

// 65536 - k for the constants of 2^15 and above, as the multiply-add takes them.
constexpr short kC4Rest = -static_cast<short>(65536 - 46341);
constexpr short kC2Rest = -static_cast<short>(65536 - 60547);

// One pass over eight sets of inputs at once, lane by lane.
// Inlined, so that the eight rows stay in registers instead of going through memory.
[[gnu::always_inline]] inline void pass(__m128i x[8]) {
    const Wide x0 = shifted16(x[0]), x4 = shifted16(x[4]);
    const Wide a = x0 + x4 + multiplyAdd(x[0], x[4], kC4Rest, kC4Rest);
    const Wide b = x0 - x4 + multiplyAdd(x[0], x[4], kC4Rest, -kC4Rest);
    const Wide h = shifted16(x[2]) + multiplyAdd(x[2], x[6], kC2Rest, 25080);
    const Wide g = multiplyAdd(x[2], x[6], 25080, -kC2Rest) - shifted16(x[6]);
    const Wide e0 = a + h, e3 = a - h, e1 = b + g, e2 = b - g;

    const Wide p1 = shiftRight<14>(shifted16(x[1]));  // 4 * x1
    const Wide p7 = shiftRight<14>(shifted16(x[7]));
    const Wide x3 = shifted16(x[3]), x5 = shifted16(x[5]);
    const Wide s = shiftRight<14>(plus(x3 + x5 + multiplyAdd(x[3], x[5], kC4Rest, kC4Rest), 8192));
    const Wide d = shiftRight<14>(plus(x3 - x5 + multiplyAdd(x[3], x[5], kC4Rest, -kC4Rest), 8192));
    const Wide sum = p1 + s, difference = p1 - s, dp = d + p7, pd = p7 - d;
    const Wide o0 = times(sum, 16069) + times(dp, 3196);
    const Wide o3 = times(sum, 3196) - times(dp, 16069);
    const Wide o1 = times(difference, 13623) - times(pd, 9102);
    const Wide o2 = times(pd, 13623) + times(difference, 9102);

    x[0] = result(plus(e0 + o0, 65536));
    x[7] = result(plus(e0 - o0, 65536));
    x[1] = result(plus(e1 + o1, 65536));
    x[6] = result(plus(e1 - o1, 65536));
    x[2] = result(plus(e2 + o2, 65536));
    x[5] = result(plus(e2 - o2, 65536));
    x[3] = result(plus(e3 + o3, 65536));
    x[4] = result(plus(e3 - o3, 65536));
}

[[gnu::always_inline]] inline void transpose(__m128i x[8]) {
    const __m128i a0 = _mm_unpacklo_epi16(x[0], x[1]), a1 = _mm_unpackhi_epi16(x[0], x[1]);
    const __m128i a2 = _mm_unpacklo_epi16(x[2], x[3]), a3 = _mm_unpackhi_epi16(x[2], x[3]);
    const __m128i a4 = _mm_unpacklo_epi16(x[4], x[5]), a5 = _mm_unpackhi_epi16(x[4], x[5]);
    const __m128i a6 = _mm_unpacklo_epi16(x[6], x[7]), a7 = _mm_unpackhi_epi16(x[6], x[7]);
    const __m128i b0 = _mm_unpacklo_epi32(a0, a2), b1 = _mm_unpackhi_epi32(a0, a2);
    const __m128i b2 = _mm_unpacklo_epi32(a1, a3), b3 = _mm_unpackhi_epi32(a1, a3);
    const __m128i b4 = _mm_unpacklo_epi32(a4, a6), b5 = _mm_unpackhi_epi32(a4, a6);
    const __m128i b6 = _mm_unpacklo_epi32(a5, a7), b7 = _mm_unpackhi_epi32(a5, a7);
    x[0] = _mm_unpacklo_epi64(b0, b4);
    x[1] = _mm_unpackhi_epi64(b0, b4);
    x[2] = _mm_unpacklo_epi64(b1, b5);
    x[3] = _mm_unpackhi_epi64(b1, b5);
    x[4] = _mm_unpacklo_epi64(b2, b6);
    x[5] = _mm_unpackhi_epi64(b2, b6);
    x[6] = _mm_unpacklo_epi64(b3, b7);
    x[7] = _mm_unpackhi_epi64(b3, b7);
}

// Rows, then columns, then + 128 limited to 0 to 255 (the saturating add keeps what the
// wider scalar sum would give).
void inverseDct(const std::int16_t coefficients[64], std::uint8_t* out, std::size_t stride) {
    __m128i x[8];
    for (int i = 0; i < 8; ++i)
        x[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(coefficients + 8 * i));
    transpose(x);
    pass(x);  // lane i holds row i
    transpose(x);
    pass(x);  // lane j holds column j
    const __m128i offset = _mm_set1_epi16(128);
    for (int i = 0; i < 8; i += 2, out += 2 * stride) {
        const __m128i bytes =
            _mm_packus_epi16(_mm_adds_epi16(x[i], offset), _mm_adds_epi16(x[i + 1], offset));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), bytes);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + stride), _mm_srli_si128(bytes, 8));
    }
}

}  // namespace sse2
#endif

}  // namespace

void inverseDct(std::int16_t coefficients[64], std::uint8_t* out, std::size_t stride, unsigned rows,
                PictureCode code) {
    static constexpr std::int16_t kZeroAc[7] = {};
    if ((rows & 0xFEu) == 0) {
        // Only the first row: it gives a flat row when it holds only its first value, and
        // every column of the result is flat.
        if (std::memcmp(coefficients + 1, kZeroAc, sizeof kZeroAc) == 0) {
            std::memset(out, levelShiftAndLimit(passOfDcOnly(passOfDcOnly(coefficients[0]))), 8);
        } else {
            transformPass(coefficients, coefficients, 1);
            for (int column = 0; column < 8; ++column)
                out[column] = levelShiftAndLimit(passOfDcOnly(coefficients[column]));
        }
        for (int i = 1; i < 8; ++i)
            std::memcpy(out + i * stride, out, 8);
        return;
    }
#if TOPFLAND_PICTURE_SSE2
    if (code == PictureCode::sse2) {
        sse2::inverseDct(coefficients, out, stride);
        return;
    }
#else
    (void)code;
#endif
    for (int row = 0; row < 8; ++row) {
        // A row of zeros gives zeros.
        if ((rows & (1u << row)) == 0)
            continue;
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
    if ((rows & 0xF0u) == 0) {
        for (int column = 0; column < 8; ++column)
            transformPass<true>(coefficients + column, spatial + column, 8);
    } else {
        for (int column = 0; column < 8; ++column)
            transformPass(coefficients + column, spatial + column, 8);
    }
    for (int i = 0; i < 8; ++i, out += stride) {
        for (int j = 0; j < 8; ++j)
            out[j] = levelShiftAndLimit(spatial[8 * i + j]);
    }
}

void inverseDct(std::int16_t coefficients[64], std::uint8_t samples[64], PictureCode code) {
    inverseDct(coefficients, samples, 8, 0xFFu, code);
}

void inverseDctOfDcOnly(std::int16_t dc, std::uint8_t* out, std::size_t stride) {
    const std::uint8_t value = levelShiftAndLimit(passOfDcOnly(passOfDcOnly(dc)));
    for (int i = 0; i < 8; ++i)
        std::memset(out + i * stride, value, 8);
}

void inverseDctOfDcOnly(std::int16_t dc, std::uint8_t samples[64]) {
    inverseDctOfDcOnly(dc, samples, 8);
}

}  // namespace topfland
