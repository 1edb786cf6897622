/*
 * Walks the segments in front of a frame or scan, storing tables, restart interval and density in
 * the decoder state and tracing what it meets. One loop finds a marker, hands the segment to its
 * reader and goes on until a marker that the caller must handle. Each reader has to consume its
 * segment to the end, because the next marker search starts where it stopped. Tables stay in the
 * state until a later segment defines the same number again.
 */
#include "core/picture/jpeg_segments.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace topfland {
namespace {

// The format must take exactly one int; text beyond 31 characters is cut off.
void traceFormatted(Trace& trace, const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    trace.write(text);
}

// Traces bytes as "41(A)" each, 16 to a line; the line ends are part of the dump. Gives
// whether the dump ended with a line end.
bool dumpBytes(Trace& trace, const std::uint8_t* data, std::size_t count) {
    std::string line;
    for (std::size_t i = 0; i < count; ++i) {
        char text[8];
        const int byte = data[i];
        // Bytes below 0x20 are shown as a dot. This also keeps a zero byte from ending the text
        // early, and line ends in the data from breaking up the dump.
        std::snprintf(text, sizeof text, "%02X(%c)", byte, byte < 0x20 ? '.' : byte);
        line += text;
        if ((i + 1) % 16 == 0) {
            line += "\r\n";
            trace.write(line);
            line.clear();
        }
    }
    if (!line.empty())
        trace.write(line);
    return count > 0 && count % 16 == 0;
}

// Reads count bytes and dumps them, a piece at a time, so that a big Exif block needs no
// buffer of its size.
bool readAndDump(JpegFileReader& reader, Trace& trace, int count, bool& endedLine) {
    // A multiple of 16, so that each piece but the last ends on a full line and the dump runs on
    // as if made in one go.
    std::uint8_t piece[16 * 64];
    // Stays false for an empty segment, where nothing is dumped and no line end written.
    endedLine = false;
    while (count > 0) {
        const int size = std::min(count, static_cast<int>(sizeof piece));
        if (!reader.readBytes(piece, size))
            return false;
        endedLine = dumpBytes(trace, piece, size);
        count -= size;
    }
    return true;
}

// The length of a segment without its own two bytes; false when the file ends or the
// length is too short to be one.
bool readSegmentLength(JpegFileReader& reader, int& remaining) {
    int length = 0;
    if (!reader.readWord(length) || length < 2)
        return false;
    // A length of 2 is valid and leaves 0: a segment without content.
    remaining = length - 2;
    return true;
}

bool readQuantTables(JpegFileReader& reader, JpegDecoderState& state) {
    int remaining = 0;
    if (!readSegmentLength(reader, remaining))
        return false;
    while (remaining > 0) {
        int precisionAndNumber = 0;
        if (!reader.readByte(precisionAndNumber))
            return false;
        const int number = precisionAndNumber & 15;
        const bool wide = precisionAndNumber >= 16;
        // One byte for precision and number, then 64 values of one or two bytes. A segment of
        // length 132 leaves 130, which is two narrow tables: 130, 65, 0. Subtracting before the
        // read refuses a table that overruns its segment while the slot is still untouched.
        remaining -= wide ? 129 : 65;
        if (number >= kJpegTableSlots || remaining < 0)
            return false;
        QuantTable& table = state.quantTables[number].emplace();
        for (std::int16_t& value : table) {
            int read = 0;
            if (!(wide ? reader.readWord(read) : reader.readByte(read)))
                return false;
            value = static_cast<std::int16_t>(read);
        }
    }
    return true;
}

bool readHuffmanTables(JpegFileReader& reader, JpegDecoderState& state) {
    int remaining = 0;
    if (!readSegmentLength(reader, remaining))
        return false;
    while (remaining > 0) {
        int classAndNumber = 0;
        if (!reader.readByte(classAndNumber))
            return false;
        const int tableClass = classAndNumber >> 4;
        const int number = classAndNumber & 15;
        if (tableClass > 1 || number >= kJpegTableSlots)
            return false;
        HuffmanTable table;
        if (!reader.readBytes(table.bits.data(), table.bits.size()))
            return false;
        // The sixteen counts say how many codes there are of each length; their sum is the number
        // of value bytes that follow.
        for (const std::uint8_t count : table.bits)
            table.valueCount += count;
        // One byte for class and number, 16 counts and the values: a table of 12 codes takes 29
        // bytes. Both limits are tested before the values are read, so that an excessive count
        // never reaches readBytes.
        remaining -= 17 + table.valueCount;
        if (table.valueCount > 256 || remaining < 0)
            return false;
        // Read into the local table, which goes into its slot only when complete; a file that ends
        // here leaves an earlier table of that number as it was.
        if (!reader.readBytes(table.values.data(), table.valueCount))
            return false;
        (tableClass == 1 ? state.acTables : state.dcTables)[number] = table;
    }
    return true;
}

bool readRestartInterval(JpegFileReader& reader, JpegDecoderState& state) {
    int length = 0;
    if (!reader.readWord(length) || !reader.readWord(state.restartInterval))
        return false;
    traceFormatted(state.trace, "DRI:%04X\r\n", state.restartInterval);
    return true;
}

// Five bytes of identifier, two of version, one of units, four of density and two of thumbnail
// size; the last two are only traced.
constexpr int kJfifHeaderSize = 14;

// False when the file ends, or when a JFIF header names a major version other than 1.
bool readApp0(JpegFileReader& reader, JpegDecoderState& state) {
    state.trace.write("APP0:\r\n");
    int remaining = 0;
    if (!readSegmentLength(reader, remaining))
        return false;
    if (remaining >= kJfifHeaderSize) {
        std::uint8_t header[kJfifHeaderSize];
        if (!reader.readBytes(header, sizeof header))
            return false;
        dumpBytes(state.trace, header, sizeof header);
        // The 14 bytes never fill a line of 16, so the line end is always needed here.
        state.trace.write("\r\n");
        remaining -= kJfifHeaderSize;
        const bool jfif = header[0] == 'J' && header[1] == 'F' && header[2] == 'I' &&
                          header[3] == 'F' && header[4] == 0;
        // An APP0 with another identifier is no error: it is traced and leaves the density alone.
        if (jfif) {
            if (header[5] != 1)
                return false;
            state.units = header[7];
            // Big-endian: the bytes 0x00 and 0x48 give 72.
            state.horizontalDensity = header[8] << 8 | header[9];
            state.verticalDensity = header[10] << 8 | header[11];
        }
    }
    // Either what follows the header, such as a thumbnail, or the whole of a segment shorter than
    // 14 bytes.
    if (remaining != 0) {
        state.trace.write("APP0-Rest:\r\n");
        bool endedLine = false;
        if (!readAndDump(reader, state.trace, remaining, endedLine))
            return false;
        if (!endedLine)
            state.trace.write("\r\n");
    }
    return true;
}

bool traceOtherSegment(JpegFileReader& reader, Trace& trace, int code) {
    int remaining = 0;
    if (!readSegmentLength(reader, remaining))
        return false;
    traceFormatted(trace, "Marker %02X:\r\n", code);
    bool endedLine = false;
    // The dump also moves the reader past the segment. Without it, nextMarker would search the
    // content and could take markers of a thumbnail inside an Exif block for those of the picture.
    if (!readAndDump(reader, trace, remaining, endedLine))
        return false;
    trace.write("\r\n");
    return true;
}

// Frame markers (0xC0 to 0xCF without DHT 0xC4 and DAC 0xCC), SOI, EOI, SOS.
bool endsHeaderSegments(int code) {
    // Includes frame kinds the decoder does not read, such as 0xC3, so that the caller gets the
    // code and can tell them from damage.
    const bool frame = code >= 0xC0 && code <= 0xCF && code != marker::dht && code != 0xCC;
    return frame || code == marker::soi || code == marker::eoi || code == marker::sos;
}

}  // namespace

int readHeaderSegments(JpegFileReader& reader, JpegDecoderState& state) {
    for (;;) {
        const int code = nextMarker(reader);
        if (code == kNoMarker)
            return kNoMarker;
        if (endsHeaderSegments(code)) {
            traceFormatted(state.trace, "Marker %02X\r\n", code);
            // The reader now stands right behind the marker, with the frame or scan header still
            // to be read.
            return code;
        }
        bool ok = false;
        switch (code) {
            case marker::dht:
                ok = readHuffmanTables(reader, state);
                if (ok)
                    state.trace.write("DHT:data\r\n");
                break;
            case marker::dqt:
                ok = readQuantTables(reader, state);
                if (ok)
                    state.trace.write("DQT:data\r\n");
                break;
            case marker::dri:
                ok = readRestartInterval(reader, state);
                break;
            case marker::app0:
                ok = readApp0(reader, state);
                break;
            default:
                ok = traceOtherSegment(reader, state.trace, code);
                break;
        }
        // A refused segment and the end of the file give the same result; endReached() of the
        // reader tells them apart.
        if (!ok)
            return kNoMarker;
    }
}

}  // namespace topfland
