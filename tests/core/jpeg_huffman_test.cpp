#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/picture/entropy_bit_reader.h"
#include "core/picture/huffman_table.h"
#include "support/fake_platform.h"

namespace topfland {
namespace {

using testing::TempFolder;

// The decoder tables and the bit-by-bit decoding exactly as the JPEG standard writes them
// (F.2.2.3), as the reference for the faster decoding. A pattern that is no code of 16 bits
// or fewer gives symbol 0 after 16 bits.
HuffmanResult decodeBitByBit(const HuffmanTable& table, std::uint32_t pattern) {
    int minCode[17] = {};
    int maxCode[17] = {};
    int valuePointer[17] = {};
    int code = 0;
    int pointer = 0;
    for (int l = 1; l <= 16; ++l) {
        maxCode[l] = -1;
        if (table.bits[l - 1] != 0) {
            valuePointer[l] = pointer;
            minCode[l] = code;
            code += table.bits[l - 1];
            pointer += table.bits[l - 1];
            maxCode[l] = code - 1;
        }
        code <<= 1;
    }
    int l = 1;
    code = static_cast<int>(pattern >> 15) & 1;
    while (code > maxCode[l]) {
        if (l == 16)
            return {0, 16};
        ++l;
        code = code * 2 + static_cast<int>((pattern >> (16 - l)) & 1);
    }
    return {table.values[valuePointer[l] + code - minCode[l]], l};
}

// Writes bits most significant first, stuffing a zero byte behind every 0xFF.
class BitWriter {
  public:
    void put(std::uint32_t value, int count) {
        for (int i = count - 1; i >= 0; --i) {
            current_ = static_cast<unsigned char>(current_ << 1 | ((value >> i) & 1));
            if (++filled_ == 8) {
                bytes.push_back(current_);
                if (current_ == 0xFF)
                    bytes.push_back(0x00);
                current_ = 0;
                filled_ = 0;
            }
        }
    }
    std::vector<unsigned char> bytes;

  private:
    unsigned char current_ = 0;
    int filled_ = 0;
};

HuffmanTable tableOf(const std::vector<int>& counts) {
    HuffmanTable table;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        table.bits[i] = static_cast<std::uint8_t>(counts[i]);
        table.valueCount += counts[i];
    }
    for (int i = 0; i < 256; ++i)
        table.values[i] = static_cast<std::uint8_t>(i * 37 + 11);
    buildDecodingTables(table);
    return table;
}

// The bytes as a file of the folder, opened for reading.
std::unique_ptr<File> openBytes(const TempFolder& folder, const std::vector<unsigned char>& bytes) {
    testing::writeWholeFile(folder.file("bits"), bytes);
    OpenStatus status;
    return PosixFileSystem().open(folder.file("bits"), OpenMode::readOnly, status);
}

TEST(HuffmanDecoding, EveryBitPatternDecodesAsBitByBit) {
    const std::vector<std::vector<int>> tables = {
        {0, 1, 5, 1, 1, 1, 1, 1, 1},                         // luminance DC of Annex K
        {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 125},  // luminance AC of Annex K
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2},    // codes up to 16 bits
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},    // one code, no others
        {3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},    // more codes than fit
        {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 200},  // lengths that skip
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},    // no codes at all
    };
    TempFolder folder;
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const HuffmanTable table = tableOf(tables[t]);
        BitWriter writer;
        for (std::uint32_t pattern = 0; pattern < 0x10000; ++pattern)
            writer.put(pattern, 16);
        const auto file = openBytes(folder, writer.bytes);
        ASSERT_TRUE(file);
        JpegFileReader reader(*file);
        EntropyBitReader bits(reader);
        bits.reset();
        for (std::uint32_t pattern = 0; pattern < 0x10000; ++pattern) {
            const HuffmanResult expected = decodeBitByBit(table, pattern);
            bits.ensure();
            const int value = bits.decode(table);
            ASSERT_EQ(value, expected.value) << "table " << t << " pattern " << pattern;
            bits.take(16 - expected.length);  // to the next pattern
        }
        EXPECT_FALSE(bits.ranPastData());
    }
}

TEST(HuffmanDecoding, CodesAndValueBitsReadBackThroughStuffing) {
    const HuffmanTable table = tableOf({0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 125});
    // The codes of the symbols in code order, as the standard assigns them.
    std::vector<std::pair<std::uint32_t, int>> codes;
    std::uint32_t code = 0;
    for (int length = 1; length <= 16; ++length, code <<= 1) {
        for (int i = 0; i < table.bits[length - 1]; ++i)
            codes.push_back({code++, length});
    }
    std::mt19937 random(7);
    BitWriter writer;
    struct Step {
        int symbol, extraBits, extra;
    };
    std::vector<Step> steps;
    for (int i = 0; i < 20000; ++i) {
        const int symbol = static_cast<int>(random() % codes.size());
        const int extraBits = static_cast<int>(random() % 16);
        const int extra = static_cast<int>(random() & ((1u << extraBits) - 1));
        // Runs of one bits make many 0xFF bytes, and so many stuffed zeros.
        writer.put(codes[symbol].first, codes[symbol].second);
        writer.put(extra, extraBits);
        steps.push_back({symbol, extraBits, extra});
    }
    writer.put(0x7F, 7);  // pad to a whole byte with one bits
    writer.bytes.push_back(0xFF);
    writer.bytes.push_back(0xD9);

    TempFolder folder;
    const auto file = openBytes(folder, writer.bytes);
    ASSERT_TRUE(file);
    JpegFileReader reader(*file);
    EntropyBitReader bits(reader);
    bits.reset();
    for (const Step& step : steps) {
        bits.ensure();
        ASSERT_EQ(bits.decode(table), table.values[step.symbol]);
        if (step.extraBits > 0) {
            ASSERT_EQ(bits.take(step.extraBits), step.extra);
        }
    }
    EXPECT_FALSE(bits.ranPastData());
    bits.ensure();
    bits.take(16);
    EXPECT_TRUE(bits.ranPastData());
    EXPECT_EQ(bits.stopMarker(), 0xD9);
    // The marker stays in the file for whoever looks for it next.
    EXPECT_EQ(nextMarker(reader), 0xD9);
}

