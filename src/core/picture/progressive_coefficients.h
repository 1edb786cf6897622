// The coefficients of a progressive picture, gathered over its scans and turned into the
// picture's rows once the last scan is in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "core/picture/cancel_key.h"
#include "core/picture/decoded_picture.h"
#include "core/picture/jpeg_decoder_state.h"
#include "core/picture/jpeg_scan.h"

namespace topfland {

// Coefficient memory above this is not taken on (a 6000 x 4000 photo in 4:4:4 needs 144 MB).
inline constexpr std::size_t kMaxCoefficientBytes = std::size_t{1} << 28;

// The blocks of one component, each 64 coefficients in zigzag order, as the scans leave
// them (not yet multiplied by the quantisation table).
struct ComponentBlocks {
    struct Free {
        void operator()(std::int16_t* blocks) const { std::free(blocks); }
    };
    std::unique_ptr<std::int16_t[], Free> blocks;
    int across = 0;      // blocks in a row of whole MCUs
    int down = 0;        // rows of blocks in whole MCUs
    int usedAcross = 0;  // the blocks that hold the component's own samples, which a
    int usedDown = 0;    // scan of this component alone codes
    int wide = 1;        // blocks of the component in an MCU of several components
    int high = 1;
    // The quantisation table of the component's first scan, kept for the output.
    QuantTable quant{};
    bool quantKept = false;

    std::int16_t* block(int row, int column) {
        return blocks.get() + (static_cast<std::size_t>(row) * across + column) * 64;
    }
};

struct ProgressiveCoefficients {
    ComponentBlocks components[kMaxJpegComponents];
    int mcusAcross = 0;
    int mcusDown = 0;

    // Zeroed blocks for the frame's components; false when they would take more than
    // kMaxCoefficientBytes or memory is short.
    bool allocate(const JpegDecoderState& state);
};

// Multiplies the coefficients out and transforms them into the rows of picture, as blue,
// green and red. Asks checkCancelKey once per MCU row and per colour row.
ScanResult outputCoefficients(ProgressiveCoefficients& coefficients, const JpegDecoderState& state,
                              DecodedPicture& picture, const CancelKeyCheck& checkCancelKey);

}  // namespace topfland
