/*
 * Turns frame and scan headers into decoder state and refuses what the decoder cannot lay out. The
 * frame header comes first: it sets the component list against which each scan header is matched
 * by identifier. A scan header only records table numbers, band and bit positions. The two scan
 * checks then compare those with the tables defined so far, so they must run after the scan header
 * is read and before its data is decoded.
 */
#include "core/picture/jpeg_frame.h"

namespace topfland {
namespace {

bool samplingFactorIn(int factor, int largest) {
    return factor >= 1 && factor <= largest;
}

// Only with the frame's components read.
PictureFailure checkSampling(const JpegDecoderState& state) {
    // Range errors are looked for in all components first, so that a factor of 0 gives damaged
    // even when another component has a sampling the decoder does not read.
    for (int i = 0; i < state.frameComponentCount; ++i) {
        const JpegComponent& component = state.components[i];
        if (!samplingFactorIn(component.horizontal, 4) || !samplingFactorIn(component.vertical, 4))
            return PictureFailure::damaged;
    }
    // A grey picture is laid out block by block, whatever its factors say.
    if (state.frameComponentCount == 1)
        return PictureFailure::none;
    // With three components only the first may be sampled 2 across or down; 2 x 2 followed by 1 x
    // 1 and 1 x 1 passes, 2 x 2 followed by 2 x 1 does not.
    const JpegComponent& first = state.components[0];
    if (first.horizontal > 2 || first.vertical > 2)
        return PictureFailure::otherSampling;
    for (int i = 1; i < state.frameComponentCount; ++i) {
        if (state.components[i].horizontal != 1 || state.components[i].vertical != 1)
            return PictureFailure::otherSampling;
    }
    return PictureFailure::none;
}

// As libjpeg decides: a JFIF picture is YCbCr, an Adobe one RGB for transform 0, and one
// with neither is RGB when its components are named R, G and B.
bool componentsAreRgb(const JpegDecoderState& state) {
    if (state.frameComponentCount != 3 || state.jfif)
        return false;
    if (state.adobeTransform >= 0)
        return state.adobeTransform == 0;
    return state.components[0].identifier == 'R' && state.components[1].identifier == 'G' &&
           state.components[2].identifier == 'B';
}

template <typename Slots>
bool tableDefined(const Slots& slots, int number) {
    // The range is tested before the slot is touched, since a table number comes straight from the
    // file and may be as high as 15 or 255.
    return number >= 0 && number < kJpegTableSlots && slots[number].has_value();
}

}  // namespace

PictureFailure readFrameHeader(JpegFileReader& reader, JpegDecoderState& state) {
    int length = 0;
    int precision = 0;
    int height = 0;
    int width = 0;
    int count = 0;
    if (!reader.readWord(length) || !reader.readByte(precision) || !reader.readWord(height) ||
        !reader.readWord(width) || !reader.readByte(count))
        return PictureFailure::damaged;
    // A size above 32767 turns negative here, 40000 into -25536 for example, and the test for
    // sizes of 0 or less below then refuses it.
    state.frameHeight = static_cast<std::int16_t>(height);
    state.frameWidth = static_cast<std::int16_t>(width);
    if (precision > 8)
        return PictureFailure::moreThanEightBits;
    if (precision != 8 || state.frameHeight <= 0 || state.frameWidth <= 0 || count == 0)
        return PictureFailure::damaged;
    // Asked before the general limit of three components, which would otherwise report a CMYK file
    // as damaged.
    if (count == 4)
        return PictureFailure::cmyk;
    if (count > kMaxJpegComponents)
        return PictureFailure::damaged;
    if (count == 2)
        return PictureFailure::otherSampling;
    // Set only after the count is known to be 1 or 3, so the loop below stays within the
    // components array.
    state.frameComponentCount = count;
    state.componentCount = count;
    for (int i = 0; i < count; ++i) {
        JpegComponent& component = state.components[i];
        int sampling = 0;
        if (!reader.readByte(component.identifier) || !reader.readByte(sampling) ||
            !reader.readByte(component.quantTable))
            return PictureFailure::damaged;
        // The high four bits are the factor across and the low four the factor down: 0x21 means 2
        // across and 1 down.
        component.horizontal = sampling >> 4;
        component.vertical = sampling & 15;
    }
    state.rgb = componentsAreRgb(state);
    return checkSampling(state);
}

bool readScanHeader(JpegFileReader& reader, JpegDecoderState& state) {
    int length = 0;
    int count = 0;
    if (!reader.readWord(length) || !reader.readByte(count))
        return false;
    // The length counts its own two bytes and the count byte, 3 in all. What is left must be two
    // bytes for each component and three for band and approximation: with three components, 12 - 3
    // = 9 = 2 * 3 + 3.
    if (length - 3 != 2 * count + 3 || count == 0 || count > state.frameComponentCount)
        return false;
    state.componentCount = count;
    int next = 0;  // the frame component the next one of the scan may be, or a later one
    for (int i = 0; i < count; ++i) {
        int identifier = 0;
        int tables = 0;
        if (!reader.readByte(identifier) || !reader.readByte(tables))
            return false;
        // The search never goes back, which enforces frame order and refuses a component named
        // twice. In a frame of 1, 2, 3 a scan of 1, 3 gives the indices 0 and 2, while a scan of
        // 3, 1 runs off the end at its second component.
        while (next < state.frameComponentCount && state.components[next].identifier != identifier)
            ++next;
        if (next == state.frameComponentCount)
            return false;
        state.scanComponents[i] = next;
        // Table numbers up to 15 are stored unchecked here; the scan checks below refuse those
        // without a defined table.
        state.components[next].dcTable = tables >> 4;
        state.components[next].acTable = tables & 15;
        ++next;
    }
    int approximation = 0;
    if (!reader.readByte(state.spectralStart) || !reader.readByte(state.spectralEnd) ||
        !reader.readByte(approximation))
        return false;
    state.approximationHigh = approximation >> 4;
    state.approximationLow = approximation & 15;
    return true;
}

bool sequentialScanIsDecodable(const JpegDecoderState& state) {
    // Equal counts together with the strict order kept by readScanHeader mean that scan component
    // i is frame component i, so the loop can index components directly.
    if (state.componentCount != state.frameComponentCount)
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

bool progressiveScanIsDecodable(const JpegDecoderState& state) {
    const int start = state.spectralStart;
    const int end = state.spectralEnd;
    const bool dc = start == 0;
    // Reads as: a DC scan must end at 0, and any other must have an ordered band up to 63 and a
    // single component. A band of 0 to 5 is refused, as it mixes DC and AC.
    if (dc ? end != 0 : end < start || end > 63 || state.componentCount != 1)
        return false;
    const int high = state.approximationHigh;
    const int low = state.approximationLow;
    // A high of 0 marks the first pass over a band. A refinement adds exactly one bit, so high 2
    // with low 1 passes and high 3 with low 1 does not.
    if (low > 13 || (high != 0 && high != low + 1))
        return false;
    for (int i = 0; i < state.componentCount; ++i) {
        const JpegComponent& component = state.components[state.scanComponents[i]];
        if (!tableDefined(state.quantTables, component.quantTable))
            return false;
        // A DC refinement carries plain bits without Huffman codes, so it needs no DC table; an AC
        // scan needs its table in first passes and refinements alike.
        if (dc ? high == 0 && !tableDefined(state.dcTables, component.dcTable)
               : !tableDefined(state.acTables, component.acTable))
            return false;
    }
    return true;
}

}  // namespace topfland
