#include "core/picture/jpeg_scan.h"

#include <cstring>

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

// What one scan component decodes with.
struct ComponentTables {
    const HuffmanTable* dc;
    const HuffmanTable* ac;
    const QuantTable* quant;
    std::int16_t predictor;
};

// Decodes one block into 8 x 8 samples.
void decodeBlock(EntropyBitReader& bits, ComponentTables& tables, std::uint8_t samples[64]) {
    std::int16_t coefficients[64] = {};
    const QuantTable& quant = *tables.quant;

    bits.ensure();
    const int category = bits.decode(*tables.dc);
    // Categories above 15 exist only in damaged files; they add nothing.
    const int difference =
        category > 0 && category < 16 ? extendSigned(bits.take(category), category) : 0;
    tables.predictor = static_cast<std::int16_t>(tables.predictor + difference);
    coefficients[0] = static_cast<std::int16_t>(tables.predictor * quant[0]);

    bool anyAc = false;
    const HuffmanTable& ac = *tables.ac;
    for (int k = 1; k < 64; ++k) {
        bits.ensure();
        const HuffmanTable::ShortCoefficient& known =
            ac.shortCoefficients[bits.peek(kHuffmanLookaheadBits)];
        int value = 0;
        if (known.bits != 0) {
            // The common case: code and value in one look.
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
            break;  // a run past the block: damaged data
        coefficients[kNaturalOrder[k]] = static_cast<std::int16_t>(value * quant[k]);
        anyAc = true;
    }
    if (anyAc) {
        inverseDct(coefficients, samples);
    } else {
        inverseDctOfDcOnly(coefficients[0], samples);
    }
}

// Writes a block into byte 0 of 8 x 8 pixels.
void placeLuminance(const std::uint8_t samples[64], std::uint8_t* pixel, std::size_t stride) {
    for (int i = 0; i < 8; ++i, pixel += stride) {
        for (int j = 0; j < 8; ++j)
            pixel[3 * j] = samples[8 * i + j];
    }
}

// Writes a colour block into one byte of the pixels it covers, each sample spread over
// Wide x High pixels.
template <int Wide, int High>
void placeColour(const std::uint8_t samples[64], std::uint8_t* pixel, std::size_t stride) {
    for (int i = 0; i < 8; ++i) {
        for (int dv = 0; dv < High; ++dv, pixel += stride) {
            std::uint8_t* out = pixel;
            for (int j = 0; j < 8; ++j) {
                for (int dh = 0; dh < Wide; ++dh, out += 3)
                    *out = samples[8 * i + j];
            }
        }
    }
}

class ScanDecoder {
  public:
    ScanDecoder(JpegFileReader& reader, JpegDecoderState& state, DecodedPicture& picture)
        : reader_(reader), state_(state), bits_(reader), stride_(picture.rowStride()) {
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
    }

    ScanResult run(std::uint8_t* rows, const CancelKeyCheck& checkCancelKey) {
        const int blocksAcross = (state_.frameWidth + 7) / 8;
        const int blocksDown = (state_.frameHeight + 7) / 8;
        int countdown = state_.restartInterval;
        bits_.reset();
        for (int b = 0; b < blocksDown; b += mcuHigh_) {
            if (checkCancelKey && checkCancelKey() != 0)
                return ScanResult::cancelled;
            for (int c = 0; c < blocksAcross; c += mcuWide_) {
                if (state_.restartInterval != 0 && countdown == 0) {
                    if (!restart())
                        return ScanResult::cutShort;
                    countdown = state_.restartInterval;
                }
                (this->*decodeMcu_)(rows + static_cast<std::size_t>(b) * 8 * stride_ +
                                    static_cast<std::size_t>(c) * 8 * 3);
                if (bits_.ranPastData() && !canResume())
                    return ScanResult::cutShort;
                --countdown;
            }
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

    void decodeGreyMcu(std::uint8_t* mcu) {
        std::uint8_t samples[64];
        decodeBlock(bits_, tables_[0], samples);
        placeLuminance(samples, mcu, stride_);
    }

    // Luminance in Wide x High blocks, then one block of each colour difference.
    template <int Wide, int High>
    void decodeColourMcu(std::uint8_t* mcu) {
        std::uint8_t samples[64];
        for (int v = 0; v < High; ++v) {
            for (int h = 0; h < Wide; ++h) {
                decodeBlock(bits_, tables_[0], samples);
                placeLuminance(samples, mcu + 8 * (v * stride_ + 3 * h), stride_);
            }
        }
        for (int i = 1; i <= 2; ++i) {
            decodeBlock(bits_, tables_[i], samples);
            placeColour<Wide, High>(samples, mcu + i, stride_);
        }
    }

    JpegFileReader& reader_;
    JpegDecoderState& state_;
    EntropyBitReader bits_;
    std::size_t stride_;
    ComponentTables tables_[kMaxJpegComponents] = {};
    int mcuWide_ = 1;
    int mcuHigh_ = 1;
    void (ScanDecoder::*decodeMcu_)(std::uint8_t* mcu) = nullptr;
};

}  // namespace

ScanResult decodeScan(JpegFileReader& reader, JpegDecoderState& state, DecodedPicture& picture,
                      const CancelKeyCheck& checkCancelKey) {
    ScanDecoder decoder(reader, state, picture);
    const ScanResult result = decoder.run(picture.pictureBits(), checkCancelKey);
    if (result != ScanResult::decoded)
        return result;
    const std::size_t width = static_cast<std::size_t>(picture.pictureHeader.width);
    const std::size_t rows = picture.pictureHeader.sizeImage / picture.rowStride();
    const bool converted =
        convertToBgr(picture.pictureBits(), width, rows, picture.rowStride(), state.componentCount,
                     [&] { return checkCancelKey && checkCancelKey() != 0; });
    return converted ? ScanResult::decoded : ScanResult::cancelled;
}

}  // namespace topfland
