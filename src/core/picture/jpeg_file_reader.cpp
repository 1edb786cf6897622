/*
 * Fetches the file piece by piece behind next() and peek(), joins single bytes into words and
 * blocks, and looks for markers. All of it moves one shared position, so reads must follow the
 * order of the file.
 */
#include "core/picture/jpeg_file_reader.h"

namespace topfland {

bool JpegFileReader::refill() {
    // Kept for unget() after the refill; on the first call end_ is 1 and byte 0 is copied onto
    // itself.
    buffer_[0] = buffer_[end_ - 1];
    const std::size_t got = file_.read(buffer_ + 1, kPieceSize);
    if (got == 0) {
        endReached_ = true;
        return false;
    }
    pos_ = 1;
    end_ = 1 + got;
    return true;
}

bool JpegFileReader::readByte(int& value) {
    value = next();
    return value >= 0;
}

bool JpegFileReader::readWord(int& value) {
    int high = 0;
    int low = 0;
    if (!readByte(high) || !readByte(low))
        return false;
    value = high << 8 | low;
    return true;
}

bool JpegFileReader::readBytes(std::uint8_t* data, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const int byte = next();
        if (byte < 0)
            return false;
        data[i] = static_cast<std::uint8_t>(byte);
    }
    return true;
}

int nextMarker(JpegFileReader& reader) {
    for (;;) {
        int byte = reader.next();
        while (byte >= 0 && byte != 0xFF)
            byte = reader.next();
        while (byte == 0xFF)
            byte = reader.next();
        if (byte < 0)
            return kNoMarker;
        if (byte != 0x00)
            return byte;
    }
}

}  // namespace topfland
