// Decoding the one scan of a sequential Huffman-coded JPEG file into a picture.
#pragma once

#include "core/picture/cancel_key.h"
#include "core/picture/decoded_picture.h"
#include "core/picture/jpeg_decoder_state.h"
#include "core/picture/jpeg_file_reader.h"

namespace topfland {

enum class ScanResult {
    decoded,
    cancelled,  // checkCancelKey said stop
    cutShort,   // the data ends (end of file or an unexpected marker) before the picture
};

// Decodes the scan whose header was just read into the pixel rows of picture and converts
// them to blue, green and red. The state must have passed scanIsDecodable.
ScanResult decodeScan(JpegFileReader& reader, JpegDecoderState& state, DecodedPicture& picture,
                      const CancelKeyCheck& checkCancelKey);

}  // namespace topfland
