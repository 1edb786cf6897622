/*
 * Turns the help page into plain text with a table of spans, puts it into a read-only rich edit
 * control and formats headings and links by selecting their ranges. The spans count UTF-8 bytes
 * while the control counts UTF-16 units, so filling builds a position table first, and both
 * formatting and link clicks go through it. The state hangs on the window and lives until the
 * window is destroyed.
 */
#include "shell/app/help_reader_window.h"

#include <windows.h>

#include <richedit.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/help/help_text.h"
#include "shell/kit/dpi_win32.h"
#include "shell/kit/shell_win32.h"

namespace topfland {
namespace {

// Reached through the window's GWLP_USERDATA and deleted in WM_NCDESTROY, so no pointer to it may
// be kept beyond the window.
struct HelpReader {
    Shell& shell;
    HWND text = nullptr;
    HelpText help;
    // UTF-16 position of every byte offset of help.text (and of its end).
    std::vector<LONG> positions;
};

// Null for messages that arrive before WM_NCCREATE has stored the pointer, such as
// WM_GETMINMAXINFO, so the window procedure checks it before use.
HelpReader* readerOf(HWND window) {
    return reinterpret_cast<HelpReader*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

// Converts the text and fills positions on the way. For "aäb", the bytes 61 C3 A4 62, the table
// becomes 0, 1, 2, 2, 3: a continuation byte gets the position after its character, and the last
// entry is the length, so a span may end at the end of the text.
std::wstring wideOf(const std::string& utf8, std::vector<LONG>& positions) {
    positions.assign(utf8.size() + 1, 0);
    LONG units = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        positions[i] = units;
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // Only the first byte of a character counts. From F0 on it starts a four-byte character,
        // which takes a surrogate pair, two units, in UTF-16.
        if ((byte & 0xC0) != 0x80)
            units += byte >= 0xF0 ? 2 : 1;
    }
    positions[utf8.size()] = units;
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                        length);
    // The control ends its paragraphs in a lone CR; given one, it counts as the page does.
    std::replace(wide.begin(), wide.end(), L'\n', L'\r');
    return wide;
}

// Takes the look by value because it fills in cbSize itself. It leaves the span selected; fill
// resets the selection at the end.
void format(HelpReader& reader, const TextSpan& span, CHARFORMAT2W look) {
    CHARRANGE range{reader.positions[span.begin], reader.positions[span.end]};
    SendMessageW(reader.text, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    look.cbSize = sizeof look;
    SendMessageW(reader.text, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&look));
}

// The order matters: positions must be filled before the first format call, and the body look must
// come first because SCF_ALL would set the headings back to body size.
void fill(HelpReader& reader) {
    const std::wstring wide = wideOf(reader.help.text, reader.positions);
    SetWindowTextW(reader.text, wide.c_str());
    CHARFORMAT2W body{};
    body.cbSize = sizeof body;
    body.dwMask = CFM_FACE | CFM_SIZE;
    // The height is in twips, 20 to a point, so 10 points are 200.
    body.yHeight = 10 * 20;
    lstrcpynW(body.szFaceName, L"Arial", LF_FACESIZE);
    SendMessageW(reader.text, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&body));
    CHARFORMAT2W heading{};
    heading.dwMask = CFM_BOLD | CFM_SIZE | CFM_COLOR;
    heading.dwEffects = CFE_BOLD;
    heading.yHeight = 14 * 20;
    heading.crTextColor = RGB(0x2f, 0x6b, 0x2f);
    for (const TextSpan& span : reader.help.headings)
        format(reader, span, heading);
    CHARFORMAT2W link{};
    link.dwMask = CFM_LINK;
    link.dwEffects = CFE_LINK;
    for (const HelpLink& each : reader.help.links)
        format(reader, each.span, link);
    CHARRANGE start{0, 0};
    SendMessageW(reader.text, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&start));
    SendMessageW(reader.text, EM_SCROLLCARET, 0, 0);
}

