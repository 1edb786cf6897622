/*
 * Runs a print command from the choice of printer to the end of the document, or hands it to the
 * preview. startPrintOrPreview closes an open preview, resets the shared state, then either opens
 * a new preview or chooses a printer, runs the job and deletes the DC. While a job spools,
 * printAbortProc handles the program's messages and finds the job through session.spooling, which
 * also blocks a second job. The printer DC has one holder at a time, printSession().printerDc, so
 * the old one must be gone before a new one is stored.
 */
#include "shell/print/print_job.h"

#include "core/print/page_layout.h"
#include "seam/interaction.h"
#include "shell/kit/modal_scope.h"
#include "shell/kit/progress_box_dialog.h"
#include "shell/kit/scoped_win32.h"
#include "shell/kit/shell_win32.h"
#include "shell/print/gdi_print_canvas.h"
#include "shell/print/preview_window.h"

namespace topfland {
namespace {

void closePrinterDc(PrintSession& session) {
    if (session.printerDc)
        DeleteDC(session.printerDc);
    session.printerDc = nullptr;
}

}  // namespace

// The session is built at the first call, and every caller gets the same object.
PrintSession& printSession() {
    static PrintSession session;
    return session;
}

bool choosePrinter(Shell& shell, bool returnDefault) {
    PRINTDLGA& dialog = printSession().dialog;
    // Clearing the structure also empties hDevMode and hDevNames, which PrintDlg requires to be
    // null when PD_RETURNDEFAULT is set.
    dialog = PRINTDLGA{};
    dialog.lStructSize = sizeof dialog;
    dialog.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE |
                   (returnDefault ? PD_RETURNDEFAULT : 0);
    dialog.nCopies = 1;
    const bool chosen = runCommonDialog(shell, [&dialog](HWND owner) {
        dialog.hwndOwner = owner;
        return PrintDlgA(&dialog) != 0;
    });
    // The printer's settings come back in blocks of their own, which nothing here keeps.
    if (dialog.hDevMode)
        GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames)
        GlobalFree(dialog.hDevNames);
    dialog.hDevMode = dialog.hDevNames = nullptr;
    if (!chosen || !dialog.hDC)
        return false;
    // The recipe pictures are drawn as bitmaps, so a device without RC_BITBLT is turned down and
    // its DC deleted here, as the caller gets none.
    if (!(GetDeviceCaps(dialog.hDC, RASTERCAPS) & RC_BITBLT)) {
        DeleteDC(dialog.hDC);
        dialog.hDC = nullptr;
        return false;
    }
    return true;
}

int drawPrintPages(Shell& shell, int pageKind, HDC dc, int logicalWidth, int logicalHeight,
                   int deviceWidth, int deviceHeight, int shownPage, ABORTPROC abortProc) {
    // The canvas counts as a printer only when dc is the session's own printer DC. A preview paint
    // passes the window's DC and so gets a screen canvas, though a printer DC is held at the same
    // time.
    GdiPrintCanvas canvas(dc, dc == printSession().printerDc, abortProc);
    const PrintedRecipe recipe =
        printedRecipeOf(shell.db, shell.pictureHandle.get(), shell.settings.printPictures != 0);
    const PageGeometry geometry{logicalWidth, logicalHeight, deviceWidth, deviceHeight};
    if (pageKind == kIngredientPages)
        return drawIngredientPages(canvas, geometry, recipe, shownPage);
    return drawRecipePages(canvas, geometry, recipe, shownPage);
}

bool startPrintDocument(HDC dc) {
    DOCINFOA document{};
    document.cbSize = sizeof document;
    document.lpszDocName = kProgramCaption;
    return StartDocA(dc, &document) > 0;
}

// Returning TRUE lets the job go on, FALSE stops it. The flag is copied into the state before each
// message, so a click on ESC handled in one turn ends the loop at the next.
BOOL CALLBACK printAbortProc(HDC, int) {
    PrintSession& session = printSession();
    if (!session.spooling)
        return TRUE;
    Shell& shell = *session.spooling;
    PrintState& state = session.state;
    // Paints and the cancel box stay live while pages spool (the main window refuses its
    // commands meanwhile); the cancel box's ESC button raises the flag that stops the job.
    while (!(state.cancelRequested = shell.printAborted)) {
        MSG message;
        // An empty queue gives control back to the spooling at once; the procedure never waits for
        // a message.
        if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            return TRUE;
        if (shell.windows.progressBox && IsDialogMessageA(shell.windows.progressBox, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return FALSE;
}

PrintJobOutcome runPrintJob(Shell& shell, int pageKind) {
    PrintSession& session = printSession();
    const HDC dc = session.printerDc;
    PrintState& state = session.state;
    takePrinterPage(state, GetDeviceCaps(dc, HORZSIZE), GetDeviceCaps(dc, VERTSIZE),
                    GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES),
                    shell.settings.printA5 != 0);
    state.cancelRequested = 0;
    shell.printAborted = 0;
    // Must be set before pages are drawn: without it printAbortProc returns at once, no messages
    // are handled and the job cannot be cancelled.
    session.spooling = &shell;
    SetAbortProc(dc, printAbortProc);

    PrintJobOutcome outcome;
    {
        ProgressBoxScope box(shell);
        if (startPrintDocument(dc)) {
            outcome.started = true;
            StartPage(dc);
            outcome.pages =
                drawPrintPages(shell, pageKind, dc, 10 * state.pageWidthMm, 10 * state.pageHeightMm,
                               state.deviceWidth, state.deviceHeight, 0, printAbortProc);
            EndPage(dc);
            // Reads the flag once more, in case it was raised after the abort procedure last
            // copied it. EndDoc would otherwise print a job the user has cancelled.
            if (shell.printAborted)
                state.cancelRequested = 1;
            if (!state.cancelRequested) {
                EndDoc(dc);
                outcome.ended = true;
            } else {
                // The spooler has dropped the job already; this tells the driver too.
                AbortDoc(dc);
            }
        }
    }
    session.spooling = nullptr;
    return outcome;
}

PrintJobOutcome startPrintOrPreview(Shell& shell, int pageKind, bool preview) {
    // A second job would take the first one's printer away.
    if (printSession().spooling) {
        MessageBeep(MB_OK);
        return {};
    }
    // An open preview owns the printer DC: it gives way to the new command.
    if (shell.windows.previewWindow)
        SendMessageA(shell.windows.previewWindow, WM_RBUTTONDOWN, 0, 0);

    PrintSession& session = printSession();
    PrintState& state = session.state;
    state.pageKind = pageKind;
    state.previewX = 0;
    state.previewY = 0;
    {
        ScopedWindowDC screen(nullptr);
        state.previewScale = initialPreviewScale(GetDeviceCaps(screen.get(), HORZRES));
    }
    ScopedWaitCursor wait;
    if (preview) {
        openPreview(shell);
        return {};
    }
    PrintJobOutcome outcome;
    if (choosePrinter(shell, false)) {
        session.printerDc = session.dialog.hDC;
        outcome = runPrintJob(shell, pageKind);
    }
    // Also reached when no printer was chosen; the DC is then null and nothing is deleted.
    closePrinterDc(session);
    return outcome;
}

}  // namespace topfland
