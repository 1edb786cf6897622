#include "core/picture/bgr_conversion.h"

#include <array>
#include <cstring>

#if TOPFLAND_PICTURE_SSE2
#include <emmintrin.h>
#endif

namespace topfland {
namespace {

// The JFIF factors 1.402, 1.772, 0.344 and 0.714 in units of 1/1024, centred on 128.
struct ColourTables {
    std::array<std::int32_t, 256> crRed, cbBlue, cbGreen, crGreen;

    ColourTables() {
        for (std::int32_t v = 0; v < 256; ++v) {
            crRed[v] = 1436 * v - 183808;
            cbBlue[v] = 1815 * v - 232320;
            cbGreen[v] = 352 * v - 45056;
            crGreen[v] = 731 * v - 93568;
        }
    }
};

inline std::uint8_t limitToByte(std::int32_t value) {
    return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

void spreadGrey(std::uint8_t* row, std::size_t width) {
    for (std::size_t x = 0; x < width; ++x, row += 3)
        row[1] = row[2] = row[0];
}

void convertColourRow(std::uint8_t* row, std::size_t width, const ColourOffsets& offsets) {
    for (std::size_t x = 0; x < width; ++x, row += 3) {
        const int cb = row[1];
        const int cr = row[2];
        offsets.put(row[0], offsets.greenOf(cb, cr), cb, cr, row);
    }
}

#if TOPFLAND_PICTURE_SSE2
// Eight pixels at a time with SSE2, computing what the tables hold: blue is
// Y + (1815 x (Cb - 128) + 512) >> 10, green Y + (512 - 352 x (Cb - 128) - 731 x (Cr - 128)) >> 10,
// red Y + (1436 x (Cr - 128) + 512) >> 10, each limited to 0 to 255.
namespace sse2 {

// (a x ka + b x kb + add) >> 10 of eight 16-bit values; the result fits 16 bits.
inline __m128i term(__m128i a, __m128i b, short ka, short kb, int add) {
    const __m128i k = _mm_set_epi16(kb, ka, kb, ka, kb, ka, kb, ka);
    const __m128i plus = _mm_set1_epi32(add);
    const __m128i low = _mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(a, b), k), plus);
    const __m128i high = _mm_add_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(a, b), k), plus);
    return _mm_packs_epi32(_mm_srai_epi32(low, 10), _mm_srai_epi32(high, 10));
}

// Four pixels of blue, green, red and a zero byte each into 12 bytes at out; writes 2 bytes
// more, which the next pixels overwrite.
inline void storeFour(__m128i pixels, std::uint8_t* out) {
    // Two pixels per 64-bit half: the second moves down one byte onto the first's zero.
    const __m128i first = _mm_set_epi32(0, 0x00FFFFFF, 0, 0x00FFFFFF);
    const __m128i second = _mm_set_epi32(0x0000FFFF, static_cast<int>(0xFF000000u), 0x0000FFFF,
                                         static_cast<int>(0xFF000000u));
    const __m128i pairs = _mm_or_si128(_mm_and_si128(pixels, first),
                                       _mm_and_si128(_mm_srli_epi64(pixels, 8), second));
    // Each half's six bytes, the upper half's over the lower half's two spare ones.
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), pairs);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 6), _mm_srli_si128(pairs, 8));
}

// What blue, green and red add to the luminance for eight pairs of colour differences
// (eight bytes each in the low half), as 16-bit values.
struct ColourTerms {
    __m128i blue, green, red;
};

inline ColourTerms termsOf(__m128i blue, __m128i red) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i centre = _mm_set1_epi16(128);
    const __m128i cb = _mm_sub_epi16(_mm_unpacklo_epi8(blue, zero), centre);
    const __m128i cr = _mm_sub_epi16(_mm_unpacklo_epi8(red, zero), centre);
    return {term(cb, zero, 1815, 0, 512), term(cb, cr, -352, -731, 512),
            term(cr, zero, 1436, 0, 512)};
}

