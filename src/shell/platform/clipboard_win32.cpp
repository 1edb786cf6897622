#include "shell/platform/clipboard_win32.h"

#include <cstring>

namespace topfland {
namespace {

constexpr int kOpenAttempts = 20;
constexpr DWORD kOpenRetryMilliseconds = 10;

bool openClipboard(HWND owner) {
    // Twenty tries with 10 ms between them give up after about 200 ms.
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        if (OpenClipboard(owner))
            return true;
        Sleep(kOpenRetryMilliseconds);
    }
    return false;
}

}  // namespace

bool putClipboardText(HWND owner, const std::string& text) {
    if (!openClipboard(owner))
        return false;
    EmptyClipboard();
    bool placed = false;
    // CF_TEXT ends at a NUL, hence the extra byte, and the clipboard takes only moveable memory.
    if (const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1)) {
        if (void* data = GlobalLock(block)) {
            std::memcpy(data, text.c_str(), text.size() + 1);
            GlobalUnlock(block);
            placed = SetClipboardData(CF_TEXT, block) != nullptr;
        }
        // Once placed, the block belongs to the clipboard.
        if (!placed)
            GlobalFree(block);
    }
    CloseClipboard();
    return placed;
}

namespace {

// The clipboard's data in the format as text up to its NUL (or the end of the block).
std::string clipboardData(HWND owner, UINT format) {
    std::string text;
    if (format == 0 || !openClipboard(owner))
        return text;
    if (const HANDLE data = GetClipboardData(format)) {
        if (const auto* locked = static_cast<const char*>(GlobalLock(data))) {
            const std::size_t size = GlobalSize(data);
            text.assign(locked, strnlen(locked, size));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

}  // namespace

std::string clipboardText(HWND owner) {
    return clipboardData(owner, CF_TEXT);
}

std::string clipboardHtmlBlock(HWND owner) {
    return clipboardData(owner, RegisterClipboardFormatA("HTML Format"));
}

}  // namespace topfland
