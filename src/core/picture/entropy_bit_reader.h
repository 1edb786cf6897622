// The bits of the entropy-coded data of a scan, with stuffed zero bytes removed.
#pragma once

#include <cstdint>

#include "core/picture/huffman_table.h"
#include "core/picture/jpeg_file_reader.h"

namespace topfland {

class EntropyBitReader {
  public:
    explicit EntropyBitReader(JpegFileReader& reader) : reader_(reader) {}

    // Forgets the bits held, as at the start of the scan and at every restart marker.
    void reset() {
        buffer_ = 0;
        count_ = 0;
        padding_ = 0;
        stopped_ = false;
        stopMarker_ = kNoMarker;
    }

    // Makes sure 32 bits are at hand: enough for a code and the bits of its value.
    void ensure() {
        if (count_ < 32)
            fill();
    }

    // The next n bits (n at most 16), taken; ensure() must have been called.
    int take(int n) {
        count_ -= n;
        return static_cast<int>((buffer_ >> count_) & ((1u << n) - 1));
    }

    // The next n bits without taking them, and taking them; ensure() must have been called.
    std::uint32_t peek(int n) const {
        return static_cast<std::uint32_t>(buffer_ >> (count_ - n)) & ((1u << n) - 1);
    }
    void skip(int n) { count_ -= n; }

    // One Huffman symbol; ensure() must have been called.
    int decode(const HuffmanTable& table) {
        const unsigned entry = table.lookahead[peek(kHuffmanLookaheadBits)];
        if (entry != 0) {
            count_ -= static_cast<int>(entry >> 8);
            return static_cast<int>(entry & 0xFF);
        }
        const HuffmanResult result = walkCodeLengths(table, peek(16));
        count_ -= result.length;
        return result.value;
    }

    // True when more bits were taken than the data held before a marker or the end of the
    // file: the data is damaged or cut short, and zero bits stood in for the missing ones.
    bool ranPastData() const { return count_ < padding_; }
    // The marker the data ran into, or kNoMarker for the end of the file.
    int stopMarker() const { return stopMarker_; }

  private:
    // Reads bytes until more than 56 bits are held. A marker is left in the file for the
    // restart handling; from there on, and at the end of the file, zero bits are fed.
    void fill() {
        while (count_ <= 56) {
            int byte = 0;
            if (!stopped_) {
                byte = reader_.next();
                if (byte == 0xFF) {
                    const int after = reader_.peek();
                    if (after == 0x00) {
                        reader_.next();
                    } else {
                        reader_.unget();
                        stop(after < 0 ? kNoMarker : after);
                    }
                } else if (byte < 0) {
                    stop(kNoMarker);
                }
            }
            if (stopped_) {
                byte = 0;
                // Beyond 64 the buffer holds nothing but padding; 65 keeps that known.
                padding_ = padding_ + 8 > 64 ? 65 : padding_ + 8;
            }
            buffer_ = buffer_ << 8 | static_cast<std::uint64_t>(byte);
            count_ += 8;
        }
    }

    void stop(int marker) {
        stopped_ = true;
        stopMarker_ = marker;
    }

    JpegFileReader& reader_;
    std::uint64_t buffer_ = 0;
    int count_ = 0;
    int padding_ = 0;  // zero bits fed at the low end of the buffer
    bool stopped_ = false;
    int stopMarker_ = kNoMarker;
};

}  // namespace topfland
