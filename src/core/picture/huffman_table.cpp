#include "core/picture/huffman_table.h"

#include <algorithm>

namespace topfland {

namespace {

// The bits after a coefficient's are the prefix shifted up; a second coefficient or end of
// block whose bits all lie within what is left of the lookahead is known there.
void addSecondCoefficients(HuffmanTable& table) {
    constexpr std::uint32_t kMask = (1u << kHuffmanLookaheadBits) - 1;
    for (std::uint32_t prefix = 0; prefix <= kMask; ++prefix) {
        HuffmanTable::ShortCoefficient& first = table.shortCoefficients[prefix];
        if (first.bits == 0 || first.run == HuffmanTable::kEndOfBlockRun)
            continue;
        const HuffmanTable::ShortCoefficient& second =
            table.shortCoefficients[(prefix << first.bits) & kMask];
        if (second.bits == 0 || first.bits + second.bits > kHuffmanLookaheadBits)
            continue;
        first.secondValue = second.value;
        first.secondAdvance = static_cast<std::uint8_t>(second.run + 1);
        first.pairBits = static_cast<std::uint8_t>(first.bits + second.bits);
    }
}

}  // namespace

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
        code <<= 1;
    }
    // The lookahead gives what walking the code lengths gives for each prefix: the first
    // length whose maxCode the prefix's code does not exceed. Those of a length L are the
    // prefixes below (maxCode + 1) << (lookahead bits - L) that no shorter length took.
    table.lookahead.fill(0);
    std::int64_t covered = 0;
    for (int length = 1; length <= kHuffmanLookaheadBits; ++length) {
        if (table.maxCode[length] < 0)
            continue;
        const int spare = kHuffmanLookaheadBits - length;
        const std::int64_t end =
            std::min<std::int64_t>(static_cast<std::int64_t>(table.lookahead.size()),
                                   (static_cast<std::int64_t>(table.maxCode[length]) + 1) << spare);
        for (std::int64_t prefix = covered; prefix < end; ++prefix) {
            const std::int32_t codeOfLength = static_cast<std::int32_t>(prefix >> spare);
            const int value = table.values[static_cast<std::size_t>(
                table.valuePointer[length] + codeOfLength - table.minCode[length])];
            table.lookahead[static_cast<std::size_t>(prefix)] =
                static_cast<std::uint16_t>(length << 8 | value);
        }
        covered = std::max(covered, end);
    }
    for (std::uint32_t prefix = 0; prefix < table.lookahead.size(); ++prefix) {
        const unsigned entry = table.lookahead[prefix];
        const int length = static_cast<int>(entry >> 8);
        const int value = static_cast<int>(entry & 0xFF);
        const int size = value & 15;
        const int run = value >> 4;
        const int bits = length + size;
        if (entry != 0 && size != 0 && bits <= kHuffmanLookaheadBits) {
            const int valueBits =
                static_cast<int>(prefix >> (kHuffmanLookaheadBits - bits)) & ((1 << size) - 1);
            const auto coefficient = static_cast<std::int16_t>(extendSigned(valueBits, size));
            table.shortCoefficients[prefix] = {coefficient,
                                               static_cast<std::uint8_t>(run),
                                               static_cast<std::uint8_t>(bits),
                                               coefficient,
                                               0,
                                               static_cast<std::uint8_t>(bits)};
        } else if (entry != 0 && size == 0 && run != 15) {
            // Every symbol of size 0 but the run of sixteen zeros ends the block.
            const auto bits = static_cast<std::uint8_t>(length);
            table.shortCoefficients[prefix] = {0, HuffmanTable::kEndOfBlockRun, bits, 0, 0, bits};
        } else {
            table.shortCoefficients[prefix] = {0, 0, 0, 0, 0, 0};
        }
    }
    addSecondCoefficients(table);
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
