#include "core/db/record_checksum.h"

#include <zlib.h>

#include <cstring>

namespace topfland {
namespace {

constexpr unsigned char kMark[4] = {'T', 'f', 'C', 'k'};

}  // namespace

// zlib's CRC-32 gives the same values as LZO's, which wrote the checksums at first, several
// times faster: every reader checks every record it reads.
std::uint32_t continueChecksum(std::uint32_t crc, const void* bytes, std::size_t size) {
    return static_cast<std::uint32_t>(
        crc32_z(crc, static_cast<const unsigned char*>(bytes), static_cast<z_size_t>(size)));
}

void appendChecksum(std::vector<unsigned char>& recordBytes) {
    const std::uint32_t crc = continueChecksum(0, recordBytes.data(), recordBytes.size());
    recordBytes.insert(recordBytes.end(), std::begin(kMark), std::end(kMark));
    for (int shift = 0; shift < 32; shift += 8)
        recordBytes.push_back(static_cast<unsigned char>(crc >> shift));
}

ChecksumFound judgeChecksum(const unsigned char (&behind)[kChecksumSize], std::uint32_t crc) {
    if (std::memcmp(behind, kMark, sizeof kMark) != 0)
        return ChecksumFound::none;
    std::uint32_t stored = 0;
    for (int i = 3; i >= 0; --i)
        stored = (stored << 8) | behind[sizeof kMark + static_cast<std::size_t>(i)];
    return stored == crc ? ChecksumFound::matches : ChecksumFound::differs;
}

}  // namespace topfland
