// Small text helpers shared by the readers and writers of the exchange formats.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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

// The category and the keywords (pieces of a comma-separated list) as the values of category
// lines ("Categories:", "Kategorien:") of at most width characters where the names allow. A
// reader takes a line's first name for the category and the others for keywords, so each
// line after the first begins with the first name again.
std::vector<std::string> categoryLines(std::string_view category, std::string_view keywords,
                                       std::size_t width);

// Every "#" becomes "," (a NUL-terminated text in a buffer of the given capacity).
void replaceHashWithComma(char* text, std::size_t capacity);

// Today as "dd.mm.yyyy", NUL-terminated in a 12-byte buffer; the parts on request.
void formatToday(Clock& clock, char (&text)[12], CalendarDate* parts = nullptr);

// Inserts CR LF so that no line runs much past width, preferring to break at a blank
// (which goes) or in front of . , : ; - / ! ? (which start the next line). Existing line
// ends restart the count.
void wrapText(std::string& text, int width);

}  // namespace topfland
