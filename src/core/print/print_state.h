// What the print job and the preview share: the printer's page, the preview's place and
// scale, and the page kind.
#pragma once

namespace topfland {

inline constexpr int kRecipePages = 1;
inline constexpr int kIngredientPages = 2;
inline constexpr int kShoppingListPages = 3;
inline constexpr int kPreviewStep = 128;  // pixels an arrow key moves the preview
inline constexpr int kMinPreviewScale = 1;
inline constexpr int kMaxPreviewScale = 20;

struct PrintState {
    int pageWidthMm = 0;   // HORZSIZE: the printable area
    int pageHeightMm = 0;  // VERTSIZE
    int deviceWidth = 0;   // HORZRES, reduced for A5
    int deviceHeight = 0;  // VERTRES, reduced for A5
    int previewScale = 3;  // preview pixels per millimetre
    int previewX = 0;
    int previewY = 0;
    int pageKind = kRecipePages;
    int cancelRequested = 0;
    // The page the preview shows (from 1) and how many the last drawing laid out.
    int previewPage = 1;
    int previewPageCount = 1;
};

// A device size on a sheet reduced from A4 to A5: divided by 1.42, toward zero.
int reducedForA5(int deviceSize);

// The printer's sizes as the job and the preview take them.
void takePrinterPage(PrintState& state, int horzSizeMm, int vertSizeMm, int horzRes, int vertRes,
                     bool a5);

// Pixels per millimetre a preview opens with on a screen of this width.
int initialPreviewScale(int screenWidth);

enum class PreviewKey {
    close,
    left,
    right,
    up,
    down,
    larger,
    smaller,
    nextPage,
    previousPage,
    other
};

enum class PreviewKeyEffect { none, close, moved, turned };

// The screen's work area, in screen pixels.
struct ScreenArea {
    int left, top, right, bottom;
};

// Keeps a preview window of width x height pixels on the work area by moving previewX and
// previewY: a window that fits stays wholly inside; a larger one moves only until its edge
// meets the area's edge, so that the arrows page through it and never push it off.
void keepPreviewOnScreen(PrintState& state, int width, int height, const ScreenArea& area);

// What a key does to the preview: arrows move the window by 128 pixels (left shows more
// of the left part, so the window goes right), keypad + and - change the scale within
// 1 to 20, Page Down and Page Up turn the page.
PreviewKeyEffect applyPreviewKey(PrintState& state, PreviewKey key);

}  // namespace topfland
