#include "core/picture/progressive_scan.h"

namespace topfland {
namespace {

// One end-of-band run: 2^r blocks and r more bits, this block being the first of them.
int endOfBandRun(BitWindow& bits, int r) {
    return (1 << r) + (r != 0 ? bits.take(r) : 0) - 1;
}

// A coefficient known to be non-zero from earlier scans gets its next bit: added away from
// zero, unless it is there already.
void refine(BitWindow& bits, std::int16_t& coefficient, int bit) {
    if (bits.take(1) != 0 && (coefficient & bit) == 0)
        coefficient = static_cast<std::int16_t>(coefficient + (coefficient >= 0 ? bit : -bit));
}

// What one component of the scan decodes with.
struct ScanComponent {
    ComponentBlocks* blocks;
    const HuffmanTable* dc;
    const HuffmanTable* ac;
    int predictor;
};

class ProgressiveScanDecoder {
  public:
    ProgressiveScanDecoder(JpegFileReader& reader, JpegDecoderState& state,
                           ProgressiveCoefficients& coefficients)
        : state_(state), bits_(reader), coefficients_(coefficients) {
        const bool dc = state.spectralStart == 0;
        for (int i = 0; i < state.componentCount; ++i) {
            const int index = state.scanComponents[i];
            const JpegComponent& component = state.components[index];
            ComponentBlocks& blocks = coefficients.components[index];
            if (!blocks.quantKept) {
                blocks.quant = *state.quantTables[component.quantTable];
                blocks.quantKept = true;
            }
            ScanComponent& scan = components_[i];
            scan = {&blocks, nullptr, nullptr, 0};
            if (dc && state.approximationHigh == 0) {
                scan.dc = &*state.dcTables[component.dcTable];
                buildDecodingTables(*state.dcTables[component.dcTable]);
            } else if (!dc) {
                scan.ac = &*state.acTables[component.acTable];
                buildDecodingTables(*state.acTables[component.acTable]);
            }
        }
    }

    ScanResult run(const CancelKeyCheck& checkCancelKey) {
        bits_.reset();
        countdown_ = state_.restartInterval;
        // A scan of one component codes its own blocks one by one; one of several codes
        // whole MCUs.
        const bool single = state_.componentCount == 1;
        const ComponentBlocks& first = *components_[0].blocks;
        const int down = single ? first.usedDown : coefficients_.mcusDown;
        const int across = single ? first.usedAcross : coefficients_.mcusAcross;
        for (int row = 0; row < down; ++row) {
            if (checkCancelKey && checkCancelKey() != 0)
                return ScanResult::cancelled;
            for (int column = 0; column < across; ++column) {
                if (!restartWhenDue())
                    return ScanResult::cutShort;
                if (single) {
                    decodeBlock(components_[0], components_[0].blocks->block(row, column));
                } else {
                    decodeMcu(row, column);
                }
                if (bits_.ranPastData() && !canResume())
                    return ScanResult::cutShort;
            }
        }
        return ScanResult::decoded;
    }

  private:
    // Data that ran into a restart marker resumes there; anything else has no more data.
    bool canResume() const { return state_.restartInterval != 0 && bits_.stoppedAtRestart(); }

    bool restartWhenDue() {
        if (state_.restartInterval == 0)
            return true;
        if (countdown_ == 0) {
            if (!bits_.restart())
                return false;
            for (ScanComponent& component : components_)
                component.predictor = 0;
            eobRun_ = 0;
            countdown_ = state_.restartInterval;
        }
        --countdown_;
        return true;
    }

    void decodeMcu(int row, int column) {
        for (int i = 0; i < state_.componentCount; ++i) {
            ScanComponent& component = components_[i];
            ComponentBlocks& blocks = *component.blocks;
            for (int v = 0; v < blocks.high; ++v) {
                for (int h = 0; h < blocks.wide; ++h)
                    decodeBlock(component,
                                blocks.block(row * blocks.high + v, column * blocks.wide + h));
            }
        }
    }

    void decodeBlock(ScanComponent& component, std::int16_t* block) {
        const int start = state_.spectralStart;
        const int end = state_.spectralEnd;
        const int low = state_.approximationLow;
        if (start == 0) {
            if (state_.approximationHigh == 0)
                decodeDcFirst(bits_, *component.dc, component.predictor, low, block);
            else
                decodeDcRefinement(bits_, low, block);
        } else if (state_.approximationHigh == 0) {
            decodeAcFirst(bits_, *component.ac, start, end, low, eobRun_, block);
        } else {
            decodeAcRefinement(bits_, *component.ac, start, end, low, eobRun_, block);
        }
    }

