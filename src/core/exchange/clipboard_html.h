// The clipboard's "HTML Format", as browsers put a copied part of a page there: a header of
// "Name:value" lines (Version, StartHTML, EndHTML, StartFragment, EndFragment, SourceURL)
// and the HTML in UTF-8, the offsets counted in bytes from the start of the block.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace topfland {

struct ClipboardHtml {
    std::string html;       // from StartHTML to EndHTML (the fragment with its context)
    std::string sourceUrl;  // the page it came from, or empty
};

// None for a block without a usable StartHTML/EndHTML pair (offsets out of order or past
// the end); a block whose offsets are -1 ("no context") gives the fragment.
std::optional<ClipboardHtml> readClipboardHtml(std::string_view block);

// The HTML as a page of its own for the web import: the source address as its canonical
// address, so that the recipe names where it came from.
std::string clipboardPage(const ClipboardHtml& copied);

}  // namespace topfland
