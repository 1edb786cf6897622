// Printing the shown recipe or its ingredient list: the printer, the job with its cancel
// box, and the state the preview shares with it.
#pragma once

#include <windows.h>

#include <commdlg.h>

#include "core/print/print_state.h"

namespace topfland {

class Shell;

// The one print state of the program: a job and the preview share it. It is the program's
// one object of its own that lives for the process rather than in the Shell: a job's abort
// procedure gets nothing but the printer DC from Windows, and finds its job here.
struct PrintSession {
    PrintState state;
    HDC printerDc = nullptr;    // of the open preview or the running job
    PRINTDLGA dialog{};         // filled anew by every choosePrinter
    Shell* spooling = nullptr;  // the shell of the job spooling now; none between jobs
};

PrintSession& printSession();

// Asks for a printer (or takes the default one without asking); true when there is one
// that can take bitmaps, its DC then in printSession().dialog.hDC. Shows no message.
bool choosePrinter(Shell& shell, bool returnDefault);

// Draws the page kind on dc (printer or preview); the number of pages laid out. A job
// passes its abort procedure, which is then asked between pages.
int drawPrintPages(Shell& shell, int pageKind, HDC dc, int logicalWidth, int logicalHeight,
                   int deviceWidth, int deviceHeight, int shownPage = 0,
                   ABORTPROC abortProc = nullptr);

// StartDoc with the program's title as the document name; false when it failed.
bool startPrintDocument(HDC dc);

// How a job went, for the tests: StartDoc succeeded, pages begun, EndDoc called.
struct PrintJobOutcome {
    bool started = false;
    int pages = 0;
    bool ended = false;
};

// The job on a printer DC held in printSession().printerDc: the cancel box, the abort
// procedure, one document with the pages of the page kind. The DC stays the caller's.
PrintJobOutcome runPrintJob(Shell& shell, int pageKind);

// The four print commands: the recipe (page kind 1) or its ingredient list (2), printed
// after the printer dialog or shown in the preview. How a direct print went.
PrintJobOutcome startPrintOrPreview(Shell& shell, int pageKind, bool preview);

BOOL CALLBACK printAbortProc(HDC dc, int error);

}  // namespace topfland
