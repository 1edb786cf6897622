// A decoded picture as the picture window and the printout blit it: a 24-bit bitmap with
// rows of whole 16-pixel MCUs, top row first, behind a 44-byte header area.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace topfland {

// The BITMAPINFOHEADER of a device-independent bitmap, little-endian on disk and in memory.
struct BitmapInfoHeader {
    std::uint32_t size = 40;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 24;
    std::uint32_t compression = 0;  // BI_RGB
    std::uint32_t sizeImage = 0;
    std::int32_t xPelsPerMeter = 0;
    std::int32_t yPelsPerMeter = 0;
    std::uint32_t clrUsed = 0;
    std::uint32_t clrImportant = 0;
};
static_assert(sizeof(BitmapInfoHeader) == 40);

// The pixel rows start behind a copy of the header and 4 spare bytes.
inline constexpr std::size_t kPictureHeaderArea = 44;
// Room behind the last row, so that writes of a whole MCU never need clipping.
inline constexpr std::size_t kPictureSlack = 20044;

// Width or height rounded up to whole 16-pixel MCUs.
inline std::int32_t roundUpToMcu(std::int32_t pixels) {
    return (pixels + 15) / 16 * 16;
}

// Pixels per metre for a JFIF density: units 2 are dots per centimetre, anything else is
// taken as dots per inch (39.37 inches to the metre, truncated).
std::int32_t pixelsPerMetre(int units, int density);

struct DecodedPicture {
    DecodedPicture() = default;
    ~DecodedPicture();
    DecodedPicture(const DecodedPicture&) = delete;
    DecodedPicture& operator=(const DecodedPicture&) = delete;

    // Block for a bitmap of width x height whole MCUs; false when memory is short. The
    // header area and the room behind the rows are zero; the pixel rows are zero too unless
    // the block of an earlier picture is reused, so the decoder writes every pixel.
    bool allocate(std::int32_t mcuWidth, std::int32_t mcuHeight);
    // Copies pictureHeader into the header area, little-endian.
    void storeHeader();

    std::uint8_t* block() { return block_; }
    const std::uint8_t* block() const { return block_; }
    std::size_t blockSize() const { return blockSize_; }
    // The first (top) pixel row: blue, green, red per pixel.
    std::uint8_t* pictureBits() { return block_ + kPictureHeaderArea; }
    const std::uint8_t* pictureBits() const { return block_ + kPictureHeaderArea; }
    std::size_t rowStride() const { return 3 * static_cast<std::size_t>(pictureHeader.width); }

    BitmapInfoHeader pictureHeader;
    std::int16_t frameWidth = 0;
    std::int16_t frameHeight = 0;

  private:
    std::uint8_t* block_ = nullptr;
    std::size_t blockSize_ = 0;
    std::size_t capacity_ = 0;  // bytes allocated, at least blockSize_
};

}  // namespace topfland
