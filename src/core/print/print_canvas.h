// What the page layout draws on: the printer or the preview, or a recorder in the tests.
// Coordinates are logical units of 0.1 mm of the printable area, y downward.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/picture/decoded_picture.h"

namespace topfland {

// The logical page and the device area it is mapped onto.
struct PageGeometry {
    int logicalWidth = 0;
    int logicalHeight = 0;
    int deviceWidth = 0;
    int deviceHeight = 0;
};

enum class PrintFont { body, label, title };

// Arial, ANSI, not italic; the height is a character height in logical units.
struct PrintFontSpec {
    int height;
    int weight;
};

inline constexpr PrintFontSpec printFontSpec(PrintFont font) {
    switch (font) {
        case PrintFont::label:
            return {35, 800};
        case PrintFont::title:
            return {50, 800};
        case PrintFont::body:
            break;
    }
    return {35, 0};
}

enum class TextAlign { left, center };

inline constexpr std::uint32_t kRed = 0x0000ff;  // as COLORREF: 0x00bbggrr
inline constexpr std::uint32_t kBlack = 0;

class PrintCanvas {
  public:
    virtual ~PrintCanvas() = default;

    // True for a printer, false for the preview window.
    virtual bool isPrinter() const = 0;
    // Anisotropic mapping of the logical page onto the device area, both origins at (0, 0),
    // and the hollow brush.
    virtual void setUpPage(const PageGeometry& geometry) = 0;
    // Makes the three fonts; releaseFonts puts the font selected before back and deletes them.
    virtual void createFonts() = 0;
    virtual void selectFont(PrintFont font) = 0;
    virtual void releaseFonts() = 0;
    virtual void setTextAlign(TextAlign align) = 0;
    virtual void setTextColor(std::uint32_t colour) = 0;
    virtual void textOut(int x, int y, std::string_view text) = 0;
    // Stretches the whole picture into the destination; a negative height turns the rows,
    // which lie top row first under a bottom-up header, upright.
    virtual void stretchPicture(const DecodedPicture& picture, int x, int y, int width,
                                int height) = 0;
    // Ends the page and starts the next (printer only); false when the job was cancelled
    // or the spooler failed.
    virtual bool nextPage() = 0;
};

}  // namespace topfland
