/*
 * Shows the current recipe's picture in a modal dialog, with a line of text for the reason, and
 * closes on OK or cancel.
 */
#include "shell/picture/picture_dialog.h"

#include "shell/kit/dialog_controls.h"
#include "shell/kit/dialog_kit.h"
#include "shell/kit/dialog_templates.h"
#include "shell/kit/shell_win32.h"
#include "shell/picture/picture_window.h"
#include "resource.h"

namespace topfland {
namespace {

INT_PTR handlePicture(HWND dialog, UINT message, WPARAM wParam, LPARAM, Shell& shell) {
    switch (message) {
        case WM_INITDIALOG:
            createPictureWindow(shell, dialog);
            // Decoding here means the first paint finds the picture held; the reason is asked for
            // afterwards, once the outcome is known.
            decodeShownPicture(shell);
            setControlText(dialog, IDC_PICTURE_REASON, shownPictureReason(shell));
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                // Both buttons end with 0, the value runPictureDialog compares with to return
                // true; Esc arrives as IDCANCEL too.
                EndDialog(dialog, 0);
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace

bool runPictureDialog(Shell& shell, HWND owner) {
    return runModalDialog<Shell, handlePicture>(shell, dialog_templates::kPicture, owner, shell) ==
           0;
}

}  // namespace topfland
