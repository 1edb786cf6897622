// Turns the decoded samples (luminance in byte 0, colour differences in bytes 1 and 2 of
// every pixel) into blue, green and red, in place.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "core/picture/picture_code.h"

namespace topfland {

// Converts rows of width pixels, row after row stride bytes apart. For colour pictures
// cancelled is asked before each row; when it says yes the conversion stops there and the
// result is false.
bool convertToBgr(std::uint8_t* rows, std::size_t width, std::size_t rowCount, std::size_t stride,
                  int componentCount, const std::function<bool()>& cancelled);

// The colour terms of the conversion as offsets to the luminance, built once.
struct ColourOffsets {
    static const ColourOffsets& instance();

    // The green term of a pair of colour differences, before the shift.
    std::int32_t greenOf(int cb, int cr) const { return greenOfCb[cb] - greenOfCr[cr]; }
    // One pixel: blue, green and red of luminance y.
    void put(int y, std::int32_t green, int cb, int cr, std::uint8_t* out) const {
        out[0] = limit[y + blue[cb] + kLimitBelow];
        out[1] = limit[y + (green >> 10) + kLimitBelow];
        out[2] = limit[y + red[cr] + kLimitBelow];
    }

    std::array<std::int32_t, 256> blue, red, greenOfCb, greenOfCr;
    // Values from -kLimitBelow on, limited to 0 to 255; the offsets stay within 256 either way.
    static constexpr int kLimitBelow = 512;
    static constexpr int kLimitRange = 1536;
    std::array<std::uint8_t, kLimitRange> limit;

  private:
    ColourOffsets();
};

// Converts rows (1 or 2) of width pixels from separate sample rows into blue, green and red:
// the rows share the colour-difference rows, which hold one sample per wide (1 or 2) pixels.
// Both forms of code give the same bytes.
void convertPlanarColourRows(const std::uint8_t* const luminance[], int rows,
                             const std::uint8_t* blue, const std::uint8_t* red, int wide,
                             std::uint8_t* const out[], std::size_t width, PictureCode code);
// The same for red, green and blue rows: green and blue hold one sample per wide pixels.
void convertPlanarRgbRow(const std::uint8_t* red, const std::uint8_t* green,
                         const std::uint8_t* blue, int wide, std::uint8_t* out, std::size_t width);
// A grey row: the luminance in blue, green and red.
void convertPlanarGreyRow(const std::uint8_t* luminance, std::uint8_t* out, std::size_t width);

}  // namespace topfland
