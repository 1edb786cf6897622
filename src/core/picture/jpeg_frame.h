// The frame and scan headers, and whether the decoder can lay out what they describe.
#pragma once

#include "core/picture/jpeg_decoder_state.h"
#include "core/picture/jpeg_file_reader.h"
#include "core/picture/picture_failure.h"

namespace topfland {

// Reads the frame header behind an SOF0, SOF1 or SOF2 marker and decides whether the
// colour components are RGB. Gives damaged when the file ends or the header makes no
// sense (no size, no components, a sampling factor of 0 or above 4), and the kind the
// decoder does not read for samples of more than 8 bits, four components (CMYK), two
// components, or a sampling other than grey, or luminance sampled 1 or 2 each way with two
// colour components sampled 1 x 1 (4:4:4, 4:2:2, 4:2:0, 4:4:0).
PictureFailure readFrameHeader(JpegFileReader& reader, JpegDecoderState& state);

// Reads the scan header behind an SOS marker. False when the file ends, its length does
// not fit its component count, the count is not 1 to 3, or it names a component that is
// not in the frame or not in frame order.
bool readScanHeader(JpegFileReader& reader, JpegDecoderState& state);

// True when the scan of a sequential frame holds all components in frame order, with
// every table it names defined.
bool sequentialScanIsDecodable(const JpegDecoderState& state);

// True when the scan of a progressive frame is one the standard allows: a DC scan (band 0
// to 0) of any components, or an AC band within 1 to 63 of one component; a refinement
// by one bit below the bits before; with every table its kind of scan needs defined.
bool progressiveScanIsDecodable(const JpegDecoderState& state);

}  // namespace topfland
