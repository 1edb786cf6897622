#include "shell/app/main_window.h"

#include <commctrl.h>
#include <lzo/lzo1x.h>

#include "core/exchange/handed_over_text.h"
#include "shell/platform/profile_win32.h"
#include "core/settings/settings_file.h"
#include "shell/kit/dpi_win32.h"
#include "shell/kit/modal_scope.h"
#include "shell/kit/window_context.h"
#include "shell/kit/shell_win32.h"
#include "shell/kit/tree_refresh.h"
#include "shell/app/startup_win32.h"
#include "shell/view/toolbar_window.h"
#include "shell/view/view_pane_dialog.h"
#include "resource.h"
#include "shell/exchange/smart_catch_dialog.h"

namespace topfland {
namespace {

// Controls of the view pane that follow the window's size.
constexpr int kBottomButtons[] = {IDC_PREVIOUS_RECIPE, IDC_NEXT_RECIPE, IDC_CHANGE_RECIPE,
                                  IDC_DELETE_RECIPE,   IDC_NEW_RECIPE,  IDC_SEARCH};
// The header fields that take the width the picture leaves them.
constexpr int kStretchedHeaderFields[] = {IDC_TITLE, IDC_CATEGORY, IDC_KEYWORDS};

// Posted to itself when the window was asked to become smaller than its minimum.
constexpr UINT kRestoreMinimumSize = WM_APP + 1;

RECT childRectangle(HWND child) {
    RECT area;
    GetWindowRect(child, &area);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&area), 2);
    return area;
}

