// Text on the clipboard.
#pragma once

#include <windows.h>

#include <string>

namespace topfland {

// Replaces the clipboard's content with the text as CF_TEXT, the clipboard opened for the
// owner. Another program may hold the clipboard for a moment, so opening is tried a few
// times. False when the clipboard could not be had.
bool putClipboardText(HWND owner, const std::string& text);

// The clipboard's CF_TEXT, the clipboard opened for the owner as above; empty when it holds
// no text or could not be had.
std::string clipboardText(HWND owner);

// The clipboard's "HTML Format" block (what a browser puts there when part of a page is
// copied), opened as above; empty when there is none.
std::string clipboardHtmlBlock(HWND owner);

}  // namespace topfland
