/*
 * Puts text on the clipboard and reads it back, with each successful opening matched by a close,
 * so that other programs are not locked out.
 */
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

std::string clipboardText(HWND owner) {
    std::string text;
    if (!openClipboard(owner))
        return text;
    if (const HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const auto* locked = static_cast<const char*>(GlobalLock(data))) {
            // Copied before closing, since the block belongs to the clipboard and may vanish
            // afterwards.
            text = locked;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

}  // namespace topfland
