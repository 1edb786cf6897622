// The frame and scan headers, and whether the decoder can lay out what they describe.
#pragma once

#include "core/picture/jpeg_decoder_state.h"
#include "core/picture/jpeg_file_reader.h"

namespace topfland {

// Reads the frame header behind an SOF0 or SOF1 marker. False when the file ends, the
// samples are not 8 bits, the size is not positive, or there are no or more than three
// components.
bool readFrameHeader(JpegFileReader& reader, JpegDecoderState& state);

// Reads the scan header behind an SOS marker. False when the file ends, its length does
// not fit its component count, the count is not 1 to 3, or it names an unknown component.
bool readScanHeader(JpegFileReader& reader, JpegDecoderState& state);

// True when the scan is one the decoder lays out correctly: grey in one component, or
// luminance sampled 1 or 2 each way with two colour components sampled 1 x 1, in one scan
// holding all components in frame order, with every table it names defined.
bool scanIsDecodable(const JpegDecoderState& state);

}  // namespace topfland
