// The bits of the entropy-coded data of a scan, with stuffed zero bytes removed.
#pragma once

#include <cstdint>

#include "core/picture/huffman_table.h"
#include "core/picture/jpeg_file_reader.h"

namespace topfland {

// The bits at hand: the next count bits at the top of buffer, zeros below them. A value, so
// that a decoding loop can keep its copy in registers (EntropyBitReader::window).
struct BitWindow {
    std::uint64_t buffer = 0;
    int count = 0;

    // The next n bits (n at most 16) without taking them, and taking them.
    std::uint32_t peek(int n) const { return static_cast<std::uint32_t>(buffer >> 1 >> (63 - n)); }
    void skip(int n) {
        buffer <<= n;
        count -= n;
    }
    // The next n bits, taken.
    int take(int n) {
        const int value = static_cast<int>(peek(n));
        skip(n);
        return value;
    }

    // One Huffman symbol; 16 bits must be at hand.
    int decode(const HuffmanTable& table) {
        const unsigned entry = table.lookahead[peek(kHuffmanLookaheadBits)];
        if (entry != 0) {
            skip(static_cast<int>(entry >> 8));
            return static_cast<int>(entry & 0xFF);
        }
        const HuffmanResult result = walkCodeLengths(table, peek(16));
        skip(result.length);
        return result.value;
    }
};

// The DC difference of a block: a category from table, then that many bits. Categories
// above 15 exist only in damaged files; they add nothing. Where code and bits lie within the
// lookahead, the table's short coefficients give the difference in one look: a category of
// 0 reads there as an end of block, whose value is 0, and categories up to 15 as a run of 0.
inline int decodeDcDifference(BitWindow& bits, const HuffmanTable& table) {
    const HuffmanTable::ShortCoefficient& known =
        table.shortCoefficients[bits.peek(kHuffmanLookaheadBits)];
    if (known.bits != 0 && (known.run == 0 || known.run == HuffmanTable::kEndOfBlockRun)) {
        bits.skip(known.bits);
        return known.value;
    }
    const int category = bits.decode(table);
    return category > 0 && category < 16 ? extendSigned(bits.take(category), category) : 0;
}

class EntropyBitReader {
  public:
    explicit EntropyBitReader(JpegFileReader& reader) : reader_(reader) {}

    // Forgets the bits held, as at the start of the scan and at every restart marker.
    void reset() {
        window_ = {};
        padding_ = 0;
        stopped_ = false;
        stopMarker_ = kNoMarker;
    }

    // At a restart point: skips to the next marker and starts afresh behind it. False when
    // the file ends first.
    bool restart() {
        if (nextMarker(reader_) == kNoMarker)
            return false;
        reset();
        return true;
    }

    // The bits at hand, for a decoding loop to work on, and handing them back after it.
    BitWindow window() const { return window_; }
    void resume(BitWindow window) { window_ = window; }

    // window with at least 32 bits at hand: enough for a code and the bits of its value.
    BitWindow ensured(BitWindow window) { return window.count < 32 ? filled(window) : window; }
    // window with at least the lookahead's bits at hand: enough for a short coefficient.
    BitWindow ensuredForLookahead(BitWindow window) {
        return window.count < kHuffmanLookaheadBits ? filled(window) : window;
    }

    // The same steps on the reader's own window.
    void ensure() { window_ = ensured(window_); }
    std::uint32_t peek(int n) const { return window_.peek(n); }
    void skip(int n) { window_.skip(n); }
    int take(int n) { return window_.take(n); }
    int decode(const HuffmanTable& table) { return window_.decode(table); }

    // True when more bits were taken than the data held before a marker or the end of the
    // file: the data is damaged or cut short, and zero bits stood in for the missing ones.
    bool ranPastData() const { return window_.count < padding_; }
    // The marker the data ran into, or kNoMarker for the end of the file.
    int stopMarker() const { return stopMarker_; }
    // True when the data ran into a restart marker, where a scan with restarts resumes;
    // any other marker, and the end of the file, mean the data ends.
    bool stoppedAtRestart() const {
        return stopMarker_ >= marker::rst0 && stopMarker_ <= marker::rst7;
    }

  private:
    // window with bytes added until more than 56 bits are held: all at once where none of
    // them is 0xFF, else one by one (fillByteByByte).
    BitWindow filled(BitWindow window) {
        const int wanted = (64 - window.count) / 8;
        std::uint64_t bytes = 0;
        if (stopped_ || !reader_.takeBytesWithoutFF(wanted, bytes))
            return fillByteByByte(window);
        window.buffer |= bytes << (64 - window.count - 8 * wanted);
        window.count += 8 * wanted;
        return window;
    }

    // A marker is left in the file for the restart handling; from there on, and at the end
    // of the file, zero bits are fed.
    BitWindow fillByteByByte(BitWindow window);

    JpegFileReader& reader_;
    BitWindow window_;
    int padding_ = 0;  // zero bits fed at the low end of the buffer
    bool stopped_ = false;
    int stopMarker_ = kNoMarker;
};

}  // namespace topfland
