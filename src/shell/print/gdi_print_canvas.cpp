/*
 * Carries out the page layout's drawing calls on a device context that the caller owns. setUpPage
 * fixes the scale, after which positions and sizes are in logical units. selectFont does nothing
 * until createFonts has run, and releaseFonts, which the destructor calls too, gives the DC its
 * former font back. nextPage only joins two pages: the caller starts the first one and ends the
 * last.
 */
#include "shell/print/gdi_print_canvas.h"

#include <cstring>

namespace topfland {

// Window and viewport extents together give the scale, separately for each axis. With a logical
// width of 2100 and a device width of 4200, x = 1050 lands on device pixel 2100.
void GdiPrintCanvas::setUpPage(const PageGeometry& geometry) {
    SetMapMode(dc_, MM_ANISOTROPIC);
    SetWindowExtEx(dc_, geometry.logicalWidth, geometry.logicalHeight, nullptr);
    SetViewportExtEx(dc_, geometry.deviceWidth, geometry.deviceHeight, nullptr);
    SetWindowOrgEx(dc_, 0, 0, nullptr);
    SetViewportOrgEx(dc_, 0, 0, nullptr);
    SelectObject(dc_, GetStockObject(NULL_BRUSH));
}

void GdiPrintCanvas::createFonts() {
    // Fonts of an earlier call are deleted first, so a repeated call leaks none.
    releaseFonts();
    const PrintFont kinds[3] = {PrintFont::body, PrintFont::label, PrintFont::title};
    for (int i = 0; i < 3; ++i) {
        const PrintFontSpec spec = printFontSpec(kinds[i]);
        // The minus sign makes the height that of the characters, without the internal leading of
        // the cell.
        fonts_[i] = CreateFontA(-spec.height, 0, 0, 0, spec.weight, FALSE, FALSE, FALSE,
                                ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Arial");
    }
    previousFont_ = SelectObject(dc_, fonts_[0]);
    fontsMade_ = true;
}

void GdiPrintCanvas::selectFont(PrintFont font) {
    if (fontsMade_)
        SelectObject(dc_, fonts_[static_cast<int>(font)]);
}

void GdiPrintCanvas::releaseFonts() {
    if (!fontsMade_)
        return;
    // The old font goes back first, because a font must not be deleted while a DC has it selected.
    SelectObject(dc_, previousFont_);
    for (HFONT& font : fonts_) {
        if (font)
            DeleteObject(font);
        font = nullptr;
    }
    fontsMade_ = false;
}

void GdiPrintCanvas::setTextAlign(TextAlign align) {
    SetTextAlign(dc_, align == TextAlign::center ? TA_CENTER : TA_LEFT);
}

void GdiPrintCanvas::setTextColor(std::uint32_t colour) {
    SetTextColor(dc_, static_cast<COLORREF>(colour));
}

void GdiPrintCanvas::textOut(int x, int y, std::string_view text) {
    TextOutA(dc_, x, y, text.data(), static_cast<int>(text.size()));
}

void GdiPrintCanvas::stretchPicture(const DecodedPicture& picture, int x, int y, int width,
                                    int height) {
    BITMAPINFO info{};
    static_assert(sizeof(BITMAPINFOHEADER) == sizeof(BitmapInfoHeader));
    std::memcpy(&info.bmiHeader, &picture.pictureHeader, sizeof(BITMAPINFOHEADER));
    SetStretchBltMode(dc_, COLORONCOLOR);
    StretchDIBits(dc_, x, y, width, height, 0, 0, picture.frameWidth, picture.frameHeight,
                  picture.pictureBits(), &info, DIB_RGB_COLORS, SRCCOPY);
}

bool GdiPrintCanvas::nextPage() {
    // EndPage answers zero or less when the abort procedure stopped the job or the spooler
    // failed: then no page follows.
    if (EndPage(dc_) <= 0)
        return false;
    // The question comes between EndPage and StartPage, so a cancelled job begins no further page;
    // the 0 means that no error occurred.
    if (abortProc_ && !abortProc_(dc_, 0))
        return false;
    StartPage(dc_);
    return true;
}

}  // namespace topfland
