/*
 * Draws the cook and his balloon from plain GDI shapes, placed by offsets from a base point
 * between his feet, with y growing downwards. The shapes are painted from back to front, so the
 * order of the blocks decides what covers what. Each block has its own Paint, whose scope ends
 * before the next shape begins. The point drawCook returns is meant as the tip for drawBalloon.
 */
#include "dll/sprech/cook_drawing.h"

#include "dll/win32/scoped_win32.h"

namespace sprech {
namespace {

const COLORREF kOutline = RGB(90, 90, 90);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kSkin = RGB(250, 214, 178);
const COLORREF kCheek = RGB(240, 150, 150);
const COLORREF kHair = RGB(110, 70, 40);
const COLORREF kWood = RGB(170, 115, 60);

using topfland::ScopedGdiObject;
using topfland::ScopedSelection;

// A pen and a brush selected for one shape and put back afterwards.
class Paint {
  public:
    Paint(HDC dc, COLORREF fill, COLORREF line, int width = 1)
        : brush_(CreateSolidBrush(fill)),
          pen_(CreatePen(PS_SOLID, width, line)),
          brushSelected_(dc, brush_.get()),
          penSelected_(dc, pen_.get()) {}

  private:
    // Members are built in this order and destroyed in reverse: the objects exist before they are
    // selected, and the selections end before the objects are deleted, since GDI should not delete
    // a pen or brush still in use by a DC.
    ScopedGdiObject<HBRUSH> brush_;
    ScopedGdiObject<HPEN> pen_;
    ScopedSelection brushSelected_;
    ScopedSelection penSelected_;
};

void ellipse(HDC dc, int cx, int cy, int rx, int ry) {
    // GDI's default graphics mode leaves out the right and bottom edges, hence the extra 1: cx 10
    // and rx 2 give 8 to 13, which covers pixels 8 to 12.
    Ellipse(dc, cx - rx, cy - ry, cx + rx + 1, cy + ry + 1);
}

}  // namespace

POINT drawCook(HDC dc, POINT base, COLORREF scarf) {
    const int x = base.x, y = base.y;
    {  // the wooden spoon, behind the jacket
        Paint wood(dc, kWood, kWood, 5);
        MoveToEx(dc, x + 26, y - 18, nullptr);
        LineTo(dc, x + 50, y - 74);
        ellipse(dc, x + 53, y - 84, 7, 11);
    }
    {  // jacket with two rows of buttons
        Paint jacket(dc, kWhite, kOutline, 2);
        RoundRect(dc, x - 38, y - 48, x + 39, y, 18, 18);
        // Selected over the jacket's pen and brush; leaving the block undoes both in reverse
        // order.
        Paint button(dc, kOutline, kOutline);
        for (int row = 0; row < 2; ++row) {
            ellipse(dc, x - 8, y - 28 + row * 14, 2, 2);
            ellipse(dc, x + 8, y - 28 + row * 14, 2, 2);
        }
    }
    {  // the hand holding the spoon
        Paint hand(dc, kSkin, kOutline);
        ellipse(dc, x + 30, y - 26, 7, 7);
    }
    {  // neckerchief
        Paint cloth(dc, scarf, RGB(60, 30, 30));
        const POINT knot[] = {{x - 17, y - 50}, {x + 17, y - 50}, {x, y - 32}};
        Polygon(dc, knot, 3);
    }
    {  // head
        Paint face(dc, kSkin, kOutline, 2);
        ellipse(dc, x, y - 70, 23, 22);
    }
    {  // cheeks, without outline
        Paint cheek(dc, kCheek, kCheek);
        ellipse(dc, x - 14, y - 64, 4, 3);
        ellipse(dc, x + 14, y - 64, 4, 3);
    }
    {  // eyes
        Paint eye(dc, RGB(30, 30, 30), RGB(30, 30, 30));
        ellipse(dc, x - 8, y - 76, 2, 3);
        ellipse(dc, x + 8, y - 76, 2, 3);
    }
    {  // moustache and smile
        Paint hair(dc, kHair, kHair);
        Ellipse(dc, x - 13, y - 66, x + 1, y - 59);
        Ellipse(dc, x - 1, y - 66, x + 13, y - 59);
        Paint smile(dc, kSkin, RGB(150, 60, 60), 2);
        // Arcs run counterclockwise by default, so going from the left end to the right at
        // mid-height y - 57 draws the lower half, a smile.
        Arc(dc, x - 8, y - 64, x + 9, y - 50, x - 8, y - 57, x + 9, y - 57);
    }
    {  // the tall hat: three puffs over a band
        Paint hat(dc, kWhite, kOutline, 2);
        ellipse(dc, x - 13, y - 110, 13, 14);
        ellipse(dc, x + 13, y - 110, 13, 14);
        ellipse(dc, x, y - 120, 14, 16);
        // Drawn last to hide the lower ends of the side puffs, which reach y - 96, and the top of
        // the head.
        Paint band(dc, kWhite, kOutline, 2);
        Rectangle(dc, x - 20, y - 102, x + 21, y - 88);
    }
    return {x - 34, y - 104};
}

void drawBalloon(HDC dc, const RECT& area, POINT tip) {
    const ScopedGdiObject<HRGN> body(
        CreateRoundRectRgn(area.left, area.top, area.right, area.bottom, 24, 24));
    // The tail starts 6 pixels inside the body so that the two regions overlap and merge into one
    // outline.
    const POINT tail[] = {{tip.x - 16, area.bottom - 6}, {tip.x + 6, area.bottom - 6}, tip};
    const ScopedGdiObject<HRGN> pointer(CreatePolygonRgn(tail, 3, WINDING));
    CombineRgn(body.get(), body.get(), pointer.get(), RGN_OR);
    const ScopedGdiObject<HBRUSH> white(CreateSolidBrush(RGB(255, 255, 250)));
    const ScopedGdiObject<HBRUSH> black(CreateSolidBrush(RGB(40, 40, 40)));
    // Filling comes first, as it would otherwise paint over the border, which FrameRgn draws
    // inside the region's edge.
    FillRgn(dc, body.get(), white.get());
    FrameRgn(dc, body.get(), black.get(), 2, 2);
}

}  // namespace sprech
