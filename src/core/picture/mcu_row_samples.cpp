/*
 * Buffers one MCU row of samples between the block transforms and the bitmap. The constructor
 * sizes the planes and fixes the inner-loop form, the planes are filled through plane(), and the
 * two convert methods then write picture rows from them. The planes are reused, so an MCU row must
 * be converted before the next one overwrites it.
 */
#include "core/picture/mcu_row_samples.h"

#include "core/picture/bgr_conversion.h"

namespace topfland {

McuRowSamples::McuRowSamples(const JpegDecoderState& state, const DecodedPicture& picture)
    : stride_(picture.rowStride()),
      width_(static_cast<std::size_t>(picture.pictureHeader.width)),
      rowCount_(picture.pictureHeader.sizeImage / picture.rowStride()),
      componentCount_(state.frameComponentCount),
      rgb_(state.rgb),
      code_(pictureCode()) {
    // Grey keeps the 1 x 1 default whatever sampling factors the frame states.
    if (componentCount_ > 1) {
        mcuWide_ = state.components[0].horizontal;
        mcuHigh_ = state.components[0].vertical;
    }
    planes_[0].assign(width_ * 8 * mcuHigh_, 0);
    for (int i = 1; i < componentCount_; ++i)
        planes_[i].assign(width_ * 8, 0);
}

void McuRowSamples::convertRow(std::uint8_t* rows, std::size_t at, std::size_t r) {
    std::uint8_t* out = rows + at * stride_;
    const std::uint8_t* full = planes_[0].data() + r * width_;
    if (componentCount_ == 1) {
        convertPlanarGreyRow(full, out, width_);
        return;
    }
    // Dividing before multiplying makes rows share a colour row: with mcuHigh_ 2, rows 6 and 7
    // both read colour row 3.
    const std::size_t colourRow = r / static_cast<std::size_t>(mcuHigh_) * width_;
    const std::uint8_t* second = planes_[1].data() + colourRow;
    const std::uint8_t* third = planes_[2].data() + colourRow;
    if (rgb_) {
        convertPlanarRgbRow(full, second, third, mcuWide_, out, width_);
    } else {
        std::uint8_t* const outRows[] = {out};
        convertPlanarColourRows(&full, 1, second, third, mcuWide_, outRows, width_, code_);
    }
}

void McuRowSamples::convertColourRowPair(std::uint8_t* rows, std::size_t at, std::size_t r) {
    const std::uint8_t* const full[] = {planes_[0].data() + r * width_,
                                        planes_[0].data() + (r + 1) * width_};
    std::uint8_t* const out[] = {rows + at * stride_, rows + (at + 1) * stride_};
    // r must be even, or the two rows would belong to different colour rows.
    const std::size_t colourRow = r / 2 * width_;
    convertPlanarColourRows(full, 2, planes_[1].data() + colourRow, planes_[2].data() + colourRow,
                            mcuWide_, out, width_, code_);
}

}  // namespace topfland
