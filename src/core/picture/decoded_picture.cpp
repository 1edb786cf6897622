#include "core/picture/decoded_picture.h"

namespace topfland {
namespace {

std::uint8_t* putLittleEndian(std::uint8_t* out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        *out++ = static_cast<std::uint8_t>(value >> (8 * i));
    return out;
}

}  // namespace

std::int32_t pixelsPerMetre(int units, int density) {
    if (units == 2)
        return density * 100;
    return density * 3937 / 100;
}

bool DecodedPicture::allocate(std::int32_t mcuWidth, std::int32_t mcuHeight) {
    const std::size_t size =
        static_cast<std::size_t>(mcuWidth) * mcuHeight * 3 + kPictureHeaderArea + kPictureSlack;
    // calloc hands out zeroed pages lazily, which keeps big pictures quick to set up.
    block_.reset(static_cast<std::uint8_t*>(std::calloc(size, 1)));
    blockSize_ = block_ ? size : 0;
    return block_ != nullptr;
}

void DecodedPicture::storeHeader() {
    const BitmapInfoHeader& h = pictureHeader;
    std::uint8_t* out = block();
    out = putLittleEndian(out, h.size, 4);
    out = putLittleEndian(out, static_cast<std::uint32_t>(h.width), 4);
    out = putLittleEndian(out, static_cast<std::uint32_t>(h.height), 4);
    out = putLittleEndian(out, h.planes, 2);
    out = putLittleEndian(out, h.bitCount, 2);
    out = putLittleEndian(out, h.compression, 4);
    out = putLittleEndian(out, h.sizeImage, 4);
    out = putLittleEndian(out, static_cast<std::uint32_t>(h.xPelsPerMeter), 4);
    out = putLittleEndian(out, static_cast<std::uint32_t>(h.yPelsPerMeter), 4);
    out = putLittleEndian(out, h.clrUsed, 4);
    putLittleEndian(out, h.clrImportant, 4);
}

}  // namespace topfland
