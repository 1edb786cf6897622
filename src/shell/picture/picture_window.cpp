/*
 * Paints the shown recipe's picture, or a placeholder bitmap, in a child window that takes the
 * place of a dialog's frame control. The decoded picture lives in the Shell, not in the window: a
 * paint that finds none held decodes it first, and kDropPictureMessage lets it go so that the next
 * paint decodes again. The Shell reaches the window procedure through the creation parameter. On
 * displays of at most 8 bits per pixel, a palette built here is selected while painting.
 */
#include "shell/picture/picture_window.h"

#include <vector>

#include "core/common/fixed_text.h"
#include "core/picture/cancel_key.h"
#include "core/picture/jpeg_decoder.h"
#include "core/picture/picture_placement.h"
#include "resource.h"
#include "shell/kit/window_context.h"
#include "shell/kit/scoped_win32.h"
#include "shell/kit/shell_win32.h"

namespace topfland {
namespace {

// The placeholder is drawn at this size whatever the window's size.
constexpr int kPlaceholderWidth = 63;
constexpr int kPlaceholderHeight = 70;

// The next key-down waiting in the queue, left there for the main loop to handle.
int pendingKeyDown() {
    MSG message;
    if (PeekMessageA(&message, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE))
        return static_cast<int>(message.wParam);
    // No virtual key has the code 0, so it can stand for "no key waiting".
    return 0;
}

bool pathIsSet(const Shell& shell) {
    return shell.db.currentPicturePath[0] != 0;
}

// Decodes the shown recipe's picture when pictures are shown; a relative path (as the
// editor stores pictures inside the program folder) resolves against the program folder.
// A picture that cannot be decoded leaves nothing held, and no message: a user browsing
// recipes whose pictures moved must not be stopped at each.
void decodeShownPicture(Shell& shell) {
    if (!shell.settings.showPictures || !pathIsSet(shell))
        return;
    ScopedWaitCursor wait;
    // This changes the current directory of the whole process, and it stays changed after the
    // decode.
    SetCurrentDirectoryA(shell.db.programFolder.c_str());
    const auto& stored = shell.db.currentPicturePath;
    const std::string path(stored.data(), boundedLength(stored.data(), stored.size()));
    const std::int32_t flags = shell.settings.searchFlags;
    // The decoder calls the lambda while it works, so a waiting key can cancel it. A picture held
    // before is freed only when the result is assigned, and a null result replaces it as well.
    shell.pictureHandle = decodeJpegFile(
        shell.platform, path, [flags] { return checkCancelKey(flags, pendingKeyDown()); });
}

void drawPicture(HDC dc, const DecodedPicture& picture, const RECT& client) {
    // The client rectangle starts at 0,0, so its right and bottom are the width and height to fit
    // into.
    const PictureDestination to =
        pictureDestination(picture.frameWidth, picture.frameHeight, client.right, client.bottom);
    SetStretchBltMode(dc, HALFTONE);
    // HALFTONE needs the brush origin set again after the mode is chosen, or the brush pattern can
    // be misaligned.
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchDIBits(dc, to.x, to.y, to.width, to.height, 0, 0, picture.frameWidth,
                  picture.frameHeight, picture.pictureBits(),
                  reinterpret_cast<const BITMAPINFO*>(&picture.pictureHeader), DIB_RGB_COLORS,
                  SRCCOPY);
}

void drawPlaceholder(HDC dc, HINSTANCE instance) {
    ScopedGdiObject<HBITMAP> bitmap(
        static_cast<HBITMAP>(LoadImageA(instance, "CD_BITMAP", IMAGE_BITMAP, 0, 0, 0)));
    if (!bitmap)
        return;
    ScopedCreatedDC memory(CreateCompatibleDC(dc));
    // Declared last, the selection is undone first, before the memory DC and the bitmap are
    // deleted; a bitmap still selected into a DC cannot be deleted.
    ScopedSelection selected(memory.get(), bitmap.get());
    BITMAP size{};
    GetObjectA(bitmap.get(), sizeof size, &size);
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    // SRCAND combines the bitmap with the background already painted: white pixels let the button
    // colour through, black ones stay black.
    StretchBlt(dc, 0, 0, kPlaceholderWidth, kPlaceholderHeight, memory.get(), 0, 0, size.bmWidth,
               size.bmHeight, SRCAND);
}

void paint(HWND window, Shell& shell) {
    ScopedPaint painting(window);
    const HDC dc = painting.dc();
    ScopedGdiObject<HPALETTE> palette;
    HPALETTE previous = nullptr;
    if (GetDeviceCaps(dc, BITSPIXEL) <= 8) {
        palette.reset(buildDisplayPalette(window));
        previous = SelectPalette(dc, palette.get(), FALSE);
        RealizePalette(dc);
    }
    if (!shell.pictureHandle)
        decodeShownPicture(shell);
    RECT client;
    GetClientRect(window, &client);
    // A held picture is not enough: it may still be there after showing pictures was switched off
    // or the path was cleared.
    if (shell.pictureHandle && pathIsSet(shell) && shell.settings.showPictures)
        drawPicture(dc, *shell.pictureHandle, client);
    else
        drawPlaceholder(dc, shell.instance);
    // The old palette goes back in before the guard deletes ours and before the paint cycle ends.
    if (palette)
        SelectPalette(dc, previous, FALSE);
}

}  // namespace

LRESULT CALLBACK pictureWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Shell* shell = windowContext<Shell>(window, message, lParam);
    switch (message) {
        case WM_ERASEBKGND: {
            // Larger than the window on purpose; the DC clips the fill. Returning 1 tells Windows
            // that the background is done.
            const RECT everything = {-2, -2, 5000, 5000};
            FillRect(reinterpret_cast<HDC>(wParam), &everything, GetSysColorBrush(COLOR_BTNFACE));
            return 1;
        }
        case kDropPictureMessage:
            if (shell)
                shell->pictureHandle.reset();
            return 0;
        case WM_PAINT:
            if (shell) {
                paint(window, *shell);
                return 0;
            }
            break;
        default:
            break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND createPictureWindow(Shell& shell, HWND parent) {
    const HWND frame = GetDlgItem(parent, IDC_PICTURE);
    RECT area;
    GetWindowRect(frame, &area);
    // Turns the frame's screen coordinates into the parent's, treating the rectangle as two
    // points.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&area), 2);
    // The new child takes the frame's control id, and &shell is what windowContext stores at
    // WM_NCCREATE.
    return CreateWindowExA(0, kPictureWindowClass, "Bild", WS_CHILD | WS_VISIBLE, area.left,
                           area.top, area.right - area.left, area.bottom - area.top, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_PICTURE)),
                           shell.instance, &shell);
}

