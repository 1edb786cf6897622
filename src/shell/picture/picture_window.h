// The picture window "PicClass": shows the shown recipe's picture scaled into its client
// area with the aspect ratio kept, or a placeholder. The view pane has one over its control
// 1118, the dialog "Bild zum Rezept" a larger one; both show the one held picture.
#pragma once

#include <windows.h>

#include <string>

namespace topfland {

class Shell;

inline constexpr char kPictureWindowClass[] = "PicClass";
// Sent to a picture window: let go of the held picture (the next paint decodes anew).
inline constexpr UINT kDropPictureMessage = WM_USER;

LRESULT CALLBACK pictureWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Decodes the shown recipe's picture unless one is held, pictures are off or the recipe has
// none; a failure leaves its reason in shell.pictureFailure.
void decodeShownPicture(Shell& shell);

// Why the shown recipe's picture does not show, in one line; empty when it shows or the
// recipe has none.
std::string shownPictureReason(const Shell& shell);

// A picture window over the parent's control 1118, with its rectangle.
HWND createPictureWindow(Shell& shell, HWND parent);

// A palette for displays of 256 colours or fewer: the 20 system colours and a colour cube.
// The caller deletes it.
HPALETTE buildDisplayPalette(HWND window);

}  // namespace topfland
