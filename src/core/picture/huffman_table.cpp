/*
 * Turns the code counts and symbols of a Huffman table into its decoding tables, and decodes a
 * symbol by walking the code lengths. The limits per length have to be built first, because the
 * lookahead is filled by running that same walk on every prefix, so both ways agree.
 */
#include "core/picture/huffman_table.h"

namespace topfland {

void buildDecodingTables(HuffmanTable& table) {
    std::int32_t code = 0;
    int pointer = 0;
    for (int length = 1; length <= 16; ++length) {
        const int count = table.bits[length - 1];
        if (count == 0) {
            table.maxCode[length] = -1;
            table.minCode[length] = 0;
            table.valuePointer[length] = 0;
        } else {
            table.valuePointer[length] = pointer;
            table.minCode[length] = code;
            code += count;
            pointer += count;
            table.maxCode[length] = code - 1;
        }
        // The next length starts at twice the code after the last one: two codes of length 2 are 0
        // and 1, so those of length 3 start at 4.
        code <<= 1;
    }
    const int shift = 16 - kHuffmanLookaheadBits;
    for (std::uint32_t prefix = 0; prefix < table.lookahead.size(); ++prefix) {
        // The prefix is padded with zeros to 16 bits; a match longer than the lookahead may rest
        // on that padding, so its entry becomes 0.
        const HuffmanResult result = walkCodeLengths(table, prefix << shift);
        const bool fits = result.length <= kHuffmanLookaheadBits;
        table.lookahead[prefix] =
            fits ? static_cast<std::uint16_t>(result.length << 8 | result.value) : 0;

        const int size = result.value & 15;
        const int run = result.value >> 4;
        const int bits = result.length + size;
        if (fits && size != 0 && bits <= kHuffmanLookaheadBits) {
            // Symbol 0x12 behind a 3-bit code has run 1, size 2 and bits 5, so the value is prefix
            // >> 4 & 3; value bits 01 give -2.
            const int valueBits =
                static_cast<int>(prefix >> (kHuffmanLookaheadBits - bits)) & ((1 << size) - 1);
            table.shortCoefficients[prefix] = {
                static_cast<std::int16_t>(extendSigned(valueBits, size)),
                static_cast<std::uint8_t>(run), static_cast<std::uint8_t>(bits)};
        } else if (fits && size == 0 && run != 15) {
            // Every symbol of size 0 but the run of sixteen zeros ends the block.
            table.shortCoefficients[prefix] = {0, HuffmanTable::kEndOfBlockRun,
                                               static_cast<std::uint8_t>(result.length)};
        } else {
            table.shortCoefficients[prefix] = {0, 0, 0};
        }
    }
}

HuffmanResult walkCodeLengths(const HuffmanTable& table, std::uint32_t next16Bits) {
    for (int length = 1; length <= 16; ++length) {
        const std::int32_t code = static_cast<std::int32_t>(next16Bits >> (16 - length));
        if (code <= table.maxCode[length]) {
            // Reaching this length means code >= minCode, and code <= maxCode keeps the
            // index within the values of this length.
            return {table.values[table.valuePointer[length] + code - table.minCode[length]],
                    length};
        }
    }
    return {0, 16};
}

}  // namespace topfland
