/*
 * Keeps the numbers a print job and its preview work from. The printer's sizes go into a
 * PrintState, with the device pixels cut down for A5; preview keys then change its offset, scale
 * or page and report what kind of change it was. A key press does not bound the offset:
 * keepPreviewOnScreen does that, given the window's size and the work area.
 */
#include "core/print/print_state.h"

#include <algorithm>

namespace topfland {

int reducedForA5(int deviceSize) {
    return static_cast<int>(deviceSize / 1.42);
}

// Only the device pixels shrink for A5; the millimetres are kept as given.
void takePrinterPage(PrintState& state, int horzSizeMm, int vertSizeMm, int horzRes, int vertRes,
                     bool a5) {
    state.pageWidthMm = horzSizeMm;
    state.pageHeightMm = vertSizeMm;
    state.deviceWidth = a5 ? reducedForA5(horzRes) : horzRes;
    state.deviceHeight = a5 ? reducedForA5(vertRes) : vertRes;
}

int initialPreviewScale(int screenWidth) {
    return screenWidth > 640 ? 3 : 2;
}

namespace {

// The place of a window of size along an area from start to end.
int keptInside(int place, int size, int start, int end) {
    // Lies before start when the window is larger than the area: size 1200 on 0 to 1000 gives
    // -200, so the place may run from -200 to 0. The bounds then swap because std::clamp needs the
    // lower one first.
    const int last = end - size;  // where the window's far edge meets the area's
    return last >= start ? std::clamp(place, start, last) : std::clamp(place, last, start);
}

}  // namespace

void keepPreviewOnScreen(PrintState& state, int width, int height, const ScreenArea& area) {
    state.previewX = keptInside(state.previewX, width, area.left, area.right);
    state.previewY = keptInside(state.previewY, height, area.top, area.bottom);
}

PreviewKeyEffect applyPreviewKey(PrintState& state, PreviewKey key) {
    switch (key) {
        case PreviewKey::close:
            return PreviewKeyEffect::close;
        case PreviewKey::left:
            state.previewX += kPreviewStep;
            return PreviewKeyEffect::moved;
        case PreviewKey::right:
            state.previewX -= kPreviewStep;
            return PreviewKeyEffect::moved;
        case PreviewKey::up:
            state.previewY += kPreviewStep;
            return PreviewKeyEffect::moved;
        case PreviewKey::down:
            state.previewY -= kPreviewStep;
            return PreviewKeyEffect::moved;
        case PreviewKey::larger:
            // At the limit the scale stays put, yet the key still counts as moved.
            state.previewScale = std::min(state.previewScale + 1, kMaxPreviewScale);
            return PreviewKeyEffect::moved;
        case PreviewKey::smaller:
            state.previewScale = std::max(state.previewScale - 1, kMinPreviewScale);
            return PreviewKeyEffect::moved;
        case PreviewKey::nextPage:
            if (state.previewPage >= state.previewPageCount)
                return PreviewKeyEffect::none;
            ++state.previewPage;
            return PreviewKeyEffect::turned;
        case PreviewKey::previousPage:
            if (state.previewPage <= 1)
                return PreviewKeyEffect::none;
            --state.previewPage;
            return PreviewKeyEffect::turned;
        case PreviewKey::other:
            break;
    }
    return PreviewKeyEffect::none;
}

}  // namespace topfland
