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

// Four pixels of blue, green, red and a zero byte each into 12 bytes at out; writes 4 bytes
// more, which the next pixels overwrite.
inline void storeFour(__m128i pixels, std::uint8_t* out) {
    // Two pixels per 64-bit half: the second moves down one byte onto the first's zero.
    const __m128i first = _mm_set_epi32(0, 0x00FFFFFF, 0, 0x00FFFFFF);
    const __m128i second = _mm_set_epi32(0x0000FFFF, static_cast<int>(0xFF000000u), 0x0000FFFF,
                                         static_cast<int>(0xFF000000u));
    const __m128i pairs = _mm_or_si128(_mm_and_si128(pixels, first),
                                       _mm_and_si128(_mm_srli_epi64(pixels, 8), second));
    // The upper half's six bytes move down two bytes, behind the lower half's six.
    const __m128i upper = _mm_set_epi32(0, -1, static_cast<int>(0xFFFF0000u), 0);
    const __m128i packed =
        _mm_or_si128(_mm_move_epi64(pairs), _mm_and_si128(_mm_srli_si128(pairs, 2), upper));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), packed);
}

// Eight pixels of luminance (8 bytes) with their colour differences (eight bytes each, in
// the low half) into 24 bytes; writes 4 bytes more, which the next pixels overwrite.
inline void convertEight(const std::uint8_t* luminance, __m128i blue, __m128i red,
                         std::uint8_t* out) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i centre = _mm_set1_epi16(128);
    const __m128i y =
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(luminance)), zero);
    const __m128i cb = _mm_sub_epi16(_mm_unpacklo_epi8(blue, zero), centre);
    const __m128i cr = _mm_sub_epi16(_mm_unpacklo_epi8(red, zero), centre);
    const __m128i b = _mm_add_epi16(y, term(cb, zero, 1815, 0, 512));
    const __m128i g = _mm_add_epi16(y, term(cb, cr, -352, -731, 512));
    const __m128i r = _mm_add_epi16(y, term(cr, zero, 1436, 0, 512));
    const __m128i bg = _mm_unpacklo_epi8(_mm_packus_epi16(b, b), _mm_packus_epi16(g, g));
    const __m128i r0 = _mm_unpacklo_epi8(_mm_packus_epi16(r, r), zero);
    storeFour(_mm_unpacklo_epi16(bg, r0), out);
    storeFour(_mm_unpackhi_epi16(bg, r0), out + 12);
}

}  // namespace sse2
#endif

// Every pixel of a pair shares its colour differences when they are sampled at half width.
template <int Wide>
void convertPlanarRow(const std::uint8_t* luminance, const std::uint8_t* blue,
                      const std::uint8_t* red, std::uint8_t* out, std::size_t width,
                      const ColourOffsets& offsets, PictureCode code) {
    std::size_t x = 0;
#if TOPFLAND_PICTURE_SSE2
    // The bytes written beyond each group stay inside the row.
    for (; code == PictureCode::sse2 && x + 8 < width;
         x += 8, luminance += 8, out += 24, blue += 8 / Wide, red += 8 / Wide) {
        __m128i cb, cr;
        if constexpr (Wide == 2) {
            std::int32_t four;
            std::memcpy(&four, blue, 4);
            cb = _mm_cvtsi32_si128(four);
            cb = _mm_unpacklo_epi8(cb, cb);
            std::memcpy(&four, red, 4);
            cr = _mm_cvtsi32_si128(four);
            cr = _mm_unpacklo_epi8(cr, cr);
        } else {
            cb = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(blue));
            cr = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(red));
        }
        sse2::convertEight(luminance, cb, cr, out);
    }
#else
    (void)code;
#endif
    for (; x < width; x += Wide, ++blue, ++red) {
        const int cb = *blue;
        const int cr = *red;
        const std::int32_t green = offsets.greenOf(cb, cr);
        for (int i = 0; i < Wide; ++i, out += 3)
            offsets.put(*luminance++, green, cb, cr, out);
    }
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

void convertPlanarColourRow(const std::uint8_t* luminance, const std::uint8_t* blue,
                            const std::uint8_t* red, int wide, std::uint8_t* out, std::size_t width,
                            PictureCode code) {
    const ColourOffsets& offsets = ColourOffsets::instance();
    if (wide == 2)
        convertPlanarRow<2>(luminance, blue, red, out, width, offsets, code);
    else
        convertPlanarRow<1>(luminance, blue, red, out, width, offsets, code);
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