// What the lookahead must know after a short coefficient: the next symbol decoded bit by bit
// from the bits after it, where that symbol and its value bits fit in what is left.
TEST(HuffmanDecoding, SecondCoefficientsAgreeWithBitByBit) {
    for (const auto& counts : std::vector<std::vector<int>>{
             {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 125},  // luminance AC of Annex K
             {2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},    // short codes
         }) {
        HuffmanTable table = tableOf(counts);
        // Symbols with small sizes and runs, ends of block and the run of sixteen zeros.
        for (int i = 0; i < table.valueCount; ++i)
            table.values[i] = static_cast<std::uint8_t>(i % 5 == 4 ? (i % 2 ? 0x00 : 0xF0)
                                                                   : (i % 4) << 4 | (1 + i % 3));
        buildDecodingTables(table);
        constexpr int kLook = kHuffmanLookaheadBits;
        for (std::uint32_t prefix = 0; prefix < (1u << kLook); ++prefix) {
            const HuffmanTable::ShortCoefficient& entry = table.shortCoefficients[prefix];
            if (entry.bits == 0 || entry.run == HuffmanTable::kEndOfBlockRun) {
                EXPECT_EQ(entry.pairBits, entry.bits) << prefix;
                continue;
            }
            const std::uint32_t rest = (prefix << entry.bits) & ((1u << kLook) - 1);
            const HuffmanResult second = decodeBitByBit(table, rest << (16 - kLook));
            const int size = second.value & 15;
            const int run = second.value >> 4;
            const int bits = second.length + size;
            const bool known = entry.bits + bits <= kLook && (size != 0 || run != 15);
            SCOPED_TRACE(::testing::Message() << "prefix " << prefix);
            if (!known) {
                EXPECT_EQ(entry.pairBits, entry.bits);
                EXPECT_EQ(entry.secondAdvance, 0);
                EXPECT_EQ(entry.secondValue, entry.value);
                continue;
            }
            EXPECT_EQ(entry.pairBits, entry.bits + bits);
            if (size == 0) {
                EXPECT_GT(entry.secondAdvance, 63);  // an end of block
            } else {
                const int valueBits = static_cast<int>(rest >> (kLook - bits)) & ((1 << size) - 1);
                EXPECT_EQ(entry.secondAdvance, run + 1);
                EXPECT_EQ(entry.secondValue, extendSigned(valueBits, size));
            }
        }
    }
}

// The bit reader takes bytes at once only where none of them is 0xFF (a stuffed byte or a
// marker) and the piece read holds eight more.
TEST(JpegFileReader, TakesBytesAtOnceOnlyWithoutFF) {
    struct Case {
        std::vector<unsigned char> bytes;
        int count;
        bool taken;
        std::uint64_t value;
        int nextByte;  // what next() gives afterwards
    };
    const std::vector<Case> cases = {
        {{1, 2, 3, 4, 5, 6, 7, 8}, 8, true, 0x0102030405060708u, -1},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 3, true, 0x010203u, 4},
        {{0xFE, 2, 3, 0xFF, 0, 6, 7, 8}, 3, true, 0xFE0203u, 0xFF},  // the 0xFF lies beyond
        {{0xFE, 2, 3, 0xFF, 0, 6, 7, 8}, 4, false, 0, 0xFE},
        {{0xFF, 0, 3, 4, 5, 6, 7, 8}, 1, false, 0, 0xFF},
        {{1, 2, 3, 4, 5, 6, 7, 0xFF}, 8, false, 0, 1},
        {{1, 2, 3, 4, 5, 6, 7}, 1, false, 0, 1},  // fewer than eight bytes left
    };
    TempFolder folder;
    for (const Case& c : cases) {
        const auto file = openBytes(folder, c.bytes);
        ASSERT_TRUE(file);
        JpegFileReader reader(*file);
        ASSERT_EQ(reader.next(), c.bytes[0]);  // reads the piece
        reader.unget();
        std::uint64_t value = 0;
        ASSERT_EQ(reader.takeBytesWithoutFF(c.count, value), c.taken) << c.count;
        if (c.taken) {
            EXPECT_EQ(value, c.value);
        }
        EXPECT_EQ(reader.next(), c.nextByte);
    }
}

}  // namespace
}  // namespace topfland
