#include "shell/app/about_dialog.h"

#include "shell/kit/dialog_kit.h"
#include "shell/kit/dialog_templates.h"
#include "shell/kit/shell_win32.h"

namespace topfland {
namespace {

// Showing the main window activates it, on X11 through a focus event that arrives a moment
// after the start-up brought the box forward. In that first moment the box takes the
// activation back from its owner, a few times at most; later the user's choice stands.
// (Wine counts its own focus events as input, so the time of the last input cannot tell.)
constexpr UINT kComeForward = WM_APP + 1;
constexpr const char* kForwardSince = "TopflandAboutForwardSince";
constexpr const char* kForwardLeft = "TopflandAboutForwardLeft";
constexpr INT_PTR kReclaims = 3;
constexpr DWORD kReclaimMilliseconds = 1000;

void reclaimFromOwner(HWND box, HWND activated) {
    const auto left = reinterpret_cast<INT_PTR>(GetPropA(box, kForwardLeft));
    if (left <= 0 || activated != GetWindow(box, GW_OWNER))
        return;
    const auto since = static_cast<DWORD>(reinterpret_cast<UINT_PTR>(GetPropA(box, kForwardSince)));
    if (GetTickCount() - since > kReclaimMilliseconds)
        return;
    SetPropA(box, kForwardLeft, reinterpret_cast<HANDLE>(left - 1));
    PostMessageA(box, kComeForward, 0, 0);
}

void comeForward(HWND box, HWND main) {
    RECT mainArea{};
    RECT boxArea{};
    GetWindowRect(main, &mainArea);
    GetWindowRect(box, &boxArea);
    const int width = boxArea.right - boxArea.left;
    const int height = boxArea.bottom - boxArea.top;
    SetWindowPos(box, HWND_TOP, (mainArea.left + mainArea.right - width) / 2,
                 (mainArea.top + mainArea.bottom - height) / 2, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    SetForegroundWindow(box);
    SetActiveWindow(box);
    SetFocus(GetDlgItem(box, IDOK));
}

INT_PTR handleAbout(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, Shell& shell) {
    switch (message) {
        case WM_INITDIALOG:
            SetFocus(GetDlgItem(dialog, IDOK));
            return FALSE;
        case WM_DESTROY:
            RemovePropA(dialog, kForwardSince);
            RemovePropA(dialog, kForwardLeft);
            // The start-up box goes with the main window that owns it.
            if (dialog == shell.windows.aboutBox)
                shell.windows.aboutBox = nullptr;
            return FALSE;
        case kComeForward:
            if (shell.windows.mainWindow)
                comeForward(dialog, shell.windows.mainWindow);
            return TRUE;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE)
                reclaimFromOwner(dialog, reinterpret_cast<HWND>(lParam));
            return FALSE;
        case WM_COMMAND:
            if (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL)
                return FALSE;
            if (dialog == shell.windows.aboutBox) {
                DestroyWindow(dialog);
                shell.windows.aboutBox = nullptr;
                // After the start the user types into the quick search first.
                if (shell.windows.quickSearchEdit)
                    SetFocus(shell.windows.quickSearchEdit);
            } else {
                EndDialog(dialog, 1);
                if (shell.windows.mainWindow)
                    SetFocus(shell.windows.mainWindow);
            }
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace

HWND createAboutBox(Shell& shell, HWND owner) {
    return createModelessDialog<Shell, handleAbout>(shell, dialog_templates::kAboutBox, owner,
                                                    shell);
}

void bringAboutBoxForward(Shell& shell) {
    if (shell.windows.aboutBox && shell.windows.mainWindow) {
        const HWND box = shell.windows.aboutBox;
        SetPropA(box, kForwardSince,
                 reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(GetTickCount())));
        SetPropA(box, kForwardLeft, reinterpret_cast<HANDLE>(kReclaims));
        comeForward(box, shell.windows.mainWindow);
    }
}

bool runAboutDialog(Shell& shell, HWND owner) {
    return runModalDialog<Shell, handleAbout>(shell, dialog_templates::kAboutBox, owner, shell) ==
           1;
}

}  // namespace topfland
