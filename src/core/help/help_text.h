// The help page read as text for the program's own help window: headings, paragraphs, list
// items and table rows as lines, with where the headings and links lie in the text.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace topfland {

struct TextSpan {
    std::size_t begin = 0;  // byte offsets into HelpText::text
    std::size_t end = 0;
};

struct HelpLink {
    TextSpan span;
    std::string target;  // the id the link jumps to ("#inhalt" gives "inhalt")
};

struct HelpText {
    std::string text;  // UTF-8, as the page; lines end in "\n"
    std::vector<TextSpan> headings;
    std::vector<HelpLink> links;
    std::map<std::string, std::size_t> anchors;  // id -> offset of the element that has it
};

// Reads the page's body: blanks run together as a browser shows them, the head (title,
// style) is left out, the common character references are resolved. Links to other pages
// stay text.
HelpText helpTextOf(std::string_view html);

}  // namespace topfland
