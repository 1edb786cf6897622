/*
 * Compares the two aspect ratios by cross-multiplying, fills the side that limits the size and
 * derives the other, rounded down.
 */
#include "core/picture/picture_placement.h"

#include <cstdint>

namespace topfland {

PictureDestination pictureDestination(int frameWidth, int frameHeight, int clientWidth,
                                      int clientHeight) {
    // Also keeps the divisions below from dividing by zero.
    if (frameWidth <= 0 || frameHeight <= 0 || clientWidth <= 0 || clientHeight <= 0)
        return {0, 0, 0, 0};
    // Wider than the client area, relative to the heights: the width is filled.
    const bool fillsWidth =
        std::int64_t{frameWidth} * clientHeight >= std::int64_t{clientWidth} * frameHeight;
    // A 4000 x 3000 frame in an 800 x 800 area fills the width: height 600, top 100, so the result
    // is {0, 700, 800, -600}.
    const int width = fillsWidth
                          ? clientWidth
                          : static_cast<int>(std::int64_t{clientHeight} * frameWidth / frameHeight);
    const int height = fillsWidth
                           ? static_cast<int>(std::int64_t{clientWidth} * frameHeight / frameWidth)
                           : clientHeight;
    const int left = (clientWidth - width) / 2;
    const int top = (clientHeight - height) / 2;
    return {left, top + height, width, -height};
}

}  // namespace topfland
