// Turns the decoded samples (luminance in byte 0, colour differences in bytes 1 and 2 of
// every pixel) into blue, green and red, in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace topfland {

// Converts rows of width pixels, row after row stride bytes apart. For colour pictures
// cancelled is asked before each row; when it says yes the conversion stops there and the
// result is false.
bool convertToBgr(std::uint8_t* rows, std::size_t width, std::size_t rowCount, std::size_t stride,
                  int componentCount, const std::function<bool()>& cancelled);

}  // namespace topfland
