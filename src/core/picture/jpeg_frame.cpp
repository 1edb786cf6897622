/*
 * Parses the frame and scan headers into the decoder state and then judges whether the scan
 * decoder can handle the combination. The frame header fills in identifiers, sampling factors and
 * quantisation table numbers; the scan header, read later, matches those identifiers and adds the
 * Huffman table numbers. scanIsDecodable needs both headers and the table segments to have been
 * read, because it checks the numbers against the slots filled by then.
 */
#include "core/picture/jpeg_frame.h"

namespace topfland {
namespace {

bool samplingFactorIn(int factor, int largest) {
    return factor >= 1 && factor <= largest;
}

bool samplingIsDecodable(const JpegDecoderState& state) {
    const JpegComponent& luminance = state.components[0];
    if (state.componentCount == 1) {
        // A one-component scan is decoded block by block, whatever its factors say.
        return samplingFactorIn(luminance.horizontal, 4) && samplingFactorIn(luminance.vertical, 4);
    }
    if (state.componentCount != kMaxJpegComponents)
        return false;
    if (!samplingFactorIn(luminance.horizontal, 2) || !samplingFactorIn(luminance.vertical, 2))
        return false;
    // The scan decoder keeps one block of each colour difference per MCU, so any other colour
    // factor has no place in its planes.
    for (int i = 1; i < state.componentCount; ++i) {
        if (state.components[i].horizontal != 1 || state.components[i].vertical != 1)
            return false;
    }
    return true;
}

template <typename Slots>
bool tableDefined(const Slots& slots, int number) {
    // The range test comes first because the number is taken from the file, up to 255 for a
    // quantisation table, and would otherwise index past the slots.
    return number >= 0 && number < kJpegTableSlots && slots[number].has_value();
}

}  // namespace

bool readFrameHeader(JpegFileReader& reader, JpegDecoderState& state) {
    int length = 0;
    int precision = 0;
    int height = 0;
    int width = 0;
    int count = 0;
    if (!reader.readWord(length) || !reader.readByte(precision) || !reader.readWord(height) ||
        !reader.readWord(width) || !reader.readByte(count))
        return false;
    // The size is kept in 16 signed bits, so 40000 turns into -25536 and is refused below along
    // with zero.
    state.frameHeight = static_cast<std::int16_t>(height);
    state.frameWidth = static_cast<std::int16_t>(width);
    if (precision != 8 || state.frameHeight <= 0 || state.frameWidth <= 0 || count == 0 ||
        count > kMaxJpegComponents)
        return false;
    state.frameComponentCount = count;
    state.componentCount = count;
    for (int i = 0; i < count; ++i) {
        JpegComponent& component = state.components[i];
        int sampling = 0;
        if (!reader.readByte(component.identifier) || !reader.readByte(sampling) ||
            !reader.readByte(component.quantTable))
            return false;
        // The high four bits are the horizontal factor: 0x21 gives 2 across and 1 down.
        component.horizontal = sampling >> 4;
        component.vertical = sampling & 15;
    }
    return true;
}

bool readScanHeader(JpegFileReader& reader, JpegDecoderState& state) {
    int length = 0;
    int count = 0;
    if (!reader.readWord(length) || !reader.readByte(count))
        return false;
    // Three components need a length of 12: 12 - 3 = 9 = 2 * 3 + 3.
    if (length - 3 != 2 * count + 3 || count == 0 || count > kMaxJpegComponents)
        return false;
    state.componentCount = count;
    for (int i = 0; i < count; ++i) {
        int identifier = 0;
        int tables = 0;
        if (!reader.readByte(identifier) || !reader.readByte(tables))
            return false;
        // The components of a scan follow the order of the frame.
        if (i >= state.frameComponentCount || state.components[i].identifier != identifier)
            return false;
        state.components[i].dcTable = tables >> 4;
        state.components[i].acTable = tables & 15;
    }
    // These three bytes are not used, but must be taken so that the reader stands at the first
    // entropy-coded byte.
    std::uint8_t selection[3];
    return reader.readBytes(selection, sizeof selection);
}

bool scanIsDecodable(const JpegDecoderState& state) {
    if (state.componentCount != state.frameComponentCount || !samplingIsDecodable(state))
        return false;
    for (int i = 0; i < state.componentCount; ++i) {
        const JpegComponent& component = state.components[i];
        if (!tableDefined(state.quantTables, component.quantTable) ||
            !tableDefined(state.dcTables, component.dcTable) ||
            !tableDefined(state.acTables, component.acTable))
            return false;
    }
    return true;
}

}  // namespace topfland
