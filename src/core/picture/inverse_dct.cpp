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
// is the scalar arithmetic modulo 2^32, taken four 32-bit lanes at a time. Constants of 2^15
// and above do not fit the 16-bit multiply-add, so x * k is taken as
// (x << 16) - x * (65536 - k) where needed.
namespace sse2 {

inline __m128i add(__m128i a, __m128i b) {
    return _mm_add_epi32(a, b);
}
inline __m128i add(__m128i a, __m128i b, __m128i c) {
    return _mm_add_epi32(_mm_add_epi32(a, b), c);
}
inline __m128i sub(__m128i a, __m128i b) {
    return _mm_sub_epi32(a, b);
}

// The pair of 16-bit constants a multiply-add takes for each 32-bit lane.
inline __m128i pair(short ka, short kb) {
    return _mm_set_epi16(kb, ka, kb, ka, kb, ka, kb, ka);
}

// v * k modulo 2^32 for 32-bit v and k below 2^15: the low half of v times k, plus the
// high half times k shifted up.
inline __m128i times(__m128i v, short k) {
    const __m128i factor = _mm_set1_epi16(k);
    const __m128i low = _mm_mullo_epi16(v, factor);
    const __m128i carry = _mm_mulhi_epu16(v, factor);
    return add(low, _mm_slli_epi32(carry, 16));
}

// True when every lane of a and b lies within 16 bits.
inline bool fit16Bits(__m128i a, __m128i b) {
    const __m128i offset = _mm_set1_epi32(32768);
    const __m128i above =
        _mm_or_si128(_mm_srli_epi32(add(a, offset), 16), _mm_srli_epi32(add(b, offset), 16));
    return _mm_movemask_epi8(_mm_cmpeq_epi32(above, _mm_setzero_si128())) == 0xFFFF;
}

// 65536 - k for the constants of 2^15 and above, as the multiply-add takes them.
constexpr short kC4Rest = -static_cast<short>(65536 - 46341);
constexpr short kC2Rest = -static_cast<short>(65536 - 60547);
constexpr short kS2Short = 25080;
constexpr short kC1Short = 16069;
constexpr short kS1Short = 3196;
constexpr short kC3Short = 13623;
constexpr short kS3Short = 9102;

// One pass over four of the eight lanes of x (High: lanes 4 to 7) into 32-bit results. With
// UpperZero, inputs 4 to 7 are known to be zero and left out. The rounding half of the
// results is added once into a and b, which every result holds once.
template <bool High, bool UpperZero>
[[gnu::always_inline]] inline void halfPass(const __m128i x[8], __m128i y[8]) {
    // Lane i of x and of y side by side as 16-bit halves of 32-bit lanes; (zero, x) is
    // x << 16.
    const auto lanes = [](__m128i a, __m128i b) {
        return High ? _mm_unpackhi_epi16(a, b) : _mm_unpacklo_epi16(a, b);
    };
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi32(65536);
    const __m128i x4 = UpperZero ? zero : x[4], x5 = UpperZero ? zero : x[5];
    const __m128i x6 = UpperZero ? zero : x[6], x7 = UpperZero ? zero : x[7];

    const __m128i x04 = lanes(x[0], x4), x26 = lanes(x[2], x6);
    const __m128i x0s = lanes(zero, x[0]), x4s = lanes(zero, x4);
    const __m128i a = add(add(x0s, x4s), _mm_madd_epi16(x04, pair(kC4Rest, kC4Rest)), half);
    const __m128i b =
        UpperZero ? a : add(sub(x0s, x4s), _mm_madd_epi16(x04, pair(kC4Rest, -kC4Rest)), half);
    const __m128i h = add(lanes(zero, x[2]), _mm_madd_epi16(x26, pair(kC2Rest, kS2Short)));
    const __m128i g = sub(_mm_madd_epi16(x26, pair(kS2Short, -kC2Rest)), lanes(zero, x6));
    const __m128i e0 = add(a, h), e3 = sub(a, h), e1 = add(b, g), e2 = sub(b, g);

    const __m128i round = _mm_set1_epi32(8192);
    const __m128i x35 = lanes(x[3], x5);
    const __m128i x3s = lanes(zero, x[3]), x5s = lanes(zero, x5);
    const __m128i s =
        _mm_srai_epi32(add(add(x3s, x5s), _mm_madd_epi16(x35, pair(kC4Rest, kC4Rest)), round), 14);
    const __m128i d =
        UpperZero
            ? s
            : _mm_srai_epi32(
                  add(sub(x3s, x5s), _mm_madd_epi16(x35, pair(kC4Rest, -kC4Rest)), round), 14);
    __m128i o0, o1, o2, o3;
    if (fit16Bits(s, d)) {
        // The usual case: (4 x1 + s) k1 + (d + 4 x7) k2 is 4 (x1 k1 + x7 k2) + s k1 + d k2,
        // two multiply-adds of 16-bit pairs.
        const __m128i x17 = lanes(x[1], x7);
        const __m128i sd =
            _mm_or_si128(_mm_and_si128(s, _mm_set1_epi32(0xFFFF)), _mm_slli_epi32(d, 16));
        const auto term = [&](short k1, short k7, short ks, short kd) {
            return add(_mm_slli_epi32(_mm_madd_epi16(x17, pair(k1, k7)), 2),
                       _mm_madd_epi16(sd, pair(ks, kd)));
        };
        o0 = term(kC1Short, kS1Short, kC1Short, kS1Short);
        o3 = term(kS1Short, -kC1Short, kS1Short, -kC1Short);
        o1 = term(kC3Short, -kS3Short, -kC3Short, kS3Short);
        o2 = term(kS3Short, kC3Short, -kS3Short, -kC3Short);
    } else {
        const __m128i p1 = _mm_srai_epi32(lanes(zero, x[1]), 14);  // 4 * x1
        const __m128i p7 = _mm_srai_epi32(lanes(zero, x7), 14);
        const __m128i sum = add(p1, s), difference = sub(p1, s);
        const __m128i dp = add(d, p7), pd = sub(p7, d);
        o0 = add(times(sum, kC1Short), times(dp, kS1Short));
        o3 = sub(times(sum, kS1Short), times(dp, kC1Short));
        o1 = sub(times(difference, kC3Short), times(pd, kS3Short));
        o2 = add(times(pd, kC3Short), times(difference, kS3Short));
    }
    y[0] = _mm_srai_epi32(add(e0, o0), 17);
    y[7] = _mm_srai_epi32(sub(e0, o0), 17);
    y[1] = _mm_srai_epi32(add(e1, o1), 17);
    y[6] = _mm_srai_epi32(sub(e1, o1), 17);
    y[2] = _mm_srai_epi32(add(e2, o2), 17);
    y[5] = _mm_srai_epi32(sub(e2, o2), 17);
    y[3] = _mm_srai_epi32(add(e3, o3), 17);
    y[4] = _mm_srai_epi32(sub(e3, o3), 17);
}

// One pass over eight sets of inputs at once, lane by lane, into 16-bit results: the
// shifted values fit 16 bits, so packing keeps them. With LowOnly, lanes 4 to 7 hold zeros,
// which give zeros.
template <bool LowOnly, bool UpperZero>
[[gnu::always_inline]] inline void pass(__m128i x[8]) {
    __m128i low[8], high[8];
    halfPass<false, UpperZero>(x, low);
    if constexpr (LowOnly) {
#pragma GCC unroll 8
        for (int i = 0; i < 8; ++i)
            x[i] = _mm_packs_epi32(low[i], _mm_setzero_si128());
    } else {
        halfPass<true, UpperZero>(x, high);
#pragma GCC unroll 8
        for (int i = 0; i < 8; ++i)
            x[i] = _mm_packs_epi32(low[i], high[i]);
    }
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
// wider scalar sum would give). TopRows: rows 4 to 7 are zero; LeftColumns: columns 4 to 7.
template <bool TopRows, bool LeftColumns>
void transform(__m128i x[8], std::uint8_t* out, std::size_t stride) {
    transpose(x);
    pass<TopRows, LeftColumns>(x);  // lane i holds row i
    transpose(x);
    pass<false, TopRows>(x);  // lane j holds column j
    const __m128i offset = _mm_set1_epi16(128);
#pragma GCC unroll 4
    for (int i = 0; i < 8; i += 2, out += 2 * stride) {
        const __m128i bytes =
            _mm_packus_epi16(_mm_adds_epi16(x[i], offset), _mm_adds_epi16(x[i + 1], offset));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), bytes);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + stride), _mm_srli_si128(bytes, 8));
    }
}

// Blocks whose coefficients lie in the first four rows or columns take the passes that
// leave out the zeros.
void inverseDct(const std::int16_t coefficients[64], std::uint8_t* out, std::size_t stride,
                unsigned rows) {
    __m128i x[8];
    __m128i any = _mm_setzero_si128();
#pragma GCC unroll 8
    for (int i = 0; i < 8; ++i) {
        x[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(coefficients + 8 * i));
        any = _mm_or_si128(any, x[i]);
    }
    const bool topRows = (rows & 0xF0u) == 0;
    const bool leftColumns =
        (_mm_movemask_epi8(_mm_cmpeq_epi16(any, _mm_setzero_si128())) & 0xFF00) == 0xFF00;
    if (topRows) {
        if (leftColumns)
            transform<true, true>(x, out, stride);
        else
            transform<true, false>(x, out, stride);
    } else if (leftColumns) {
        transform<false, true>(x, out, stride);
    } else {
        transform<false, false>(x, out, stride);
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
        sse2::inverseDct(coefficients, out, stride, rows);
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
