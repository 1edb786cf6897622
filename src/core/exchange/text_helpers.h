// Small text helpers shared by the readers and writers of the exchange formats.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "seam/interaction.h"

namespace topfland {

// Breaks a text longer than width at its last blank or comma before width: the text keeps
// the part before it, rest gets the part after it (at most width - 1 characters). False,
// with both unchanged, when the text fits; false with rest emptied when there is no break.
bool splitAtBreak(std::string& text, std::size_t width, std::string& rest);

// Calls visit for every non-empty comma-separated piece of text, in order, until visit
// answers false.
template <typename Visit>
void forEachCommaPiece(std::string_view text, Visit visit) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos)
            comma = text.size();
        const std::string_view piece = text.substr(start, comma - start);
        start = comma + 1;
        if (!piece.empty() && !visit(piece))
            return;
    }
}

// Every "#" becomes "," (a NUL-terminated text in a buffer of the given capacity).
void replaceHashWithComma(char* text, std::size_t capacity);

// Today as "dd.mm.yyyy", NUL-terminated in a 12-byte buffer; the parts on request.
void formatToday(Clock& clock, char (&text)[12], CalendarDate* parts = nullptr);

// Inserts CR LF so that no line runs much past width, preferring to break at a blank
// (which goes) or in front of . , : ; - / ! ? (which start the next line). Existing line
// ends restart the count.
void wrapText(std::string& text, int width);

}  // namespace topfland
