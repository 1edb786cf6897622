#include "core/picture/bgr_conversion.h"

#include <array>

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

// 1024 x Y is a whole multiple of 1024, so (term + 1024 x Y + 512) >> 10 is Y plus
// (term + 512) >> 10: the blue and red offsets come straight from a table.
struct ColourOffsets {
    explicit ColourOffsets(const ColourTables& tables) {
        for (int v = 0; v < 256; ++v) {
            blue[v] = (tables.cbBlue[v] + 512) >> 10;
            red[v] = (tables.crRed[v] + 512) >> 10;
            greenOfCb[v] = 512 - tables.cbGreen[v];
            greenOfCr[v] = tables.crGreen[v];
        }
    }
    std::array<std::int32_t, 256> blue, red, greenOfCb, greenOfCr;
};

void convertColourRow(std::uint8_t* row, std::size_t width, const ColourOffsets& offsets) {
    for (std::size_t x = 0; x < width; ++x, row += 3) {
        const std::int32_t y = row[0];
        const int cb = row[1];
        const int cr = row[2];
        row[0] = limitToByte(y + offsets.blue[cb]);
        row[1] = limitToByte(y + ((offsets.greenOfCb[cb] - offsets.greenOfCr[cr]) >> 10));
        row[2] = limitToByte(y + offsets.red[cr]);
    }
}

}  // namespace

bool convertToBgr(std::uint8_t* rows, std::size_t width, std::size_t rowCount, std::size_t stride,
                  int componentCount, const std::function<bool()>& cancelled) {
    if (componentCount == 1) {
        for (std::size_t r = 0; r < rowCount; ++r)
            spreadGrey(rows + r * stride, width);
        return true;
    }
    const ColourOffsets offsets{ColourTables()};
    for (std::size_t r = 0; r < rowCount; ++r) {
        if (cancelled())
            return false;
        convertColourRow(rows + r * stride, width, offsets);
    }
    return true;
}

}  // namespace topfland
