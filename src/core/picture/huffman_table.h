// A Huffman table of a JPEG file with its decoding tables: the code-length walk over
// MINCODE/MAXCODE/VALPTR, and a lookup of the first bits that gives the same values faster.
#pragma once

#include <array>
#include <cstdint>

namespace topfland {

inline constexpr int kHuffmanLookaheadBits = 10;

struct HuffmanTable {
    std::array<std::uint8_t, 16> bits{};     // number of codes of length 1 to 16
    std::array<std::uint8_t, 256> values{};  // the symbols in code order
    int valueCount = 0;

    // Indexed by code length 1 to 16; maxCode is -1 for a length without codes.
    std::array<std::int32_t, 17> minCode{};
    std::array<std::int32_t, 17> maxCode{};
    std::array<std::int32_t, 17> valuePointer{};
    // Indexed by the next kHuffmanLookaheadBits bits: code length << 8 | symbol, or 0 when
    // the code is longer than the lookahead and the walk has to decide.
    std::array<std::uint16_t, 1 << kHuffmanLookaheadBits> lookahead{};

    // For AC tables, indexed like lookahead: a coefficient whose code and value bits both
    // lie within the lookahead, decoded in one step, or an end of block (a run of
    // kEndOfBlockRun, which reaches past any block). bits is 0 where there is neither.
    // Where the bits after a coefficient hold another short coefficient or an end of block,
    // the entry gives it too: its value, how far past the first it lies (kEndOfBlockRun + 1
    // for an end of block) and the bits of both. Without one, the second is the first again
    // (secondValue is value, secondAdvance 0 and pairBits bits).
    struct ShortCoefficient {
        std::int16_t value;
        std::uint8_t run;   // zeros before it
        std::uint8_t bits;  // code and value bits together
        std::int16_t secondValue;
        std::uint8_t secondAdvance;
        std::uint8_t pairBits;
    };
    static constexpr std::uint8_t kEndOfBlockRun = 63;
    std::array<ShortCoefficient, 1 << kHuffmanLookaheadBits> shortCoefficients{};
};

// A value of bits bits as a signed difference (EXTEND of the JPEG standard): the lower half
// of the range is negative.
inline int extendSigned(int value, int bits) {
    return value < (1 << (bits - 1)) ? value - (1 << bits) + 1 : value;
}

// Fills the decoding tables from bits and values.
void buildDecodingTables(HuffmanTable& table);

struct HuffmanResult {
    int value;
    int length;  // bits the code took
};

// Decodes one symbol from the next 16 bits (most significant first) by walking the code
// lengths. A bit pattern that is no code of 16 bits or fewer (only in damaged files) gives
// symbol 0 and takes all 16 bits.
HuffmanResult walkCodeLengths(const HuffmanTable& table, std::uint32_t next16Bits);

}  // namespace topfland
