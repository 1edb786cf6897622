#include "core/picture/jpeg_scan.h"

#include <cstring>

#include "core/picture/entropy_bit_reader.h"
#include "core/picture/inverse_dct.h"
#include "core/picture/mcu_row_samples.h"
#include "core/picture/zigzag_order.h"

namespace topfland {
namespace {

// What one scan component decodes with.
struct ComponentTables {
    const HuffmanTable* dc;
    const HuffmanTable* ac;
    const QuantTable* quant;
    std::int16_t predictor;
};

// A block's dequantised coefficients in natural order, and the rows that got an AC
// coefficient (none: the block has only its DC coefficient).
struct DecodedBlock {
    alignas(16) std::int16_t coefficients[64];
    unsigned rows;
};

// Decodes the coefficients of one block. The bits at hand stay in a local window, in
// registers, while the block is decoded.
void decodeCoefficients(EntropyBitReader& reader, ComponentTables& tables, DecodedBlock& block) {
    std::int16_t* coefficients = block.coefficients;
    // Zeroed in 16-byte pieces: zero-initialising the whole array compiles to a string
    // instruction that is slow to start.
    for (int i = 0; i < 64; i += 8)
        std::memset(coefficients + i, 0, 16);
    const QuantTable& quant = *tables.quant;
    BitWindow bits = reader.ensured(reader.window());

    tables.predictor =
        static_cast<std::int16_t>(tables.predictor + decodeDcDifference(bits, *tables.dc));
    coefficients[0] = static_cast<std::int16_t>(tables.predictor * quant[0]);

    unsigned rows = 0;
    const HuffmanTable& ac = *tables.ac;
    for (int k = 1; k < 64; ++k) {
        bits = reader.ensuredForLookahead(bits);
        const HuffmanTable::ShortCoefficient& known =
            ac.shortCoefficients[bits.peek(kHuffmanLookaheadBits)];
        int value = 0;
        if (known.bits != 0) {
            // The common case: code and value, or an end of block, in one look, often with
            // the next coefficient or end of block.
            k += known.run;
            if (k > 63) {
                bits.skip(known.bits);
                break;  // an end of block, or a run past the block in damaged data
            }
            coefficients[kNaturalOrder[k]] = static_cast<std::int16_t>(known.value * quant[k]);
            rows |= kRowBit[k];
            const int next = k + known.secondAdvance;
            if (next > 63) {
                // The second ends the block, lies past it in damaged data, or belongs to the
                // next block: the last coefficient has no end of block after it.
                bits.skip(k == 63 ? known.bits : known.pairBits);
                break;
            }
            bits.skip(known.pairBits);
            k = next;
            value = known.secondValue;
        } else {
            bits = reader.ensured(bits);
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
    block.rows = rows;
}

// Transforms a decoded block into 8 rows of 8 samples, stride bytes apart.
void transformBlock(DecodedBlock& block, std::uint8_t* out, std::size_t stride, PictureCode code) {
    if (block.rows != 0) {
        inverseDct(block.coefficients, out, stride, block.rows | 1u, code);
    } else {
        inverseDctOfDcOnly(block.coefficients[0], out, stride);
    }
}

// Decodes MCU row after MCU row into one sample plane per component, and turns each MCU row
// into blue, green and red while its samples are still in the cache.
class ScanDecoder {
  public:
    ScanDecoder(JpegFileReader& reader, JpegDecoderState& state, DecodedPicture& picture)
        : state_(state), bits_(reader), samples_(state, picture) {
        for (int i = 0; i < state.componentCount; ++i) {
            const JpegComponent& component = state.components[i];
            HuffmanTable& dc = *state.dcTables[component.dcTable];
            HuffmanTable& ac = *state.acTables[component.acTable];
            buildDecodingTables(dc);
            buildDecodingTables(ac);
            tables_[i] = {&dc, &ac, &*state.quantTables[component.quantTable], 0};
        }
        const int layout =
            state.componentCount == 1 ? 0 : 2 * samples_.mcuHigh() + samples_.mcuWide();
        decodeMcu_ = layout == 0   ? &ScanDecoder::decodeGreyMcu
                     : layout == 3 ? &ScanDecoder::decodeColourMcu<1, 1>
                     : layout == 4 ? &ScanDecoder::decodeColourMcu<2, 1>
                     : layout == 5 ? &ScanDecoder::decodeColourMcu<1, 2>
                                   : &ScanDecoder::decodeColourMcu<2, 2>;
    }

    ScanResult run(std::uint8_t* rows, const CancelKeyCheck& checkCancelKey) {
        const int blocksAcross = (state_.frameWidth + 7) / 8;
        const int blocksDown = (state_.frameHeight + 7) / 8;
        const int mcuWide = samples_.mcuWide();
        const int mcuHigh = samples_.mcuHigh();
        const auto cancelled = [&] { return checkCancelKey && checkCancelKey() != 0; };
        int countdown = state_.restartInterval;
        bits_.reset();
        std::size_t row = 0;
        for (int b = 0; b < blocksDown; b += mcuHigh) {
            if (cancelled())
                return ScanResult::cancelled;
            for (int c = 0; c < blocksAcross; c += mcuWide) {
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
            if (!samples_.convertMcuRow(rows, row, cancelled))
                return ScanResult::cancelled;
            row += 8 * static_cast<std::size_t>(mcuHigh);
        }
        if (!samples_.convertRowsBelow(rows, row, cancelled))
            return ScanResult::cancelled;
        return ScanResult::decoded;
    }

  private:
    bool restart() {
        if (!bits_.restart())
            return false;
        for (ComponentTables& tables : tables_)
            tables.predictor = 0;
        return true;
    }

    // Data that ran into a restart marker resumes there; anything else has no more data.
    bool canResume() const { return state_.restartInterval != 0 && bits_.stoppedAtRestart(); }

    void decodeGreyMcu(std::size_t column) {
        decodeCoefficients(bits_, tables_[0], blocks_[0]);
        transformBlock(blocks_[0], samples_.plane(0) + column, samples_.stride(), samples_.code());
    }

    // Luminance in Wide x High blocks, then one block of each colour difference. All of
    // them are decoded before any is transformed, so that the decoding loop and the
    // transform each run several times in a row.
    template <int Wide, int High>
    void decodeColourMcu(std::size_t column) {
        constexpr int kLuminance = Wide * High;
        for (int b = 0; b < kLuminance; ++b)
            decodeCoefficients(bits_, tables_[0], blocks_[b]);
        decodeCoefficients(bits_, tables_[1], blocks_[kLuminance]);
        decodeCoefficients(bits_, tables_[2], blocks_[kLuminance + 1]);

        const std::size_t stride = samples_.stride();
        const PictureCode code = samples_.code();
        for (int b = 0; b < kLuminance; ++b)
            transformBlock(blocks_[b],
                           samples_.plane(0) + 8 * ((b / Wide) * stride + b % Wide) + column,
                           stride, code);
        const std::size_t colourColumn = column / Wide;
        transformBlock(blocks_[kLuminance], samples_.plane(1) + colourColumn, stride, code);
        transformBlock(blocks_[kLuminance + 1], samples_.plane(2) + colourColumn, stride, code);
    }

    JpegDecoderState& state_;
    EntropyBitReader bits_;
    McuRowSamples samples_;
    ComponentTables tables_[kMaxJpegComponents] = {};
    DecodedBlock blocks_[6];  // the blocks of one MCU: at most four of luminance and two more
    void (ScanDecoder::*decodeMcu_)(std::size_t column) = nullptr;
};

}  // namespace

ScanResult decodeScan(JpegFileReader& reader, JpegDecoderState& state, DecodedPicture& picture,
                      const CancelKeyCheck& checkCancelKey) {
    ScanDecoder decoder(reader, state, picture);
    return decoder.run(picture.pictureBits(), checkCancelKey);
}

}  // namespace topfland
