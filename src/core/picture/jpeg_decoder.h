// The program's own JPEG decoder: Huffman-coded files, sequential (baseline and extended,
// SOF0 and SOF1) and progressive (SOF2), with 8-bit samples, grey, YCbCr or RGB, into a
// 24-bit bitmap for the picture window and the printout.
#pragma once

#include <memory>
#include <string>

#include "core/picture/cancel_key.h"
#include "core/picture/decoded_picture.h"
#include "core/picture/picture_failure.h"
#include "seam/platform.h"

namespace topfland {

// Pictures with more pixels than this (after rounding to whole MCUs) are not decoded: the
// bitmap alone would take 400 MB.
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{1} << 27;

struct JpegDecodeResult {
    std::unique_ptr<DecodedPicture> picture;  // null when the decode failed
    PictureFailure failure = PictureFailure::none;
};

// Decodes the JPEG file at path (relative to the current folder) and traces its segments.
// Gives no picture, and why, when the file cannot be opened, is empty, no JPEG or one the
// decoder does not read, is damaged or cut short in a way it notices, or when checkCancelKey
// stopped the decode. Shows no message.
JpegDecodeResult decodeJpegFile(Platform& platform, const std::string& path,
                                const CancelKeyCheck& checkCancelKey = {});

}  // namespace topfland
