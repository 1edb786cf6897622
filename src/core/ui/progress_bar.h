// What the progress box draws for a percentage: decided here, painted by the shell.
#pragma once

#include <string>

namespace topfland {

struct ProgressBar {
    // The percentage drawn last, kept from one long operation to the next; -1 before the
    // first drawing, so that the very first bar is drawn even at 0 %.
    int lastDrawnPercent = -1;
};

struct ProgressDrawing {
    bool draw = false;       // false: the bar already shows this percentage
    int percent = 0;         // limited to 100
    int filledRight = 0;     // the green part spans x = 1 .. filledRight (none at 0 %)
    bool whiteRest = false;  // the white part spans filledRight + 1 .. width - 1
    std::string label;       // "42 %"
};

// True when the bar already shows this percentage, so that nothing needs drawing.
bool showsPercent(const ProgressBar& bar, int percent);

// Plans the bar for a control of width × height pixels and remembers it as drawn.
ProgressDrawing planProgressDrawing(ProgressBar& bar, int percent, int width);

}  // namespace topfland
