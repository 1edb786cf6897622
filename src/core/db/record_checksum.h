// The checksum behind every record written from now on: the four bytes "TfCk" and the CRC-32
// (the polynomial of zlib and PNG) of the record's bytes in front of it: the block's
// length, the block, and the picture path with its length when the entry has one.
//
// Readers find a record by its offset and read only what its length fields say, so a reader
// that knows nothing of the checksum reads a record with one as before, and the bytes behind
// it are never looked at. A record without one (written before) is followed by the next
// record's length or by the end of the file: a length is below 65,536, so its upper two bytes
// are 0, and "TfCk" can never be taken for one. Such a record is read as before, unchecked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace topfland {

inline constexpr std::size_t kChecksumSize = 8;

// The CRC-32 of the bytes, continued from crc (0 to begin).
std::uint32_t continueChecksum(std::uint32_t crc, const void* bytes, std::size_t size);

// Appends the checksum of the record's bytes to them.
void appendChecksum(std::vector<unsigned char>& recordBytes);

enum class ChecksumFound {
    none,     // no checksum behind the record: one written before checksums
    matches,  // the record is as it was written
    differs,  // the record, or its checksum, was changed since
};

// Judges the eight bytes behind a record whose bytes have the CRC-32 crc.
ChecksumFound judgeChecksum(const unsigned char (&behind)[kChecksumSize], std::uint32_t crc);

}  // namespace topfland
