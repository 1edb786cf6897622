/*
 * Holds a whole picture's coefficients while its scans add to them, then produces the pixels in
 * one pass. allocate must succeed before the first scan, as it sets the block grid that the scans
 * and the output both index. outputCoefficients runs after the last scan, transforming one MCU row
 * at a time into McuRowSamples and converting it before going on to the next.
 */
#include "core/picture/progressive_coefficients.h"

#include <cstring>

#include "core/picture/inverse_dct.h"
#include "core/picture/mcu_row_samples.h"
#include "core/picture/zigzag_order.h"

namespace topfland {
namespace {

int divideRoundingUp(int value, int by) {
    return (value + by - 1) / by;
}

void transformBlock(const std::int16_t zigzag[64], const QuantTable& quant, std::uint8_t* out,
                    std::size_t stride, PictureCode code) {
    alignas(16) std::int16_t coefficients[64];
    std::memset(coefficients, 0, sizeof coefficients);
    coefficients[0] = static_cast<std::int16_t>(zigzag[0] * quant[0]);
    unsigned rows = 0;  // the rows that got a coefficient
    for (int k = 1; k < 64; ++k) {
        if (zigzag[k] != 0) {
            coefficients[kNaturalOrder[k]] = static_cast<std::int16_t>(zigzag[k] * quant[k]);
            rows |= kRowBit[k];
        }
    }
    // The loop starts at 1 and so never records the DC coefficient's row; rows | 1u adds row 0,
    // which holds it. A block with no other coefficient takes the cheaper DC-only transform.
    if (rows != 0)
        inverseDct(coefficients, out, stride, rows | 1u, code);
    else
        inverseDctOfDcOnly(coefficients[0], out, stride);
}

}  // namespace

bool ProgressiveCoefficients::allocate(const JpegDecoderState& state) {
    // A lone component is coded block by block, so its sampling factors are replaced by 1 x 1.
    const bool grey = state.frameComponentCount == 1;
    const int mostWide = grey ? 1 : state.components[0].horizontal;
    const int mostHigh = grey ? 1 : state.components[0].vertical;
    mcusAcross = divideRoundingUp(state.frameWidth, 8 * mostWide);
    mcusDown = divideRoundingUp(state.frameHeight, 8 * mostHigh);
    std::size_t total = 0;
    for (int i = 0; i < state.frameComponentCount; ++i) {
        ComponentBlocks& component = components[i];
        component.wide = grey ? 1 : state.components[i].horizontal;
        component.high = grey ? 1 : state.components[i].vertical;
        component.across = mcusAcross * component.wide;
        component.down = mcusDown * component.high;
        // The component's own width in samples is rounded up first, then its blocks. For a frame
        // 17 wide with factors 2 and 1, component 0 has across 4 but usedAcross 3; a colour
        // component has 9 samples, so 2 of each.
        component.usedAcross =
            divideRoundingUp(divideRoundingUp(state.frameWidth * component.wide, mostWide), 8);
        component.usedDown =
            divideRoundingUp(divideRoundingUp(state.frameHeight * component.high, mostHigh), 8);
        // Counts the padding blocks as well, because scans of several components code them; each
        // coefficient takes two bytes.
        total += static_cast<std::size_t>(component.across) * component.down * 64 * 2;
    }
    // The sum over the components is checked before anything is allocated.
    if (total > kMaxCoefficientBytes)
        return false;
    for (int i = 0; i < state.frameComponentCount; ++i) {
        ComponentBlocks& component = components[i];
        const std::size_t count = static_cast<std::size_t>(component.across) * component.down * 64;
        // calloc hands out zeroed pages lazily, as for the bitmap.
        component.blocks.reset(static_cast<std::int16_t*>(std::calloc(count, 2)));
        // Blocks allocated for earlier components stay owned by their unique_ptr.
        if (!component.blocks)
            return false;
    }
    return true;
}

ScanResult outputCoefficients(ProgressiveCoefficients& coefficients, const JpegDecoderState& state,
                              DecodedPicture& picture, const CancelKeyCheck& checkCancelKey) {
    // An empty checkCancelKey means the output can't be cancelled.
    const auto cancelled = [&] { return checkCancelKey && checkCancelKey() != 0; };
    McuRowSamples samples(state, picture);
    const std::size_t stride = samples.stride();
    std::uint8_t* rows = picture.pictureBits();
    std::size_t row = 0;
    for (int mcuRow = 0; mcuRow < coefficients.mcusDown; ++mcuRow) {
        if (cancelled())
            return ScanResult::cancelled;
        for (int i = 0; i < state.frameComponentCount; ++i) {
            ComponentBlocks& component = coefficients.components[i];
            for (int v = 0; v < component.high; ++v) {
                std::uint8_t* out = samples.plane(i) + 8 * v * stride;
                // With high 2, MCU row 3 takes block rows 6 and 7.
                const int blockRow = mcuRow * component.high + v;
                // Uses the table kept with the component, since the one in state may have been
                // redefined by a later scan.
                for (int column = 0; column < component.across; ++column, out += 8)
                    transformBlock(component.block(blockRow, column), component.quant, out, stride,
                                   samples.code());
            }
        }
        if (!samples.convertMcuRow(rows, row, cancelled))
            return ScanResult::cancelled;
        row += 8 * static_cast<std::size_t>(samples.mcuHigh());
    }
    // row now lies just below the last MCU row; nothing is converted here if the bitmap ends
    // there.
    if (!samples.convertRowsBelow(rows, row, cancelled))
        return ScanResult::cancelled;
    return ScanResult::decoded;
}

}  // namespace topfland
