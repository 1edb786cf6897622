// Decoding one scan of a progressive JPEG file into the picture's coefficients: a DC or AC
// band, coded first or refined by one bit.
#pragma once

#include "core/picture/cancel_key.h"
#include "core/picture/entropy_bit_reader.h"
#include "core/picture/jpeg_decoder_state.h"
#include "core/picture/jpeg_file_reader.h"
#include "core/picture/jpeg_scan.h"
#include "core/picture/progressive_coefficients.h"

namespace topfland {

// Decodes the scan whose header was just read; the state must have passed
// progressiveScanIsDecodable. Asks checkCancelKey once per MCU row.
ScanResult decodeProgressiveScan(JpegFileReader& reader, JpegDecoderState& state,
                                 ProgressiveCoefficients& coefficients,
                                 const CancelKeyCheck& checkCancelKey);

// The four kinds of block decoding, on one block's coefficients in zigzag order. eobRun
// counts the blocks still to come whose band holds nothing more (an end-of-band run).
void decodeDcFirst(EntropyBitReader& reader, const HuffmanTable& dc, int& predictor, int low,
                   std::int16_t* block);
void decodeDcRefinement(EntropyBitReader& reader, int low, std::int16_t* block);
void decodeAcFirst(EntropyBitReader& reader, const HuffmanTable& ac, int start, int end, int low,
                   int& eobRun, std::int16_t* block);
void decodeAcRefinement(EntropyBitReader& reader, const HuffmanTable& ac, int start, int end,
                        int low, int& eobRun, std::int16_t* block);

}  // namespace topfland
