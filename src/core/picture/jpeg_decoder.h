// The program's own JPEG decoder: sequential Huffman-coded files (baseline and extended,
// SOF0 and SOF1) with 8-bit samples, grey or YCbCr in one interleaved scan, into a 24-bit
// bitmap for the picture window and the printout.
#pragma once

#include <memory>
#include <string>

#include "core/picture/cancel_key.h"
#include "core/picture/decoded_picture.h"
#include "seam/platform.h"

namespace topfland {

// Pictures with more pixels than this (after rounding to whole MCUs) are not decoded: the
// bitmap alone would take 400 MB.
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{1} << 27;

// Decodes the JPEG file at path (relative to the current folder) and traces its segments.
// Null when the file cannot be opened, is no JPEG the decoder handles, is damaged or cut
// short in a way it notices, or when checkCancelKey stopped the decode. Shows no message.
std::unique_ptr<DecodedPicture> decodeJpegFile(Platform& platform, const std::string& path,
                                               const CancelKeyCheck& checkCancelKey = {});

}  // namespace topfland
