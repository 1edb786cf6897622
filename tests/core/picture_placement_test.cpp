// The picture's place in the picture window: the aspect ratio kept, the width filled from
// the top for landscape pictures, the height from the left for portrait ones.
#include <gtest/gtest.h>

#include "core/picture/picture_placement.h"

namespace topfland {
namespace {

TEST(PicturePlacement, KeepsTheAspectRatio) {
    struct Case {
        int frameWidth, frameHeight, clientWidth, clientHeight;
        PictureDestination expected;
    };
    const Case cases[] = {
        {400, 300, 80, 60, {0, 60, 80, -60}},
        {300, 400, 80, 60, {0, 59, 44, -60}},
        {500, 500, 80, 60, {0, 80, 80, -80}},  // square counts as landscape
        {640, 480, 556, 410, {0, 417, 556, -417}},
        {0, 300, 80, 60, {0, 0, 0, 0}},  // no frame, nothing drawn
    };
    for (const Case& c : cases) {
        const PictureDestination d =
            pictureDestination(c.frameWidth, c.frameHeight, c.clientWidth, c.clientHeight);
        EXPECT_EQ(d.x, c.expected.x) << c.frameWidth << "x" << c.frameHeight;
        EXPECT_EQ(d.y, c.expected.y) << c.frameWidth << "x" << c.frameHeight;
        EXPECT_EQ(d.width, c.expected.width) << c.frameWidth << "x" << c.frameHeight;
        EXPECT_EQ(d.height, c.expected.height) << c.frameWidth << "x" << c.frameHeight;
    }
}

}  // namespace
}  // namespace topfland
