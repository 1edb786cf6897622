/*
 * Keeps one process-wide atomic choice of inner loops, starting as the best form built in; relaxed
 * order suffices because no other data is published through it.
 */
#include "core/picture/picture_code.h"

#include <atomic>

namespace topfland {
namespace {

constexpr PictureCode kBestBuiltIn =
    TOPFLAND_PICTURE_SSE2 ? PictureCode::sse2 : PictureCode::portable;

std::atomic<PictureCode>& chosen() {
    static std::atomic<PictureCode> code{kBestBuiltIn};
    return code;
}

}  // namespace

PictureCode pictureCode() {
    return chosen().load(std::memory_order_relaxed);
}

void setPictureCode(PictureCode code) {
    chosen().store(code == PictureCode::sse2 ? kBestBuiltIn : code, std::memory_order_relaxed);
}

}  // namespace topfland