void moveKeepingSize(HWND window, int left, int top) {
    SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The picture keeps to the right end of the recipe text, and the title, category and
// keywords fields reach up to it, so that long titles show whole in a wide window.
void layoutHeader(Shell& shell, int right) {
    const HWND pane = shell.windows.viewPane;
    const HWND frame = GetDlgItem(pane, IDC_PICTURE);
    const RECT picture = childRectangle(frame);
    const int pictureLeft = right - (picture.right - picture.left);
    moveKeepingSize(frame, pictureLeft, picture.top);
    if (shell.windows.pictureWindow)
        moveKeepingSize(shell.windows.pictureWindow, pictureLeft, picture.top);
    for (int control : kStretchedHeaderFields) {
        const HWND field = GetDlgItem(pane, control);
        const RECT area = childRectangle(field);
        const int fieldWidth =
            pictureLeft - scaledForWindow(shell.windows.mainWindow, kHeaderFieldGap) - area.left;
        if (fieldWidth > 0)
            SetWindowPos(field, nullptr, 0, 0, fieldWidth, area.bottom - area.top,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

LRESULT onCreate(Shell& shell, HWND window) {
    shell.windows.mainWindow = window;
    shell.hook.setHook();
    shell.windows.pictureWindow = nullptr;
    shell.windows.viewPane = createViewPane(shell, window);
    if (lzo_init() != LZO_E_OK)
        return -1;
    PostMessageA(window, WM_USER, 0, 0);
    return 0;
}

void saveSettings(Shell& shell) {
    RECT outer;
    GetWindowRect(shell.windows.mainWindow, &outer);
    const WindowPlacement placement{outer.left, outer.top, outer.right - outer.left,
                                    outer.bottom - outer.top};
    PrivateProfile profile(shell.settingsPath);
    writeSettings(profile, shell.settings, placement, shell.db.currentCookbook);
}

void onClose(Shell& shell) {
    // Not from under a running operation: the program closes once it has ended.
    if (operationRunning(shell)) {
        shell.modal.closeWaiting = true;
        MessageBeep(MB_ICONEXCLAMATION);
        return;
    }
    if (shell.agent.characterActive())
        shell.agent.release();
    if (shell.agent.converterOpen())
        shell.agent.closeConverter();
    shell.hook.removeHook();
    saveSettings(shell);
    DestroyWindow(shell.windows.mainWindow);
    UnregisterClassA(kMainWindowClass, shell.instance);
}

// Recipe text another program hands over: into the open clipboard import while it waits
// for the user, or a new one (modal, so the sender waits until the user is done); refused
// while anything else runs. Every block is answered with 1, also one that is not ours and
// is ignored.
LRESULT onCopyData(Shell& shell, WPARAM wParam, const COPYDATASTRUCT* block) {
    // The clipboard import waits for the user only when nothing runs inside it.
    const bool intoOpenImport = shell.windows.smartCatchDialog && shell.modal.depth == 1 &&
                                shell.modal.front == shell.windows.smartCatchDialog;
    if (!block || (!intoOpenImport && refusedDuringOperation(shell)))
        return 1;
    auto text = handedOverText(block->lpData, block->cbData, wParam);
    if (!text)
        return 1;
    shell.handedOverTexts.push_back(std::move(*text));
    shell.handedOverRestoresCursor = handedOverRestoresCursor(block->lpData, block->cbData);
    if (shell.windows.smartCatchDialog)
        PostMessageA(shell.windows.smartCatchDialog, kHandedOverTextMessage, 0, 0);
    else
        runSmartCatchDialog(shell, shell.windows.mainWindow, SmartCatchText::handedOver);
    return 1;
}

// Moved to a monitor of another DPI (or the user changed it): the place Windows suggests,
// the toolbar made again for the new DPI, and everything laid out for the new size. The
// view pane, a dialog, scales itself through its font.
void onDpiChanged(Shell& shell, const RECT& suggested) {
    if (shell.windows.toolbar)
        rebuildToolbar(shell);
    SetWindowPos(shell.windows.mainWindow, nullptr, suggested.left, suggested.top,
                 suggested.right - suggested.left, suggested.bottom - suggested.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    layoutMainWindow(shell);
}

// The window itself never becomes smaller than its minimum (the default handling holds it
// to WM_GETMINMAXINFO), but a window manager under X that sized the frame smaller is not
// told: the frame stays small and cuts off the buttons, the scroll bar and the Hilfe menu.
// Changing the size once more, after the request, makes the frame follow the window again.
void watchForTooSmallSize(HWND window, const WINDOWPOS& change) {
    const bool sized = !(change.flags & SWP_NOSIZE);
    if (sized && !IsIconic(window) &&
        (change.cx < scaledForWindow(window, kMinimumWidth) ||
         change.cy < scaledForWindow(window, kMinimumHeight)))
        PostMessageA(window, kRestoreMinimumSize, 0, 0);
}

void restoreMinimumSize(HWND window) {
    if (IsIconic(window) || IsZoomed(window))
        return;
    RECT outer;
    GetWindowRect(window, &outer);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    constexpr UINT kOnlySize = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    SetWindowPos(window, nullptr, 0, 0, width + 1, height + 1, kOnlySize);
    SetWindowPos(window, nullptr, 0, 0, width, height, kOnlySize);
}

// Whatever a command or an import did to the index or the marks (stored, deleted, moved,
// marked, rebuilt, reorganised), an open cookbook tree follows it here, in one place.
LRESULT followedByTreeRefresh(Shell& shell, LRESULT answer) {
    rebuildTree(shell);
    return answer;
}

}  // namespace

void layoutMainWindow(Shell& shell) {
    const HWND pane = shell.windows.viewPane;
    if (!pane)
        return;
    const RECT button = childRectangle(GetDlgItem(pane, IDC_PREVIOUS_RECIPE));
    const int buttonHeight = button.bottom - button.top;
    RECT outer;
    GetWindowRect(shell.windows.mainWindow, &outer);
    MapWindowPoints(nullptr, shell.windows.mainWindow, reinterpret_cast<POINT*>(&outer), 2);
    const HWND window = shell.windows.mainWindow;
    const int width = outer.right + outer.left - scaledForWindow(window, kPaneRightMargin);
    const int bottomLine = outer.bottom + outer.top - scaledForWindow(window, kPaneBottomMargin);

    MoveWindow(pane, scaledForWindow(window, kPaneLeft), scaledForWindow(window, kPaneTop), width,
               bottomLine + buttonHeight, TRUE);
    const HWND text = GetDlgItem(pane, IDC_RECIPE_TEXT);
    const RECT textArea = childRectangle(text);
    // As much room on the right as on the left, so that the scroll bar shows whole.
    const int textWidth = width - 2 * textArea.left;
    MoveWindow(text, textArea.left, textArea.top, textWidth, bottomLine - 5 * buttonHeight, TRUE);
    for (int control : kBottomButtons) {
        const HWND child = GetDlgItem(pane, control);
        const RECT area = childRectangle(child);
        MoveWindow(child, area.left, bottomLine, area.right - area.left, area.bottom - area.top,
                   TRUE);
    }
    layoutHeader(shell, textArea.left + textWidth);
    if (shell.windows.toolbar) {
        MoveWindow(shell.windows.toolbar, 0, 0, scaledForWindow(window, kToolbarWidth),
                   scaledForWindow(window, kToolbarHeight), FALSE);
        // The toolbar paints only what was visible before: what a wider window uncovers (the
        // cookbook list's arrow, the last buttons) would stay a sliver until something else
        // repaints it. Repainting inside the move makes Wine lose the pane's bottom buttons.
        InvalidateRect(shell.windows.toolbar, nullptr, TRUE);
    }
}

LRESULT CALLBACK mainWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The shell comes with the creation parameter (window_context.h).
    auto* const context = windowContext<Shell>(window, message, lParam);
    // WM_GETMINMAXINFO arrives before WM_NCCREATE.
    if (message == WM_GETMINMAXINFO) {
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        limits->ptMinTrackSize = {scaledForWindow(window, kMinimumWidth),
                                  scaledForWindow(window, kMinimumHeight)};
        return 0;
    }
    if (message == WM_WINDOWPOSCHANGING)
        watchForTooSmallSize(window, *reinterpret_cast<const WINDOWPOS*>(lParam));
    if (message == kRestoreMinimumSize) {
        restoreMinimumSize(window);
        return 0;
    }
    if (!context)
        return DefWindowProcA(window, message, wParam, lParam);
    Shell& shell = *context;
    switch (message) {
        case WM_CREATE:
            return onCreate(shell, window);
        case WM_USER:
            deferredStartUp(shell);
            return 0;
        case WM_SIZE:
            layoutMainWindow(shell);
            return 0;
        case WM_DPICHANGED:
            onDpiChanged(shell, *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_COMMAND:
            if (refusedDuringOperation(shell, wParam, lParam))
                return 0;
            return followedByTreeRefresh(shell, runMainCommand(shell, LOWORD(wParam), lParam));
        case WM_NOTIFY:
            if (reinterpret_cast<NMHDR*>(lParam)->code == TTN_NEEDTEXTA)
                answerTooltipRequest(shell, reinterpret_cast<NMHDR*>(lParam));
            return 0;
        case WM_COPYDATA:
            return followedByTreeRefresh(
                shell, onCopyData(shell, wParam, reinterpret_cast<const COPYDATASTRUCT*>(lParam)));
        case WM_CLOSE:
            onClose(shell);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        case WM_NCDESTROY:
            shell.windows.mainWindow = nullptr;
            return DefWindowProcA(window, message, wParam, lParam);
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace topfland
