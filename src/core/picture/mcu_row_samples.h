// The samples of one MCU row, one plane per component, and turning them into the picture's
// blue, green and red rows while they are still in the cache.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/picture/decoded_picture.h"
#include "core/picture/jpeg_decoder_state.h"
#include "core/picture/picture_code.h"

namespace topfland {

class McuRowSamples {
  public:
    // Planes for the frame's components: component 0 at full size, the colour components
    // at 1 / mcuWide() of the width and 1 / mcuHigh() of the height.
    McuRowSamples(const JpegDecoderState& state, const DecodedPicture& picture);

    // The MCU's luminance blocks across and down: 1 x 1 for grey.
    int mcuWide() const { return mcuWide_; }
    int mcuHigh() const { return mcuHigh_; }
    // The top-left sample of a component's plane; every plane's rows lie stride() apart.
    std::uint8_t* plane(int component) { return planes_[component].data(); }
    std::size_t stride() const { return width_; }
    // The form of the inner loops for this picture, chosen once when it starts.
    PictureCode code() const { return code_; }

    // Turns the MCU row into the picture's rows from row first on; colour rows ask
    // cancelled before each row and give false when it says stop.
    // Colour pictures sampled at half height convert two rows together, which share their
    // colour differences; the second row is still asked for, and a stop there gives false.
    template <typename Cancelled>
    bool convertMcuRow(std::uint8_t* rows, std::size_t first, const Cancelled& cancelled) {
        const bool pairs = componentCount_ > 1 && !rgb_ && mcuHigh_ == 2;
        for (std::size_t r = 0; r < 8 * static_cast<std::size_t>(mcuHigh_); ++r) {
            if (componentCount_ > 1 && cancelled())
                return false;
            if (!pairs)
                convertRow(rows, first + r, r);
            else if (r % 2 == 0)
                convertColourRowPair(rows, first + r, r);
        }
        return true;
    }

    // Rows from row first to the end of the bitmap's whole MCUs, below the last block row,
    // converted from zero samples.
    template <typename Cancelled>
    bool convertRowsBelow(std::uint8_t* rows, std::size_t first, const Cancelled& cancelled) {
        for (std::vector<std::uint8_t>& plane : planes_)
            std::fill(plane.begin(), plane.end(), 0);
        for (std::size_t row = first; row < rowCount_; ++row) {
            if (componentCount_ > 1 && cancelled())
                return false;
            convertRow(rows, row, 0);
        }
        return true;
    }

  private:
    // Row r of the planes into the picture's row at.
    void convertRow(std::uint8_t* rows, std::size_t at, std::size_t r);
    // Rows r and r + 1 of the planes, which share a colour row, into the picture's rows at
    // and at + 1.
    void convertColourRowPair(std::uint8_t* rows, std::size_t at, std::size_t r);

    std::size_t stride_;    // bytes from one picture row to the next
    std::size_t width_;     // pixels in a row of the picture
    std::size_t rowCount_;  // rows of the picture, whole MCUs
    int componentCount_;
    bool rgb_;
    PictureCode code_;
    int mcuWide_ = 1;
    int mcuHigh_ = 1;
    // Columns and rows no block reaches keep samples of zero.
    std::vector<std::uint8_t> planes_[kMaxJpegComponents];
};

}  // namespace topfland
