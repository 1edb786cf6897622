/*
 * Fits a frame into an area by integer arithmetic: 400 by 200 in 800 by 600 gives {0, 400, 800,
 * -400}.
 */
#include "core/picture/picture_placement.h"

namespace topfland {

PictureDestination pictureDestination(int frameWidth, int frameHeight, int clientWidth,
                                      int clientHeight) {
    // Both sizes serve as divisors below.
    if (frameWidth <= 0 || frameHeight <= 0)
        return {0, 0, 0, 0};
    if (frameWidth >= frameHeight) {
        const int height = clientWidth * frameHeight / frameWidth;
        return {0, height, clientWidth, -height};
    }
    const int bottom = clientHeight - 1;
    return {0, bottom, bottom * frameWidth / frameHeight, -clientHeight};
}

}  // namespace topfland
