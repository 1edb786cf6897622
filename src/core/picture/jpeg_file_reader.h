// Reads a JPEG file in 4096-byte pieces, byte by byte, and finds its markers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "seam/file_system.h"

namespace topfland {

// What nextMarker and readHeaderSegments give when the file ends or a segment is refused.
inline constexpr int kNoMarker = -1;

namespace marker {
inline constexpr int sof0 = 0xC0;
inline constexpr int sof1 = 0xC1;
inline constexpr int sof2 = 0xC2;
inline constexpr int dht = 0xC4;
inline constexpr int rst0 = 0xD0;
inline constexpr int rst7 = 0xD7;
inline constexpr int soi = 0xD8;
inline constexpr int eoi = 0xD9;
inline constexpr int sos = 0xDA;
inline constexpr int dqt = 0xDB;
inline constexpr int dri = 0xDD;
inline constexpr int app0 = 0xE0;
inline constexpr int app14 = 0xEE;
}  // namespace marker

class JpegFileReader {
  public:
    static constexpr std::size_t kPieceSize = 4096;

    explicit JpegFileReader(File& file) : file_(file) {}

    // The next byte, or -1 at the end of the file.
    int next() {
        if (pos_ == end_ && !refill())
            return -1;
        return buffer_[pos_++];
    }
    // The next byte without taking it, or -1 at the end of the file.
    int peek() {
        if (pos_ == end_ && !refill())
            return -1;
        return buffer_[pos_];
    }
    // Gives the byte just taken back; possible once after every next().
    void unget() { --pos_; }

    // Takes the next count bytes (1 to 8) as a big-endian number when the piece read holds
    // eight more bytes and none of the count is 0xFF; otherwise takes nothing and gives false.
    bool takeBytesWithoutFF(int count, std::uint64_t& value) {
        if (end_ - pos_ < 8)
            return false;
        const std::uint8_t* b = buffer_ + pos_;
        const std::uint64_t word = std::uint64_t{b[0]} << 56 | std::uint64_t{b[1]} << 48 |
                                   std::uint64_t{b[2]} << 40 | std::uint64_t{b[3]} << 32 |
                                   std::uint64_t{b[4]} << 24 | std::uint64_t{b[5]} << 16 |
                                   std::uint64_t{b[6]} << 8 | b[7];
        const std::uint64_t bytes = word >> (64 - 8 * count);
        // The top 8 - count bytes of bytes are zero, so they are 0xFF in inverted; a zero
        // byte of inverted is a 0xFF among the bytes taken.
        const std::uint64_t inverted = ~bytes;
        constexpr std::uint64_t kOnes = 0x0101010101010101u;
        if (((inverted - kOnes) & ~inverted & (kOnes << 7)) != 0)
            return false;
        pos_ += static_cast<std::size_t>(count);
        value = bytes;
        return true;
    }

    bool readByte(int& value);
    bool readWord(int& value);  // big-endian
    bool readBytes(std::uint8_t* data, std::size_t count);

    // True once a read found the end of the file: a refusal then means the file is cut short.
    bool endReached() const { return endReached_; }

  private:
    bool refill();

    File& file_;
    // Byte 0 keeps the last byte of the previous piece, so that unget works across a refill.
    std::uint8_t buffer_[1 + kPieceSize] = {};
    std::size_t pos_ = 1;
    std::size_t end_ = 1;
    bool endReached_ = false;
};

// Skips to the next marker: a 0xFF (and any 0xFF fill bytes) followed by a byte other than
// a stuffed 0x00. Gives the marker code, or kNoMarker when the file ends first.
int nextMarker(JpegFileReader& reader);

}  // namespace topfland
