// How a dialog is opened: its procedure gets what it works on (its context: the Shell, or a
// small struct of the dialog's own) through the creation parameter, kept in DWLP_USER, and
// never from a global. A dialog file then has one public entry point of the form
//
//     bool runMoveDialog(Shell& shell, HWND owner);
//
// and a handler with the context as its last parameter:
//
//     INT_PTR handleMove(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, Shell& shell);
//     ... return runModalDialog<Shell, handleMove>(shell, dialog_templates::kMoveToCookbook,
//                                                  owner, shell) == 1;
#pragma once

#include <windows.h>

#include "shell/kit/dialog_template_win32.h"

namespace topfland {

class Shell;

template <class Context>
using DialogHandler = INT_PTR (*)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                                  Context& context);

// The context a dialog was opened with; null before its WM_INITDIALOG.
template <class Context>
Context* dialogContext(HWND dialog) {
    return reinterpret_cast<Context*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

namespace detail {

template <class Context, DialogHandler<Context> handler>
INT_PTR CALLBACK dialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG)
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
    Context* context = dialogContext<Context>(dialog);
    // WM_SETFONT and a few others arrive before WM_INITDIALOG: there is nothing to do yet.
    if (!context)
        return FALSE;
    return handler(dialog, message, wParam, lParam, *context);
}

}  // namespace detail

// Runs a modal dialog over context; what the handler passed to EndDialog, or -1 when the
// dialog could not be made.
template <class Context, DialogHandler<Context> handler>
INT_PTR runModalDialog(Shell& shell, const char* templateName, HWND owner, Context& context) {
    return runDialogFromTemplate(shell, templateName, owner,
                                 detail::dialogProcedure<Context, handler>,
                                 reinterpret_cast<LPARAM>(&context));
}

// Creates a modeless dialog over context, which must live until the dialog is destroyed;
// null when it could not be made.
template <class Context, DialogHandler<Context> handler>
HWND createModelessDialog(Shell& shell, const char* templateName, HWND owner, Context& context) {
    return createDialogFromTemplate(shell, templateName, owner,
                                    detail::dialogProcedure<Context, handler>,
                                    reinterpret_cast<LPARAM>(&context));
}

}  // namespace topfland