// The terms of sixteen pixels: for pixels 0 to 7 and for 8 to 15.
struct SixteenTerms {
    ColourTerms low, high;
};

// Sixteen colour differences of each kind, one per pixel.
inline SixteenTerms termsOfSixteen(const std::uint8_t* blue, const std::uint8_t* red) {
    const __m128i cb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(blue));
    const __m128i cr = _mm_loadu_si128(reinterpret_cast<const __m128i*>(red));
    return {termsOf(cb, cr), termsOf(_mm_srli_si128(cb, 8), _mm_srli_si128(cr, 8))};
}

// Eight colour differences of each kind, each shared by two neighbouring pixels.
inline SixteenTerms termsOfEightPairs(const std::uint8_t* blue, const std::uint8_t* red) {
    const ColourTerms t = termsOf(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(blue)),
                                  _mm_loadl_epi64(reinterpret_cast<const __m128i*>(red)));
    return {{_mm_unpacklo_epi16(t.blue, t.blue), _mm_unpacklo_epi16(t.green, t.green),
             _mm_unpacklo_epi16(t.red, t.red)},
            {_mm_unpackhi_epi16(t.blue, t.blue), _mm_unpackhi_epi16(t.green, t.green),
             _mm_unpackhi_epi16(t.red, t.red)}};
}

// The sum of sixteen luminance samples (as 16-bit halves) and their terms, limited to 0
// to 255, as sixteen bytes.
inline __m128i limitedSum(__m128i low, __m128i high, __m128i lowTerm, __m128i highTerm) {
    return _mm_packus_epi16(_mm_add_epi16(low, lowTerm), _mm_add_epi16(high, highTerm));
}

// Sixteen pixels of luminance (16 bytes) with their terms into 48 bytes; writes 2 bytes
// more, which the next pixels overwrite.
inline void convertSixteen(const std::uint8_t* luminance, const SixteenTerms& t,
                           std::uint8_t* out) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(luminance));
    const __m128i low = _mm_unpacklo_epi8(y, zero);
    const __m128i high = _mm_unpackhi_epi8(y, zero);
    const __m128i b = limitedSum(low, high, t.low.blue, t.high.blue);
    const __m128i g = limitedSum(low, high, t.low.green, t.high.green);
    const __m128i r = limitedSum(low, high, t.low.red, t.high.red);
    const __m128i bgLow = _mm_unpacklo_epi8(b, g);
    const __m128i bgHigh = _mm_unpackhi_epi8(b, g);
    const __m128i rLow = _mm_unpacklo_epi8(r, zero);
    const __m128i rHigh = _mm_unpackhi_epi8(r, zero);
    storeFour(_mm_unpacklo_epi16(bgLow, rLow), out);
    storeFour(_mm_unpackhi_epi16(bgLow, rLow), out + 12);
    storeFour(_mm_unpacklo_epi16(bgHigh, rHigh), out + 24);
    storeFour(_mm_unpackhi_epi16(bgHigh, rHigh), out + 36);
}

}  // namespace sse2
#endif

// The pixels from x on, one by one. Every pixel of a pair shares its colour differences when
// they are sampled at half width.
template <int Wide>
void convertPlanarRowFrom(std::size_t x, const std::uint8_t* luminance, const std::uint8_t* blue,
                          const std::uint8_t* red, std::uint8_t* out, std::size_t width,
                          const ColourOffsets& offsets) {
    luminance += x;
    blue += x / Wide;
    red += x / Wide;
    out += 3 * x;
    for (; x < width; x += Wide, ++blue, ++red) {
        const int cb = *blue;
        const int cr = *red;
        const std::int32_t green = offsets.greenOf(cb, cr);
        for (int i = 0; i < Wide; ++i, out += 3)
            offsets.put(*luminance++, green, cb, cr, out);
    }
}

