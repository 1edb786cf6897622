// The agent's picture, drawn with GDI: a friendly cook with a tall hat, a neckerchief in the
// character's colour and a wooden spoon, and the speech balloon above him.
#pragma once

#include <windows.h>

namespace sprech {

// Draws the cook standing on bottomCentre (about 80 x 135 pixels); answers the point the
// balloon's tail points at.
POINT drawCook(HDC dc, POINT bottomCentre, COLORREF scarf);

// A white balloon with a black border filling area, its tail pointing at tip below it.
void drawBalloon(HDC dc, const RECT& area, POINT tip);

}  // namespace sprech
