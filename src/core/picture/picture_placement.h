// Where a picture goes in a window's client area: as large as fits whole, with its aspect
// ratio kept, centred.
#pragma once

namespace topfland {

// The destination of the stretch, given at its bottom edge with a negative height, as the
// picture's rows lie top row first.
struct PictureDestination {
    int x, y, width, height;
};

PictureDestination pictureDestination(int frameWidth, int frameHeight, int clientWidth,
                                      int clientHeight);

}  // namespace topfland
