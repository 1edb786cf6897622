/*
 * Implements the user interface, clock, trace and code page seams with Win32 calls. Message kinds
 * are mapped to message box styles and the pressed button back to an answer; during long work the
 * caller polls for Esc through the progress tick, which takes keys straight from the message
 * queue.
 */
#include "platform/interaction_win32.h"

#include <string>

namespace topfland {

namespace {

UINT messageBoxStyle(MessageKind kind) {
    switch (kind) {
        case MessageKind::warning:
            return MB_OK | MB_ICONEXCLAMATION;
        case MessageKind::information:
            return MB_OK | MB_ICONINFORMATION;
        case MessageKind::error:
            return MB_OK | MB_ICONSTOP;
        case MessageKind::question:
            return MB_YESNO | MB_ICONQUESTION;
        case MessageKind::destructiveQuestion:
            // The second button, No, is preselected, so a hasty Enter destroys nothing.
            return MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
    }
    return MB_OK;
}

}  // namespace

MessageAnswer Win32Interaction::showMessage(std::string_view text, MessageKind kind) {
    // A string_view need not end in a zero, which MessageBoxA relies on.
    const std::string terminated(text);
    // The owner window may be gone by now; the box then appears without one.
    const HWND owner = IsWindow(owner_) ? owner_ : nullptr;
    switch (MessageBoxA(owner, terminated.c_str(), kProgramCaption, messageBoxStyle(kind))) {
        case IDYES:
            return MessageAnswer::yes;
        case IDNO:
            return MessageAnswer::no;
        default:
            return MessageAnswer::ok;
    }
}

void Win32Interaction::beep() {
    MessageBeep(MB_OK);
}

bool Win32Interaction::progressTick(int) {
    // Only keys are taken from the queue: a click on a menu must not start a second long
    // operation inside the running one.
    bool cancel = false;
    MSG message;
    // Runs until no key is left, even after Esc. The removed keys are not dispatched, so typing
    // during the operation does not reach a window afterwards.
    while (PeekMessageA(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
        if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE)
            cancel = true;
    }
    return cancel;
}

void Win32Interaction::showCounter(long) {}

void Win32Interaction::setBusy(bool busy) {
    SetCursor(LoadCursorA(nullptr, busy ? IDC_WAIT : IDC_ARROW));
}

CalendarDate Win32Clock::today() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wDay, now.wMonth, now.wYear};
}

void Win32Trace::write(std::string_view text) {
    OutputDebugStringA(std::string(text).c_str());
}

void Win32Codepage::oemToAnsi(char* text, std::size_t length) {
    // Source and target may be the same buffer in the A version; the length governs, not a
    // terminator.
    OemToCharBuffA(text, text, static_cast<DWORD>(length));
}

}  // namespace topfland
