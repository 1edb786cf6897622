/*
 * Shows one laid-out page in a popup window and prints the whole layout from it. The window and
 * the print job share printSession(): creation puts the default printer's DC and page size there,
 * painting and keys work on its state, and closing deletes the DC. Each paint runs the layout
 * anew, so the page count is known only after a paint. Every way out, Esc and a missing printer
 * included, goes through WM_RBUTTONDOWN to closePreview, which keeps the cleanup in one place.
 */
#include "shell/print/preview_window.h"

#include "shell/kit/window_context.h"
#include "shell/kit/scoped_win32.h"
#include "shell/kit/shell_win32.h"
#include "shell/print/print_job.h"

namespace topfland {
namespace {

PreviewKey previewKeyOf(WPARAM key) {
    switch (key) {
        case VK_ESCAPE:
            return PreviewKey::close;
        case VK_LEFT:
            return PreviewKey::left;
        case VK_RIGHT:
            return PreviewKey::right;
        case VK_UP:
            return PreviewKey::up;
        case VK_DOWN:
            return PreviewKey::down;
        case VK_ADD:
            return PreviewKey::larger;
        case VK_SUBTRACT:
            return PreviewKey::smaller;
        case VK_NEXT:
            return PreviewKey::nextPage;
        case VK_PRIOR:
            return PreviewKey::previousPage;
        default:
            return PreviewKey::other;
    }
}

// The window size is the page in millimetres times the scale: at scale 3, a page 210 mm wide gives
// a window 630 pixels wide. MoveWindow is told not to repaint, so a caller that moves a window
// already shown must invalidate it.
void placePreview(HWND window, const PrintState& state) {
    MoveWindow(window, state.previewX, state.previewY, state.previewScale * state.pageWidthMm,
               state.previewScale * state.pageHeightMm, FALSE);
}

void onCreate(HWND window, Shell& shell) {
    PrintSession& session = printSession();
    // The close is posted, not done here, because the window is still being created. The message
    // is handled after openPreview has set the handle, the focus and the capture, so closePreview
    // can undo them all.
    if (!choosePrinter(shell, true)) {
        PostMessageA(window, WM_RBUTTONDOWN, 0, 0);
        return;
    }
    // From here on the session owns the DC that the dialog structure handed over, and closePreview
    // deletes it.
    session.printerDc = session.dialog.hDC;
    const HDC dc = session.printerDc;
    PrintState& state = session.state;
    takePrinterPage(state, GetDeviceCaps(dc, HORZSIZE), GetDeviceCaps(dc, VERTSIZE),
                    GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES),
                    shell.settings.printA5 != 0);
    state.previewPage = 1;
    state.previewPageCount = 1;
    placePreview(window, state);
}

void onPaint(HWND window, Shell& shell) {
    ScopedPaint paint(window);
    PrintState& state = printSession().state;
    if (!printSession().printerDc)
        return;
    // The preview is never reduced for A5: it shows the page as laid out.
    state.previewPageCount =
        drawPrintPages(shell, state.pageKind, paint.dc(), 10 * state.pageWidthMm,
                       10 * state.pageHeightMm, state.previewScale * state.pageWidthMm,
                       state.previewScale * state.pageHeightMm, state.previewPage);
    // The page asked for may lie past the end, which shows only now that the layout has run. With
    // page 4 asked for and 3 laid out, the state goes back to 3 and the window is invalidated,
    // which brings another WM_PAINT for page 3.
    if (state.previewPage > state.previewPageCount) {
        state.previewPage = state.previewPageCount;
        InvalidateRect(window, nullptr, TRUE);
    }
}

void onKey(HWND window, WPARAM key) {
    PrintState& state = printSession().state;
    switch (applyPreviewKey(state, previewKeyOf(key))) {
        case PreviewKeyEffect::close:
            PostMessageA(window, WM_RBUTTONDOWN, 0, 0);
            break;
        case PreviewKeyEffect::moved:
            placePreview(window, state);
            // The window may have uncovered any other window of the screen.
            InvalidateRect(nullptr, nullptr, TRUE);
            break;
        case PreviewKeyEffect::turned:
            InvalidateRect(window, nullptr, TRUE);
            break;
        case PreviewKeyEffect::none:
            break;
    }
}

// Prints every page as the preview lays it out, on the default printer, without a
// cancel box; the preview stays open.
void printFromPreview(Shell& shell) {
    ScopedWaitCursor wait;
    PrintSession& session = printSession();
    PrintState& state = session.state;
    state.previewX = 0;
    state.previewY = 0;
    const HDC dc = session.printerDc;
    if (!dc)
        return;
    if (!startPrintDocument(dc))
        return;
    // The first page is begun and the last one ended here; the breaks between them happen while
    // the pages are drawn.
    StartPage(dc);
    // No shown page is passed, so it stays 0 and all pages are drawn. The logical size is in
    // tenths of a millimetre: 210 mm become 2100 units, spread over the printer's deviceWidth.
    drawPrintPages(shell, state.pageKind, dc, 10 * state.pageWidthMm, 10 * state.pageHeightMm,
                   state.deviceWidth, state.deviceHeight);
    EndPage(dc);
    EndDoc(dc);
}

void closePreview(HWND window, Shell& shell) {
    PrintSession& session = printSession();
    // There is no DC when the preview closes for want of a printer.
    if (session.printerDc)
        DeleteDC(session.printerDc);
    session.printerDc = nullptr;
    ReleaseCapture();
    SetFocus(shell.windows.mainWindow);
    DestroyWindow(window);
    if (shell.windows.previewWindow == window)
        shell.windows.previewWindow = nullptr;
}

}  // namespace

HWND openPreview(Shell& shell) {
    const HWND window =
        CreateWindowExA(0, kPreviewClass, "Druckvorschau", WS_POPUP | WS_VISIBLE | WS_BORDER,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                        shell.windows.mainWindow, nullptr, shell.instance, &shell);
    if (!window)
        return nullptr;
    shell.windows.previewWindow = window;
    SetFocus(window);
    // With the capture, clicks on the program's other windows also come to the preview, so a right
    // click there closes it too. closePreview releases it.
    SetCapture(window);
    return window;
}

LRESULT CALLBACK previewWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Shell* shell = windowContext<Shell>(window, message, lParam);
    if (!shell)
        return DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
        case WM_CREATE:
            onCreate(window, *shell);
            return 0;
        case WM_PAINT:
            onPaint(window, *shell);
            return 0;
        case WM_KEYDOWN:
            onKey(window, wParam);
            return 0;
        case WM_LBUTTONDOWN:
            printFromPreview(*shell);
            return 0;
        case WM_RBUTTONDOWN:
            closePreview(window, *shell);
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace topfland