    JpegDecoderState& state_;
    EntropyBitReader bits_;
    ProgressiveCoefficients& coefficients_;
    ScanComponent components_[kMaxJpegComponents] = {};
    int countdown_ = 0;
    int eobRun_ = 0;
};

}  // namespace

void decodeDcFirst(EntropyBitReader& reader, const HuffmanTable& dc, int& predictor, int low,
                   std::int16_t* block) {
    BitWindow bits = reader.ensured(reader.window());
    predictor = static_cast<std::int16_t>(predictor + decodeDcDifference(bits, dc));
    block[0] = static_cast<std::int16_t>(predictor * (1 << low));
    reader.resume(bits);
}

void decodeDcRefinement(EntropyBitReader& reader, int low, std::int16_t* block) {
    BitWindow bits = reader.ensured(reader.window());
    if (bits.take(1) != 0)
        block[0] = static_cast<std::int16_t>(block[0] | (1 << low));
    reader.resume(bits);
}

void decodeAcFirst(EntropyBitReader& reader, const HuffmanTable& ac, int start, int end, int low,
                   int& eobRun, std::int16_t* block) {
    if (eobRun > 0) {
        --eobRun;
        return;
    }
    BitWindow bits = reader.window();
    for (int k = start; k <= end; ++k) {
        bits = reader.ensured(bits);
        // Most coefficients: code and value in one look (an end of band takes the long way,
        // as its run may have bits of its own).
        const HuffmanTable::ShortCoefficient& known =
            ac.shortCoefficients[bits.peek(kHuffmanLookaheadBits)];
        if (known.bits != 0 && known.run != HuffmanTable::kEndOfBlockRun) {
            bits.skip(known.bits);
            k += known.run;
            if (k > end)
                break;  // a run past the band, in damaged data
            block[k] = static_cast<std::int16_t>(known.value * (1 << low));
            continue;
        }
        const int runAndSize = bits.decode(ac);
        const int run = runAndSize >> 4;
        const int size = runAndSize & 15;
        if (size == 0) {
            if (run != 15) {
                eobRun = endOfBandRun(bits, run);
                break;
            }
            k += 15;  // sixteen zeros
            continue;
        }
        k += run;
        if (k > end)
            break;  // a run past the band, in damaged data
        block[k] = static_cast<std::int16_t>(extendSigned(bits.take(size), size) * (1 << low));
    }
    reader.resume(bits);
}

void decodeAcRefinement(EntropyBitReader& reader, const HuffmanTable& ac, int start, int end,
                        int low, int& eobRun, std::int16_t* block) {
    const int bit = 1 << low;
    BitWindow bits = reader.window();
    int k = start;
    if (eobRun == 0) {
        for (; k <= end; ++k) {
            bits = reader.ensured(bits);
            const int runAndSize = bits.decode(ac);
            int zeros = runAndSize >> 4;  // coefficients still zero to pass over
            int value = 0;
            if ((runAndSize & 15) != 0) {
                // A newly non-zero coefficient (its size is 1 in sound data), then its sign.
                value = bits.take(1) != 0 ? bit : -bit;
            } else if (zeros != 15) {
                eobRun = endOfBandRun(bits, zeros) + 1;
                break;
            }
            // Passes over zeros coefficients that are zero so far, refining the non-zero
            // ones between them, and stops on the next zero one: the new coefficient's place
            // (for sixteen zeros, the sixteenth).
            for (; k <= end; ++k) {
                std::int16_t& coefficient = block[k];
                if (coefficient != 0) {
                    bits = reader.ensured(bits);
                    refine(bits, coefficient, bit);
                } else if (--zeros < 0) {
                    break;
                }
            }
            if (value != 0 && k <= end)
                block[k] = static_cast<std::int16_t>(value);
        }
    }
    if (eobRun > 0) {
        // The rest of the band holds no new coefficient; the non-zero ones get their bit.
        for (; k <= end; ++k) {
            if (block[k] != 0) {
                bits = reader.ensured(bits);
                refine(bits, block[k], bit);
            }
        }
        --eobRun;
    }
    reader.resume(bits);
}

ScanResult decodeProgressiveScan(JpegFileReader& reader, JpegDecoderState& state,
                                 ProgressiveCoefficients& coefficients,
                                 const CancelKeyCheck& checkCancelKey) {
    ProgressiveScanDecoder decoder(reader, state, coefficients);
    return decoder.run(checkCancelKey);
}

}  // namespace topfland
