// The segments between the start of a JPEG file and its frame and scan headers.
#pragma once

#include "core/picture/jpeg_decoder_state.h"
#include "core/picture/jpeg_file_reader.h"

namespace topfland {

// Reads tables, restart interval and JFIF density into the state and traces every other
// segment, until it meets a frame, SOI, EOI or SOS marker, whose code it gives. Gives
// kNoMarker when the file ends, a segment is damaged or holds more than the decoder keeps
// (table numbers above 2, more than 256 Huffman values), or a JFIF APP0 is not version 1.
int readHeaderSegments(JpegFileReader& reader, JpegDecoderState& state);

}  // namespace topfland
