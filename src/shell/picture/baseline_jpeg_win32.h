// A picture of any format Windows' imaging component (WIC) reads (JPEG, PNG, GIF, BMP,
// TIFF, and WebP where the system has its codec) written again as a baseline JPEG, the
// form the program's own decoder shows.
#pragma once

#include <string>

namespace topfland {

// False (and no file left) when the bytes are no picture WIC can read or the file cannot
// be written.
bool saveAsBaselineJpeg(const std::string& bytes, const std::string& path);

}  // namespace topfland
