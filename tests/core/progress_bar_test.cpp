#include "core/ui/progress_bar.h"

#include <gtest/gtest.h>

namespace topfland {
namespace {

TEST(ProgressBar, Drawings) {
    struct Case {
        int percent;
        bool draw;
        int filledRight;
        bool whiteRest;
        const char* label;
    } steps[] = {
        {0, true, 0, true, "0 %"},  // frame and an all-white inside
        {0, false, 0, false, ""},   // the same percentage is not drawn again
        {42, true, 84, true, "42 %"}, {150, true, 200, false, "100 %"},  // limited to a full bar
        {100, false, 0, false, ""},
    };
    ProgressBar bar;
    for (const Case& step : steps) {
        SCOPED_TRACE(step.percent);
        const ProgressDrawing drawing = planProgressDrawing(bar, step.percent, 201);
        EXPECT_EQ(drawing.draw, step.draw);
        if (!drawing.draw)
            continue;
        EXPECT_EQ(drawing.filledRight, step.filledRight);
        EXPECT_EQ(drawing.whiteRest, step.whiteRest);
        EXPECT_EQ(drawing.label, step.label);
    }
}

}  // namespace
}  // namespace topfland
