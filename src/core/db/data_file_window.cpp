/*
 * Serves record reads from one buffered stretch of the file. Call cover first, then seek and read:
 * only cover touches the file, and it leaves the read position alone.
 */
#include "core/db/data_file_window.h"

#include <algorithm>
#include <cstring>

namespace topfland {
namespace {

// A window reads at least this much, so that the records behind the first come with it.
constexpr std::int64_t kWindowSize = 1 << 20;

}  // namespace

bool DataFileWindow::cover(std::int64_t offset, std::int64_t length) {
    const std::int64_t end = std::min(offset + length, fileSize_);
    const auto held = static_cast<std::int64_t>(bytes_.size());
    if (offset >= start_ && end <= start_ + held)
        return true;
    // At least kWindowSize, but not past the end: 1000 bytes wanted at 2500000 of a 3000000 byte
    // file read 500000. An offset beyond the end gives a negative length, taken as 0.
    const std::int64_t wanted = std::min(std::max(end - offset, kWindowSize), fileSize_ - offset);
    bytes_.resize(static_cast<std::size_t>(std::max<std::int64_t>(wanted, 0)));
    start_ = offset;
    if (!file_.seek(offset) || !readExactly(file_, bytes_.data(), bytes_.size())) {
        // Emptied, so that a later read cannot return half-filled bytes.
        bytes_.clear();
        return false;
    }
    return true;
}

std::size_t DataFileWindow::read(void* data, std::size_t size) {
    const std::int64_t from = position_ - start_;
    const auto held = static_cast<std::int64_t>(bytes_.size());
    if (from < 0 || from >= held)
        return 0;
    // A read crossing the window's end comes back short.
    const std::size_t moved = std::min(size, static_cast<std::size_t>(held - from));
    std::memcpy(data, bytes_.data() + from, moved);
    position_ += static_cast<std::int64_t>(moved);
    return moved;
}

bool DataFileWindow::seek(std::int64_t offset) {
    if (offset < 0)
        return false;
    position_ = offset;
    return true;
}

}  // namespace topfland