// Rows rows (1 or 2) that share their colour differences, sixteen pixels at a time with
// SSE2 and the rest one by one.
template <int Wide, int Rows>
void convertPlanarRows(const std::uint8_t* const luminance[], const std::uint8_t* blue,
                       const std::uint8_t* red, std::uint8_t* const out[], std::size_t width,
                       const ColourOffsets& offsets, PictureCode code) {
    std::size_t x = 0;
#if TOPFLAND_PICTURE_SSE2
    // The bytes written beyond each group stay inside the row.
    for (; code == PictureCode::sse2 && x + 17 < width; x += 16) {
        const sse2::SixteenTerms terms = Wide == 2
                                             ? sse2::termsOfEightPairs(blue + x / 2, red + x / 2)
                                             : sse2::termsOfSixteen(blue + x, red + x);
        for (int row = 0; row < Rows; ++row)
            sse2::convertSixteen(luminance[row] + x, terms, out[row] + 3 * x);
    }
#else
    (void)code;
#endif
    for (int row = 0; row < Rows; ++row)
        convertPlanarRowFrom<Wide>(x, luminance[row], blue, red, out[row], width, offsets);
}

}  // namespace

// 1024 x Y is a whole multiple of 1024, so (term + 1024 x Y + 512) >> 10 is Y plus
// (term + 512) >> 10: the blue and red offsets come straight from a table.
ColourOffsets::ColourOffsets() {
    const ColourTables tables;
    for (int v = 0; v < 256; ++v) {
        blue[v] = (tables.cbBlue[v] + 512) >> 10;
        red[v] = (tables.crRed[v] + 512) >> 10;
        greenOfCb[v] = 512 - tables.cbGreen[v];
        greenOfCr[v] = tables.crGreen[v];
    }
    for (int v = 0; v < kLimitRange; ++v)
        limit[v] = limitToByte(v - kLimitBelow);
}

const ColourOffsets& ColourOffsets::instance() {
    static const ColourOffsets offsets;
    return offsets;
}

void convertPlanarColourRows(const std::uint8_t* const luminance[], int rows,
                             const std::uint8_t* blue, const std::uint8_t* red, int wide,
                             std::uint8_t* const out[], std::size_t width, PictureCode code) {
    const ColourOffsets& offsets = ColourOffsets::instance();
    const auto convert = wide == 2
                             ? (rows == 2 ? &convertPlanarRows<2, 2> : &convertPlanarRows<2, 1>)
                             : (rows == 2 ? &convertPlanarRows<1, 2> : &convertPlanarRows<1, 1>);
    convert(luminance, blue, red, out, width, offsets, code);
}

void convertPlanarRgbRow(const std::uint8_t* red, const std::uint8_t* green,
                         const std::uint8_t* blue, int wide, std::uint8_t* out, std::size_t width) {
    for (std::size_t x = 0; x < width; ++x, out += 3) {
        const std::size_t colour = x / static_cast<std::size_t>(wide);
        out[0] = blue[colour];
        out[1] = green[colour];
        out[2] = red[x];
    }
}

void convertPlanarGreyRow(const std::uint8_t* luminance, std::uint8_t* out, std::size_t width) {
    for (std::size_t x = 0; x < width; ++x, out += 3)
        out[0] = out[1] = out[2] = luminance[x];
}

bool convertToBgr(std::uint8_t* rows, std::size_t width, std::size_t rowCount, std::size_t stride,
                  int componentCount, const std::function<bool()>& cancelled) {
    if (componentCount == 1) {
        for (std::size_t r = 0; r < rowCount; ++r)
            spreadGrey(rows + r * stride, width);
        return true;
    }
    const ColourOffsets& offsets = ColourOffsets::instance();
    for (std::size_t r = 0; r < rowCount; ++r) {
        if (cancelled())
            return false;
        convertColourRow(rows + r * stride, width, offsets);
    }
    return true;
}

}  // namespace topfland
