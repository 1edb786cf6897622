// The picture's place in the picture window: whole, the aspect ratio kept, centred.
#include <gtest/gtest.h>

#include "core/picture/picture_placement.h"

namespace topfland {
namespace {

TEST(PicturePlacement, ShowsTheWholePictureCentred) {
    struct Case {
        int frameWidth, frameHeight, clientWidth, clientHeight;
        PictureDestination expected;  // bottom edge and negative height
    };
    const Case cases[] = {
        {400, 300, 80, 60, {0, 60, 80, -60}},       // same shape: fills the window
        {300, 400, 80, 60, {17, 60, 45, -60}},      // portrait: the height, centred across
        {500, 500, 80, 60, {10, 60, 60, -60}},      // square in a wide window
        {500, 500, 60, 80, {0, 70, 60, -60}},       // square in a tall window: centred down
        {800, 600, 556, 410, {5, 410, 546, -410}},  // a window a little wider: the height
        {640, 480, 480, 400, {0, 380, 480, -360}},  // a taller window: the width, centred down
        {6000, 4000, 32767, 32767, {0, 27305, 32767, -21844}},  // no overflow
        {0, 300, 80, 60, {0, 0, 0, 0}},                         // no frame, nothing drawn
        {400, 300, 0, 60, {0, 0, 0, 0}},                        // no room
    };
    for (const Case& c : cases) {
        const PictureDestination d =
            pictureDestination(c.frameWidth, c.frameHeight, c.clientWidth, c.clientHeight);
        const std::string name =
            std::to_string(c.frameWidth) + "x" + std::to_string(c.frameHeight) + " in " +
            std::to_string(c.clientWidth) + "x" + std::to_string(c.clientHeight);
        EXPECT_EQ(d.x, c.expected.x) << name;
        EXPECT_EQ(d.y, c.expected.y) << name;
        EXPECT_EQ(d.width, c.expected.width) << name;
        EXPECT_EQ(d.height, c.expected.height) << name;
    }
}

}  // namespace
}  // namespace topfland
