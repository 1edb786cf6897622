// Plain text of the HTML that web pages put into their recipe fields and elements.
#pragma once

#include <string>
#include <string_view>

struct GumboInternalNode;

namespace topfland {

// Tags dropped, entities resolved (&amp;, &#39;, &nbsp; and the rest), blanks of every kind
// folded into one; paragraphs, list items and line breaks end a line ("\n"). UTF-8 in and
// out.
std::string htmlToText(std::string_view html);

// The text of an element of a parsed page, in the same form.
std::string nodeText(const GumboInternalNode* node);

// Folds runs of blanks (no-break spaces included) into one blank and lines into one line.
std::string singleLine(std::string_view text);

}  // namespace topfland