// The section a link names comes to the top of the window.
void jumpFrom(HelpReader& reader, LONG position) {
    // A link covers its first position but not its end: one from 10 to 15 answers to 10 up to 14.
    // A link whose target has no anchor does nothing.
    for (const HelpLink& link : reader.help.links) {
        if (position < reader.positions[link.span.begin] ||
            position >= reader.positions[link.span.end])
            continue;
        const auto anchor = reader.help.anchors.find(link.target);
        if (anchor == reader.help.anchors.end())
            return;
        // From the end of the page the caret's section scrolls up to the top.
        const LONG target = reader.positions[anchor->second];
        SendMessageW(reader.text, WM_VSCROLL, SB_BOTTOM, 0);
        CHARRANGE caret{target, target};
        SendMessageW(reader.text, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&caret));
        SendMessageW(reader.text, EM_SCROLLCARET, 0, 0);
        return;
    }
}

LRESULT CALLBACK helpProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    HelpReader* reader = readerOf(window);
    switch (message) {
        case WM_NCCREATE:
            // The pointer is the last argument of CreateWindowExA. The message still goes on to
            // DefWindowProcA, whose result lets the creation continue.
            SetWindowLongPtrA(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(
                                  reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
            break;
        case WM_SIZE:
            if (reader && reader->text)
                MoveWindow(reader->text, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
            return 0;
        case WM_SETFOCUS:
            if (reader && reader->text)
                SetFocus(reader->text);
            return 0;
        case WM_NOTIFY: {
            // Every notification starts with an NMHDR, so the code can be read through this
            // pointer; msg and chrg are read only once the code has proved to be EN_LINK.
            const auto* link = reinterpret_cast<const ENLINK*>(lParam);
            if (reader && link->nmhdr.code == EN_LINK && link->msg == WM_LBUTTONUP) {
                jumpFrom(*reader, link->chrg.cpMin);
                return 1;
            }
            break;
        }
        // This is the window's last message, after its child control is gone. Clearing helpWindow
        // makes the next call of showHelpReader build a new window.
        case WM_NCDESTROY:
            if (reader) {
                reader->shell.windows.helpWindow = nullptr;
                delete reader;
                SetWindowLongPtrA(window, GWLP_USERDATA, 0);
            }
            break;
        default:
            break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

bool showHelpReader(Shell& shell, const std::string& html) {
    // While the window is open the page passed in is not looked at; the text already loaded stays.
    if (const HWND open = shell.windows.helpWindow) {
        ShowWindow(open, SW_RESTORE);
        SetForegroundWindow(open);
        return true;
    }
    // Loading the library registers the rich edit class. The static handle makes this happen once,
    // and the library stays loaded for later windows.
    static const HMODULE richEdit = LoadLibraryA("riched20.dll");
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = helpProcedure;
    windowClass.hInstance = shell.instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hIcon = LoadIconA(shell.instance, MAKEINTRESOURCEA(1));
    windowClass.lpszClassName = kHelpWindowClass;
    RegisterClassA(&windowClass);  // fails harmlessly when it is registered already
    if (!richEdit)
        return false;

    auto reader = std::make_unique<HelpReader>(HelpReader{shell, nullptr, helpTextOf(html), {}});
    const HWND window = CreateWindowExA(0, kHelpWindowClass, "Topfland \x96 Hilfe",
                                        WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                        scaledForWindow(shell.windows.mainWindow, 680),
                                        scaledForWindow(shell.windows.mainWindow, 600), nullptr,
                                        nullptr, shell.instance, reader.get());
    if (!window)
        return false;
    // From here on the window owns the reader, so the DestroyWindow below also frees it.
    HelpReader& held = *reader.release();
    held.text = CreateWindowExW(
        WS_EX_CLIENTEDGE, RICHEDIT_CLASSW, L"",
        WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, 0, 0, 0,
        0, window, nullptr, shell.instance, nullptr);
    if (!held.text) {
        DestroyWindow(window);
        return false;
    }
    // Without this mask the control would send no EN_LINK, and clicks on links would do nothing.
    SendMessageW(held.text, EM_SETEVENTMASK, 0, ENM_LINK);
    SendMessageW(held.text, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(12, 12));
    fill(held);
    // The control was made with no size, and a WM_SIZE sent before it existed could not fit it, so
    // it is fitted here once.
    RECT client;
    GetClientRect(window, &client);
    MoveWindow(held.text, 0, 0, client.right, client.bottom, FALSE);
    SendMessageW(held.text, WM_VSCROLL, SB_TOP, 0);
    shell.windows.helpWindow = window;
    ShowWindow(window, SW_SHOWNORMAL);
    SetForegroundWindow(window);
    return true;
}

}  // namespace topfland
