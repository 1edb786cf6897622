#include "shell/platform/interaction_win32.h"

#include <cstdio>
#include <string>

#include "dll/win32/scoped_win32.h"

namespace topfland {

namespace {

// The controls of a progress box: the percentage bar and, where there is one, the counter.
constexpr int kProgressBarControl = 1000;
constexpr int kCounterControl = 2148;

UINT messageBoxStyle(MessageKind kind) {
    switch (kind) {
        case MessageKind::plain:
            return MB_OK;
        case MessageKind::warning:
            return MB_OK | MB_ICONEXCLAMATION;
        case MessageKind::information:
            return MB_OK | MB_ICONINFORMATION;
        case MessageKind::error:
            return MB_OK | MB_ICONSTOP;
        case MessageKind::question:
            return MB_YESNO | MB_ICONQUESTION;
        case MessageKind::destructiveQuestion:
            return MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
    }
    return MB_OK;
}

}  // namespace

MessageAnswer Win32Interaction::showMessage(std::string_view text, MessageKind kind) {
    const std::string terminated(text);
    const UINT style = messageBoxStyle(kind);
    const int answer = messageBox_ ? messageBox_(terminated.c_str(), style)
                                   : MessageBoxA(IsWindow(owner_) ? owner_ : nullptr,
                                                 terminated.c_str(), kProgramCaption, style);
    switch (answer) {
        case IDYES:
            return MessageAnswer::yes;
        case IDNO:
            return MessageAnswer::no;
        default:
            return MessageAnswer::ok;
    }
}

void Win32Interaction::beep() {
    MessageBeep(0xFFFFFFFF);
}

bool Win32Interaction::progressTick(int percent) {
    if (escapePressed())
        return true;
    drawProgress(percent);
    return false;
}

// Takes one key-down off the queue, so that keys pressed during the work are lost, one per
// step, and Esc stops it; only keys: a click on a menu must not start a second long
// operation inside the running one. Once the queue was found empty, it is looked at again
// only after a few milliseconds, because an import steps once per line and under Wine each
// look is a round trip to its server; a key pressed meanwhile waits that long at most.
bool Win32Interaction::escapePressed() {
    // The time of the last empty look stays where it was while keys are found, so that the
    // next step looks again at once.
    const DWORD now = GetTickCount();
    if (now - lastEmptyLook_ < kKeyLookInterval)
        return false;
    MSG message;
    // A click on the box's ESC button (or on the Abbruch of a dialog the bar is drawn into)
    // stops like the key; nothing is dispatched meanwhile, so the click is taken here.
    const HWND cancel = progressBox_ ? GetDlgItem(progressBox_, IDCANCEL) : nullptr;
    if (cancel && PeekMessageA(&message, cancel, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE))
        return true;
    if (!PeekMessageA(&message, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE)) {
        lastEmptyLook_ = now;
        return false;
    }
    return message.wParam == VK_ESCAPE;
}

void Win32Interaction::setProgressBox(HWND box) {
    progressBox_ = box;
    // A new long operation sees the keys pressed before its first step at once.
    lookAtKeysAtNextStep();
}

void Win32Interaction::lookAtKeysAtNextStep() {
    lastEmptyLook_ = GetTickCount() - kKeyLookInterval;
}

void Win32Interaction::drawProgress(int percent) {
    if (showsPercent(bar_, percent))
        return;
    const HWND control =
        IsWindow(progressBox_) ? GetDlgItem(progressBox_, kProgressBarControl) : nullptr;
    if (!control)
        return;
    RECT client;
    GetClientRect(control, &client);
    const int width = client.right;
    const int height = client.bottom;
    const ProgressDrawing plan = planProgressDrawing(bar_, percent, width);
    if (!plan.draw)
        return;
    // No message loop runs during the work: whatever waits to be painted is painted now,
    // before the bar, so that the control's own painting does not wipe it out.
    if (IsWindow(owner_))
        RedrawWindow(owner_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RedrawWindow(progressBox_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);

    const ScopedWindowDC window(control);
    const HDC dc = window.get();
    const POINT frame[] = {
        {0, 0}, {width - 1, 0}, {width - 1, height - 1}, {0, height - 1}, {0, 0}};
    Polyline(dc, frame, 5);
    if (plan.percent != 0) {
        const RECT done{1, 1, plan.filledRight, height - 1};
        const ScopedGdiObject<HBRUSH> green(CreateSolidBrush(RGB(127, 255, 127)));
        FillRect(dc, &done, green.get());
    }
    if (plan.whiteRest) {
        const RECT rest{plan.filledRight + 1, 1, width - 1, height - 1};
        FillRect(dc, &rest, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    const ScopedSelection font(
        dc, reinterpret_cast<HFONT>(SendMessageA(progressBox_, WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_CENTER | TA_TOP);
    TextOutA(dc, width / 2, 2, plan.label.c_str(), static_cast<int>(plan.label.size()));
}

void Win32Interaction::showCounter(long count) {
    if (!progressBox_ || !GetDlgItem(progressBox_, kCounterControl))
        return;
    char text[24];
    std::snprintf(text, sizeof text, "%ld", count);
    SetDlgItemTextA(progressBox_, kCounterControl, text);
}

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
    OemToCharBuffA(text, text, static_cast<DWORD>(length));
}

}  // namespace topfland
