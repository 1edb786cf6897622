// What the decoder knows about the file it is decoding: frame, components, tables, density.
// A fresh state serves each file, so that no table of an earlier file can stand in for one
// that a file forgot to define.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/picture/huffman_table.h"
#include "seam/interaction.h"

namespace topfland {

inline constexpr int kMaxJpegComponents = 3;
inline constexpr int kJpegTableSlots = 3;  // table numbers 0 to 2

struct JpegComponent {
    int identifier = 0;
    int horizontal = 0;  // sampling factors
    int vertical = 0;
    int quantTable = 0;
    int dcTable = 0;  // from the scan header
    int acTable = 0;
};

// 64 values in the order of the file (zigzag order).
using QuantTable = std::array<std::int16_t, 64>;

struct JpegDecoderState {
    explicit JpegDecoderState(Trace& traceOutput) : trace(traceOutput) {}

    Trace& trace;

    std::int16_t frameHeight = 0;
    std::int16_t frameWidth = 0;
    int frameComponentCount = 0;
    // The colour components hold red, green and blue rather than luminance and colour
    // differences (an Adobe marker with transform 0, or components named R, G and B).
    bool rgb = false;
    std::array<JpegComponent, kMaxJpegComponents> components{};

    // The scan whose header was read last: its components as indices into components, in
    // frame order, the band of zigzag positions it codes and its successive approximation
    // (the bit positions before and in this scan; sequential scans code 0 to 63 whole).
    int componentCount = 0;
    std::array<int, kMaxJpegComponents> scanComponents{};
    int spectralStart = 0;
    int spectralEnd = 63;
    int approximationHigh = 0;
    int approximationLow = 0;

    bool jfif = false;        // a JFIF APP0 was read
    int adobeTransform = -1;  // the colour transform of an Adobe APP14, -1 without one
    int units = 0;
    int horizontalDensity = 1;
    int verticalDensity = 1;

    int restartInterval = 0;  // in MCUs, 0 = none

    std::array<std::optional<QuantTable>, kJpegTableSlots> quantTables;
    std::array<std::optional<HuffmanTable>, kJpegTableSlots> dcTables;
    std::array<std::optional<HuffmanTable>, kJpegTableSlots> acTables;
};

}  // namespace topfland
