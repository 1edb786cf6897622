/*
 * Refills the bit window byte by byte where the bulk refill gives up, dropping the zero stuffed
 * after a 0xFF; from a marker or the end of the file on it feeds counted zero bits until reset.
 */
#include "core/picture/entropy_bit_reader.h"

namespace topfland {

BitWindow EntropyBitReader::fillByteByByte(BitWindow window) {
    while (window.count <= 56) {
        int byte = 0;
        if (!stopped_) {
            byte = reader_.next();
            if (byte == 0xFF) {
                const int after = reader_.peek();
                if (after == 0x00) {
                    reader_.next();
                } else {
                    reader_.unget();
                    stopped_ = true;
                    stopMarker_ = after < 0 ? kNoMarker : after;
                }
            } else if (byte < 0) {
                stopped_ = true;
                stopMarker_ = kNoMarker;
            }
        }
        if (stopped_) {
            byte = 0;
            // Beyond 64 the buffer holds nothing but padding; 65 keeps that known.
            padding_ = padding_ + 8 > 64 ? 65 : padding_ + 8;
        }
        // With 8 bits held the shift is 48, right below them; a count above 56 would make it
        // negative.
        window.buffer |= static_cast<std::uint64_t>(byte) << (56 - window.count);
        window.count += 8;
    }
    return window;
}

}  // namespace topfland
