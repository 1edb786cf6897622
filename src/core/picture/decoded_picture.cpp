#include "core/picture/decoded_picture.h"

#include <cstring>
#include <mutex>

namespace topfland {
namespace {

// The block of the picture freed last, kept for the next one. The first write to a fresh
// block of a large picture costs a page fault for every 4 KB, which takes longer than
// decoding them; paging from one picture to the next reuses the block instead.
class SpareBlock {
  public:
    ~SpareBlock() { std::free(block_); }

    // A kept block of at least size bytes and not much more, or null.
    std::uint8_t* take(std::size_t size, std::size_t& capacity) {
        const std::lock_guard<std::mutex> hold(mutex_);
        if (block_ == nullptr || capacity_ < size || capacity_ / 2 > size)
            return nullptr;
        std::uint8_t* block = block_;
        capacity = capacity_;
        block_ = nullptr;
        capacity_ = 0;
        return block;
    }

    // Keeps the block in place of the one kept before.
    void give(std::uint8_t* block, std::size_t capacity) {
        std::uint8_t* dropped = block;
        {
            const std::lock_guard<std::mutex> hold(mutex_);
            if (capacity >= kSmallest) {
                dropped = block_;
                block_ = block;
                capacity_ = capacity;
            }
        }
        std::free(dropped);
    }

  private:
    // Small blocks are quick to get afresh.
    static constexpr std::size_t kSmallest = 1 << 20;

    std::mutex mutex_;
    std::uint8_t* block_ = nullptr;
    std::size_t capacity_ = 0;
};

// One for the process, like an allocator's own free list: it holds memory, not program
// state, and every DecodedPicture gives its block back here however it was made.
SpareBlock& spareBlock() {
    static SpareBlock spare;
    return spare;
}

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

DecodedPicture::~DecodedPicture() {
    if (block_ != nullptr)
        spareBlock().give(block_, capacity_);
}

bool DecodedPicture::allocate(std::int32_t mcuWidth, std::int32_t mcuHeight) {
    const std::size_t pixels = static_cast<std::size_t>(mcuWidth) * mcuHeight * 3;
    const std::size_t size = pixels + kPictureHeaderArea + kPictureSlack;
    if (block_ != nullptr)
        spareBlock().give(block_, capacity_);
    block_ = spareBlock().take(size, capacity_);
    if (block_ != nullptr) {
        std::memset(block_, 0, kPictureHeaderArea);
        std::memset(block_ + kPictureHeaderArea + pixels, 0, kPictureSlack);
    } else {
        // calloc hands out zeroed pages lazily, which keeps big pictures quick to set up.
        block_ = static_cast<std::uint8_t*>(std::calloc(size, 1));
        capacity_ = block_ ? size : 0;
    }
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
