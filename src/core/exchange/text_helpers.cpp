#include "core/exchange/text_helpers.h"

#include <cstdio>
#include <cstring>

#include "core/common/fixed_text.h"

namespace topfland {
namespace {

bool isWrapBreak(char c) {
    return c != 0 && std::strchr(" .,:;-/!?", c) != nullptr;
}

}  // namespace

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

std::vector<std::string> categoryLines(std::string_view category, std::string_view keywords,
                                       std::size_t width) {
    std::vector<std::string_view> names;
    const auto take = [&names](std::string_view piece) {
        while (!piece.empty() && piece.front() == ' ')
            piece.remove_prefix(1);
        if (!piece.empty())
            names.push_back(piece);
        return true;
    };
    take(category);
    forEachCommaPiece(keywords, take);
    std::vector<std::string> lines;
    for (const std::string_view name : names) {
        if (lines.empty()) {
            lines.emplace_back(name);
        } else if (lines.back().size() + 2 + name.size() <= width ||
                   lines.back().size() == names.front().size()) {
            // (A line of the first name alone takes the next name however long it is.)
            lines.back() += ", " + std::string(name);
        } else {
            lines.push_back(std::string(names.front()) + ", " + std::string(name));
        }
    }
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

void replaceHashWithComma(char* text, std::size_t capacity) {
    char* const end = text + boundedLength(text, capacity);
    for (char* at = text; at < end; ++at) {
        at = static_cast<char*>(std::memchr(at, '#', static_cast<std::size_t>(end - at)));
        if (!at)
            return;
        *at = ',';
    }
}

void formatToday(Clock& clock, char (&text)[12], CalendarDate* parts) {
    const CalendarDate today = clock.today();
    std::snprintf(text, sizeof text, "%02d.%02d.%4d", today.day, today.month, today.year);
    if (parts)
        *parts = today;
}

void wrapText(std::string& text, int width) {
    // The counter never runs ahead of the position: a text this short has no line to break.
    if (width >= 0 && text.size() <= static_cast<std::size_t>(width) + 1)
        return;
    long counter = 0;
    std::size_t lineStart = 0;  // first character after the last line end, read or made
    for (std::size_t i = 0; i < text.size(); ++i, ++counter) {
        if (text[i] == '\r' || text[i] == '\n') {
            counter = 0;
            lineStart = i + 1;
        }
        if (counter <= width)
            continue;
        // Look back over the characters the counter covers, the visited one included.
        const std::size_t lowest = i + 1 > static_cast<std::size_t>(counter)
                                       ? i + 1 - static_cast<std::size_t>(counter)
                                       : 0;
        std::size_t j = i + 1;
        while (j > lowest && !isWrapBreak(text[j - 1]))
            --j;
        // A break character that already starts its line would only be pushed onto a line
        // of its own again and again; break in front of the visited character instead.
        if (j > lowest && j - 1 == lineStart && text[j - 1] != ' ')
            j = lowest;
        if (j > lowest) {
            const std::size_t at = j - 1;
            if (text[at] == ' ') {
                text[at] = '\r';
                text.insert(at + 1, 1, '\n');
            } else {
                text.insert(at, "\r\n");
            }
            lineStart = at + 2;
            counter = static_cast<long>(i - at);
        } else {
            text.insert(i, "\r\n");
            counter = 0;
        }
    }
}

}  // namespace topfland
