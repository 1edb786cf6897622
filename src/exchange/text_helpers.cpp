/*
 * Fits text to fixed widths: splits one overlong line in two, wraps a whole text with CR LF, turns
 * '#' into ',' and writes out the current date. The functions share no state and work in the
 * caller's own string or buffer.
 */
#include "exchange/text_helpers.h"

#include <cstdio>
#include <cstring>

namespace topfland {
namespace {

bool isWrapBreak(char c) {
    // strchr also finds the zero that ends its list, so without the first test a NUL in the text
    // would count as a break.
    return c != 0 && std::strchr(" .,:;-/!?", c) != nullptr;
}

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

}  // namespace

// With width 8, "Salz, Pfeffer" becomes "Salz," and "Pfeffer": the break character is dropped and
// each part keeps at most width - 1 characters. False leaves text as it was, even when it is too
// long.
bool splitAtBreak(std::string& text, std::size_t width, std::string& rest) {
    if (text.size() <= width || width < 2)
        return false;
    for (std::size_t i = width - 1; i >= 1; --i) {
        if (text[i] == ' ' || text[i] == ',') {
            rest = text.substr(i + 1, width - 1);
            text.resize(i);
            return true;
        }
    }
    rest.clear();
    return false;
}

void replaceHashWithComma(char* text, std::size_t capacity) {
    for (std::size_t i = 0; i < capacity && text[i]; ++i) {
        if (text[i] == '#')
            text[i] = ',';
    }
}

void formatToday(Clock& clock, char (&text)[12], CalendarDate* parts) {
    const CalendarDate today = clock.today();
    std::snprintf(text, sizeof text, "%02d.%02d.%4d", today.day, today.month, today.year);
    if (parts)
        *parts = today;
}

void wrapText(std::string& text, int width) {
    long counter = 0;
    for (std::size_t i = 0; i < text.size(); ++i, ++counter) {
        if (text[i] == '\r' || text[i] == '\n')
            counter = 0;
        if (counter <= width)
            continue;
        // Look back over the characters the counter covers, the visited one included, but
        // not across a line end: a break character that already starts its line gains
        // nothing, and breaking in front of it again and again would never end.
        const std::size_t lowest = i + 1 > static_cast<std::size_t>(counter)
                                       ? i + 1 - static_cast<std::size_t>(counter)
                                       : 0;
        // j stays one past the character under test, so the unsigned index can reach the start of
        // the text without wrapping round.
        std::size_t j = i + 1;
        while (j > lowest && !isWrapBreak(text[j - 1]) && !isLineEnd(text[j - 1]))
            --j;
        const bool useful = j > lowest && isWrapBreak(text[j - 1]) &&
                            (text[j - 1] == ' ' || (j >= 2 && !isLineEnd(text[j - 2])));
        if (useful) {
            const std::size_t at = j - 1;
            if (text[at] == ' ') {
                text[at] = '\r';
                text.insert(at + 1, 1, '\n');
            } else {
                // Unlike a space, punctuation is kept and opens the new line.
                text.insert(at, "\r\n");
            }
            // The characters after the break already stand on the new line, so the count resumes
            // from their number, not from zero.
            counter = static_cast<long>(i - at);
        } else {
            text.insert(i, "\r\n");
            counter = 0;
        }
    }
}

}  // namespace topfland
