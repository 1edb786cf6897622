#include "core/picture/jpeg_scan.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/picture/bgr_conversion.h"
#include "core/picture/entropy_bit_reader.h"
#include "core/picture/inverse_dct.h"

namespace topfland {
namespace {

// Natural (row-major) position of the coefficient at each zigzag position.
constexpr int kNaturalOrder[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                   12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                   35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                   58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// The row of the block that each zigzag position lies in, as a bit.
constexpr std::uint8_t kRowBit[64] = {
    1,  1,  2,  4,  2,   1,   1,  2,  4,  8, 16, 8,  4,  2,   1,   1,  2,  4,  8,   16, 32, 64,
    32, 16, 8,  4,  2,   1,   1,  2,  4,  8, 16, 32, 64, 128, 128, 64, 32, 16, 8,   4,  2,  4,
    8,  16, 32, 64, 128, 128, 64, 32, 16, 8, 16, 32, 64, 128, 128, 64, 32, 64, 128, 128};

// What one scan component decodes with.
struct ComponentTables {
    const HuffmanTable* dc;
    const HuffmanTable* ac;
    const QuantTable* quant;
    std::int16_t predictor;
};

// Decodes one block into 8 rows of 8 samples, stride bytes apart. The bits at hand stay in
// a local window, in registers, while the block is decoded.
void decodeBlock(EntropyBitReader& reader, ComponentTables& tables, std::uint8_t* out,
                 std::size_t stride) {
    // Zeroed in 16-byte pieces: zero-initialising the whole array compiles to a string
    // instruction that is slow to start.
    alignas(16) std::int16_t coefficients[64];
    for (int i = 0; i < 64; i += 8)
        std::memset(coefficients + i, 0, 16);
    const QuantTable& quant = *tables.quant;
    BitWindow bits = reader.ensured(reader.window());

    const int category = bits.decode(*tables.dc);
    // Categories above 15 exist only in damaged files; they add nothing.
    const int difference =
        category > 0 && category < 16 ? extendSigned(bits.take(category), category) : 0;
    tables.predictor = static_cast<std::int16_t>(tables.predictor + difference);
    coefficients[0] = static_cast<std::int16_t>(tables.predictor * quant[0]);

    unsigned rows = 0;  // the rows that got a coefficient
    const HuffmanTable& ac = *tables.ac;
    for (int k = 1; k < 64; ++k) {
        bits = reader.ensured(bits);
        const HuffmanTable::ShortCoefficient& known =
            ac.shortCoefficients[bits.peek(kHuffmanLookaheadBits)];
        int value = 0;
        if (known.bits != 0) {
            // The common case: code and value, or an end of block, in one look.
            bits.skip(known.bits);
            k += known.run;
            value = known.value;
        } else {
            const int runAndSize = bits.decode(ac);
            const int size = runAndSize & 15;
            const int run = runAndSize >> 4;
            if (size == 0) {
                if (run != 15)
                    break;  // end of block
                k += 15;    // sixteen zeros
                continue;
            }
            k += run;
            value = extendSigned(bits.take(size), size);
        }
        if (k > 63)
            break;  // an end of block, or a run past the block in damaged data
        coefficients[kNaturalOrder[k]] = static_cast<std::int16_t>(value * quant[k]);
        rows |= kRowBit[k];
    }
    reader.resume(bits);
    if (rows != 0) {
        inverseDct(coefficients, out, stride, rows | 1u);
    } else {
        inverseDctOfDcOnly(coefficients[0], out, stride);
    }
}

// Decodes MCU row after MCU row into one sample plane per component, and turns each MCU row
// into blue, green and red while its samples are still in the cache.
class ScanDecoder {
  public:
    ScanDecoder(JpegFileReader& reader, JpegDecoderState& state, DecodedPicture& picture)
        : reader_(reader),
          state_(state),
          bits_(reader),
          stride_(picture.rowStride()),
          width_(static_cast<std::size_t>(picture.pictureHeader.width)),
          rowCount_(picture.pictureHeader.sizeImage / picture.rowStride()) {
        for (int i = 0; i < state.componentCount; ++i) {
            const JpegComponent& component = state.components[i];
            HuffmanTable& dc = *state.dcTables[component.dcTable];
            HuffmanTable& ac = *state.acTables[component.acTable];
            buildDecodingTables(dc);
            buildDecodingTables(ac);
            tables_[i] = {&dc, &ac, &*state.quantTables[component.quantTable], 0};
        }
        // A scan of one component holds its blocks one by one, whatever its sampling.
        if (state.componentCount > 1) {
            mcuWide_ = state.components[0].horizontal;
            mcuHigh_ = state.components[0].vertical;
        }
        const int layout = state.componentCount == 1 ? 0 : 2 * mcuHigh_ + mcuWide_;
        decodeMcu_ = layout == 0   ? &ScanDecoder::decodeGreyMcu
                     : layout == 3 ? &ScanDecoder::decodeColourMcu<1, 1>
                     : layout == 4 ? &ScanDecoder::decodeColourMcu<2, 1>
                     : layout == 5 ? &ScanDecoder::decodeColourMcu<1, 2>
                                   : &ScanDecoder::decodeColourMcu<2, 2>;
        // Columns and rows no block reaches keep samples of zero, as in the zeroed bitmap.
        luminance_.assign(width_ * 8 * mcuHigh_, 0);
        if (state.componentCount > 1) {
            blue_.assign(width_ * 8, 0);
            red_.assign(width_ * 8, 0);
        }
    }

    ScanResult run(std::uint8_t* rows, const CancelKeyCheck& checkCancelKey) {
        const int blocksAcross = (state_.frameWidth + 7) / 8;
        const int blocksDown = (state_.frameHeight + 7) / 8;
        const auto cancelled = [&] { return checkCancelKey && checkCancelKey() != 0; };
        int countdown = state_.restartInterval;
        bits_.reset();
        std::size_t row = 0;
        for (int b = 0; b < blocksDown; b += mcuHigh_) {
            if (cancelled())
                return ScanResult::cancelled;
            for (int c = 0; c < blocksAcross; c += mcuWide_) {
                if (state_.restartInterval != 0 && countdown == 0) {
                    if (!restart())
                        return ScanResult::cutShort;
                    countdown = state_.restartInterval;
                }
                (this->*decodeMcu_)(static_cast<std::size_t>(c) * 8);
                if (bits_.ranPastData() && !canResume())
                    return ScanResult::cutShort;
                --countdown;
            }
            if (!convertRows(rows, row, 8 * static_cast<std::size_t>(mcuHigh_), cancelled))
                return ScanResult::cancelled;
            row += 8 * static_cast<std::size_t>(mcuHigh_);
        }
        // Rows below the last block row are converted from zero samples.
        std::fill(luminance_.begin(), luminance_.end(), 0);
        std::fill(blue_.begin(), blue_.end(), 0);
        std::fill(red_.begin(), red_.end(), 0);
        for (; row < rowCount_; ++row) {
            if (!convertRows(rows, row, 1, cancelled))
                return ScanResult::cancelled;
        }
        return ScanResult::decoded;
    }

  private:
    bool restart() {
        if (nextMarker(reader_) == kNoMarker)
            return false;
        bits_.reset();
        for (ComponentTables& tables : tables_)
            tables.predictor = 0;
        return true;
    }

    // Data that ran into a restart marker resumes there; anything else has no more data.
    bool canResume() const {
        const int code = bits_.stopMarker();
        return state_.restartInterval != 0 && code >= marker::rst0 && code <= marker::rst7;
    }

    // Turns count rows of the planes into the picture's rows from first on. Colour rows ask
    // whether to stop before each row.
    template <typename Cancelled>
    bool convertRows(std::uint8_t* rows, std::size_t first, std::size_t count,
                     const Cancelled& cancelled) {
        for (std::size_t r = 0; r < count; ++r) {
            std::uint8_t* out = rows + (first + r) * stride_;
            const std::uint8_t* luminance = luminance_.data() + r * width_;
            if (state_.componentCount == 1) {
                convertPlanarGreyRow(luminance, out, width_);
                continue;
            }
            if (cancelled())
                return false;
            const std::size_t colourRow = r / static_cast<std::size_t>(mcuHigh_) * width_;
            convertPlanarColourRow(luminance, blue_.data() + colourRow, red_.data() + colourRow,
                                   mcuWide_, out, width_);
        }
        return true;
    }

    void decodeGreyMcu(std::size_t column) {
        decodeBlock(bits_, tables_[0], luminance_.data() + column, width_);
    }

    // Luminance in Wide x High blocks, then one block of each colour difference.
    template <int Wide, int High>
    void decodeColourMcu(std::size_t column) {
        for (int v = 0; v < High; ++v) {
            for (int h = 0; h < Wide; ++h) {
                decodeBlock(bits_, tables_[0], luminance_.data() + 8 * (v * width_ + h) + column,
                            width_);
            }
        }
        const std::size_t colourColumn = column / Wide;
        decodeBlock(bits_, tables_[1], blue_.data() + colourColumn, width_);
        decodeBlock(bits_, tables_[2], red_.data() + colourColumn, width_);
    }

    JpegFileReader& reader_;
    JpegDecoderState& state_;
    EntropyBitReader bits_;
    std::size_t stride_;
    std::size_t width_;     // pixels in a row of the picture
    std::size_t rowCount_;  // rows of the picture, whole MCUs
    ComponentTables tables_[kMaxJpegComponents] = {};
    int mcuWide_ = 1;
    int mcuHigh_ = 1;
    void (ScanDecoder::*decodeMcu_)(std::size_t column) = nullptr;
    // The samples of one MCU row: luminance at full size, the colour differences at
    // 1 / mcuWide_ of the width and 1 / mcuHigh_ of the height.
    std::vector<std::uint8_t> luminance_;
    std::vector<std::uint8_t> blue_;
    std::vector<std::uint8_t> red_;
};

}  // namespace

ScanResult decodeScan(JpegFileReader& reader, JpegDecoderState& state, DecodedPicture& picture,
                      const CancelKeyCheck& checkCancelKey) {
    ScanDecoder decoder(reader, state, picture);
    return decoder.run(picture.pictureBits(), checkCancelKey);
}

}  // namespace topfland
