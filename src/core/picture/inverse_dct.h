// The integer inverse DCT of one 8 x 8 block.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/picture/picture_code.h"

namespace topfland {

// Transforms dequantised coefficients in natural (row-major) order into samples 0 to 255.
// The rows are transformed first, then the columns; each pass keeps 16-bit results.
// coefficients is used as work space. code chooses the form; both give the same samples.
void inverseDct(std::int16_t coefficients[64], std::uint8_t samples[64], PictureCode code);
// The same into 8 rows of 8 samples, stride bytes apart. Bit r of rows is clear only where
// row r of the coefficients is known to be all zero, which saves work on sparse blocks.
void inverseDct(std::int16_t coefficients[64], std::uint8_t* out, std::size_t stride, unsigned rows,
                PictureCode code);

// The same for a block whose only non-zero coefficient is the DC one.
void inverseDctOfDcOnly(std::int16_t dc, std::uint8_t samples[64]);
void inverseDctOfDcOnly(std::int16_t dc, std::uint8_t* out, std::size_t stride);

}  // namespace topfland
