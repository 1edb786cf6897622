#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "shell/kit/dialog_template_win32.h"
#include "shell/kit/dialog_templates.h"
#include "shell/kit/dpi_win32.h"
#include "support/shell_fixture.h"
#include "support/window_shot.h"

namespace topfland::gui {
namespace {

INT_PTR CALLBACK plainProcedure(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

std::string textOf(HWND control) {
    char text[256] = {};
    GetWindowTextA(control, text, sizeof text);
    return text;
}

// The room the text of a label, button, check box or radio button has in its control: a
// label wraps its words within its width; a button's text stays on one line beside its
// frame or its box. Zero when the control shows no text of its own.
SIZE roomFor(HWND control, const std::string& kind, LONG style, const RECT& inside) {
    const int dpi = static_cast<int>(windowDpi(control));
    const LONG type = style & (kind == "Static" ? SS_TYPEMASK : BS_TYPEMASK);
    const int width = inside.right - inside.left;
    const int height = inside.bottom - inside.top;
    if (kind == "Static")
        return type <= SS_RIGHT ? SIZE{width, height} : SIZE{};
    switch (type) {
        case BS_PUSHBUTTON:
        case BS_DEFPUSHBUTTON:
            return {width - MulDiv(8, dpi, 96), height};
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return {width - MulDiv(16, dpi, 96), height};
        default:
            return {};
    }
}

// How a text lies in the control's font, laid out as the control lays it out: the
// rectangle it is measured to take (by which a right-aligned text is placed) and the
// rectangle its letters are really drawn into. Under Wine the letters may reach a pixel or
// two past the measure (the hinted widths of narrow letters such as "." and ":" add up), so
// the last letter of a right-aligned text that ends there is cut off by the control.
struct Layout {
    SIZE measured;
    SIZE drawn;
};

Layout layoutOf(HWND control, const std::string& text, UINT format, int width) {
    constexpr int kSlack = 32;  // pixels beside the width, where letters may reach
    const HDC screen = GetDC(control);
    const HDC context = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width + kSlack, -200, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previousBitmap = SelectObject(context, bitmap);
    const HGDIOBJ previousFont =
        SelectObject(context, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
    RECT measured{0, 0, width, 0};
    DrawTextA(context, text.c_str(), -1, &measured, DT_CALCRECT | format);
    RECT area{0, 0, width + kSlack, 200};
    PatBlt(context, 0, 0, area.right, area.bottom, WHITENESS);
    RECT box{0, 0, width, 200};
    DrawTextA(context, text.c_str(), -1, &box, DT_NOCLIP | format);
    GdiFlush();
    SIZE drawn{0, 0};
    const auto* pixels = static_cast<const DWORD*>(bits);
    for (int y = 0; y < area.bottom; ++y)
        for (int x = 0; x < area.right; ++x)
            if ((pixels[y * area.right + x] & 0xFFFFFF) != 0xFFFFFF) {
                drawn.cx = std::max<LONG>(drawn.cx, x + 1);
                drawn.cy = std::max<LONG>(drawn.cy, y + 1);
            }
    SelectObject(context, previousFont);
    SelectObject(context, previousBitmap);
    DeleteObject(bitmap);
    DeleteDC(context);
    ReleaseDC(control, screen);
    return {{measured.right, measured.bottom}, drawn};
}

// The width the title bar needs for the caption beside the icon and its three buttons.
int captionWidth(HWND dialog) {
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    const HFONT font = CreateFontIndirectA(&metrics.lfCaptionFont);
    const HDC context = GetDC(dialog);
    const HGDIOBJ previous = SelectObject(context, font);
    const std::string caption = textOf(dialog);
    SIZE text{};
    GetTextExtentPoint32A(context, caption.c_str(), static_cast<int>(caption.size()), &text);
    SelectObject(context, previous);
    ReleaseDC(dialog, context);
    DeleteObject(font);
    return text.cx + GetSystemMetrics(SM_CXSMICON) + 3 * metrics.iCaptionWidth +
           4 * GetSystemMetrics(SM_CXFRAME);
}

class DialogTexts : public ShellTest {};

// Every caption, label and button of every dialog shows its whole text, in the dialog font the
// program chooses and at the display's DPI (the test prefix has 96; a prefix at 144 DPI
// runs the same test). With TOPFLAND_SHOTS set, each dialog is photographed too.
TEST_F(DialogTexts, EveryCaptionFitsItsControl) {
    ASSERT_TRUE(start());
    for (const char* name :
         {dialog_templates::kAboutBox, dialog_templates::kViewPane, dialog_templates::kSearch,
          dialog_templates::kRecipeEditor, dialog_templates::kChangeMarked,
          dialog_templates::kChangeKeyword, dialog_templates::kExport, dialog_templates::kImport,
          dialog_templates::kMoveToCookbook, dialog_templates::kPicture,
          dialog_templates::kProgressBox, dialog_templates::kSetup, dialog_templates::kSmartCatch,
          dialog_templates::kWebImport, dialog_templates::kCookbooks,
          dialog_templates::kCompareImport, dialog_templates::kCompareScan, dialog_templates::kTree,
          dialog_templates::kShoppingList}) {
        SCOPED_TRACE(name);
        const HWND dialog =
            createDialogFromTemplate(*shell, name, shell->windows.mainWindow, plainProcedure, 0);
        ASSERT_NE(dialog, nullptr);
        for (HWND control = GetWindow(dialog, GW_CHILD); control;
             control = GetWindow(control, GW_HWNDNEXT)) {
            char kind[32] = {};
            GetClassNameA(control, kind, sizeof kind);
            const std::string text = textOf(control);
            const LONG style = GetWindowLongA(control, GWL_STYLE);
            RECT inside{};
            GetClientRect(control, &inside);
            const SIZE room = roomFor(control, kind, style, inside);
            if (text.empty() || room.cx <= 0)
                continue;
            const bool label = std::string(kind) == "Static";
            const UINT format = (label ? DT_WORDBREAK : DT_SINGLELINE) | DT_EXPANDTABS |
                                (label && (style & SS_NOPREFIX) ? DT_NOPREFIX : 0);
            const Layout layout = layoutOf(control, text, format, room.cx);
            EXPECT_LE(layout.drawn.cx, room.cx) << "\"" << text << "\" is cut at the right";
            EXPECT_LE(layout.measured.cy, room.cy) << "\"" << text << "\" is cut at the bottom";
            if (label && (style & SS_TYPEMASK) == SS_RIGHT) {
                EXPECT_LE(layout.drawn.cx, layout.measured.cx)
                    << "\"" << text << "\" loses its last letter at the right edge";
            }
        }
        RECT outside{};
        GetWindowRect(dialog, &outside);
        EXPECT_LE(captionWidth(dialog), outside.right - outside.left)
            << "the caption \"" << textOf(dialog) << "\" is cut";
        ShowWindow(dialog, SW_SHOW);
        pump();
        saveWindowShot(dialog, std::string("dialog-") + name);
        DestroyWindow(dialog);
    }
}

}  // namespace
}  // namespace topfland::gui
