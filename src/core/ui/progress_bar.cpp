/*
 * Decides whether the progress bar needs drawing and computes its geometry, using the percentage
 * kept in ProgressBar to suppress repeats.
 */
#include "core/ui/progress_bar.h"

namespace topfland {

bool showsPercent(const ProgressBar& bar, int percent) {
    return percent == bar.lastDrawnPercent;
}

ProgressDrawing planProgressDrawing(ProgressBar& bar, int percent, int width) {
    ProgressDrawing drawing;
    if (showsPercent(bar, percent))
        return drawing;
    drawing.draw = true;
    drawing.percent = percent > 100 ? 100 : percent;
    // Integer division rounds down: width 201 at 42 % gives 200 * 42 / 100 = 84.
    drawing.filledRight = (width - 1) * drawing.percent / 100;
    drawing.whiteRest = drawing.filledRight + 1 < width - 1;
    drawing.label = std::to_string(drawing.percent) + " %";
    bar.lastDrawnPercent = drawing.percent;
    return drawing;
}

}  // namespace topfland