// Fills 256 entries: 0 to 9 and 246 to 255 from the system palette, 10 to 225 with a colour cube,
// 226 to 245 with greys. The caller owns the returned palette and must delete it.
HPALETTE buildDisplayPalette(HWND window) {
    constexpr int kEntries = 256;
    std::vector<unsigned char> storage(sizeof(LOGPALETTE) + kEntries * sizeof(PALETTEENTRY));
    auto* palette = reinterpret_cast<LOGPALETTE*>(storage.data());
    palette->palVersion = 0x300;
    palette->palNumEntries = kEntries;
    PALETTEENTRY* entries = palette->palPalEntry;
    {
        ScopedWindowDC dc(window);
        GetSystemPaletteEntries(dc.get(), 0, 10, entries);
        GetSystemPaletteEntries(dc.get(), 246, 10, entries + 246);
    }
    for (int i = 0; i < 216; ++i) {
        // Red changes fastest, then green, then blue. For i = 100 the steps are 4, 4 and 2, so
        // entry 110 becomes red 170, green 170, blue 72.
        PALETTEENTRY& entry = entries[10 + i];
        entry.peRed = static_cast<BYTE>(i % 6 * 255 / 6);
        entry.peGreen = static_cast<BYTE>(i % 36 / 6 * 255 / 6);
        entry.peBlue = static_cast<BYTE>(i / 36 * 255 / 7);
        entry.peFlags = PC_RESERVED;
    }
    // The entries between the cube and the upper system colours: greys, useful for photos.
    for (int i = 226; i < 246; ++i) {
        // Twenty even steps from black to white: entry 226 gives 0, 227 gives 13 and 245 gives
        // 255.
        const BYTE grey = static_cast<BYTE>((i - 226) * 255 / 19);
        entries[i] = {grey, grey, grey, PC_RESERVED};
    }
    return CreatePalette(palette);
}

}  // namespace topfland
