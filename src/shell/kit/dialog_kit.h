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

#include <type_traits>

#include "shell/kit/dialog_template_win32.h"
#include "shell/kit/modal_scope.h"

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

// A modal dialog's creation parameter: the shell, for the dialog to become the front of
// the modal operation, and the context its handler gets.
struct ModalStart {
    Shell& shell;
    void* context;
};

template <class Context, DialogHandler<Context> handler>
INT_PTR CALLBACK modalDialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        const auto* start = reinterpret_cast<const ModalStart*>(lParam);
        enterModalFront(start->shell, dialog);
        lParam = reinterpret_cast<LPARAM>(start->context);
    }
    return dialogProcedure<Context, handler>(dialog, message, wParam, lParam);
}

}  // namespace detail

// Runs a modal dialog over context; what the handler passed to EndDialog, or -1 when the
// dialog could not be made. While it runs, the program is modal (modal_scope.h): the dialog
// is owned by the window in front when there is one (owner otherwise), and whatever it
// opens is owned by the dialog.
template <class Context, DialogHandler<Context> handler>
INT_PTR runModalDialog(Shell& shell, const char* templateName, HWND owner, Context& context) {
    const HWND actualOwner = dialogOwner(shell, owner);
    const ModalScope modal(shell);
    detail::ModalStart start{shell, &context};
    return runDialogFromTemplate(shell, templateName, actualOwner,
                                 detail::modalDialogProcedure<Context, handler>,
                                 reinterpret_cast<LPARAM>(&start));
}

// The OK and Cancel of a modal dialog, for the end of its WM_COMMAND: OK runs accept and
// ends the dialog with 1, unless accept answers false (the dialog stays open for the user
// to mend a fault); Cancel ends it with cancelled. The handler's answer: TRUE for these two,
// FALSE for every other command.
template <class Accept>
INT_PTR endOnOkOrCancel(HWND dialog, WPARAM wParam, Accept accept, INT_PTR cancelled = 0) {
    switch (LOWORD(wParam)) {
        case IDOK:
            if constexpr (std::is_void_v<decltype(accept())>) {
                accept();
                EndDialog(dialog, 1);
            } else if (accept()) {
                EndDialog(dialog, 1);
            }
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, cancelled);
            return TRUE;
        default:
            return FALSE;
    }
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
