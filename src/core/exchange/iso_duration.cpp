/*
 * Converts durations between whole minutes and two written forms, ISO 8601 and the recipe's
 * "Std."/"Min." text. Both parsers take number and unit in turn through readNumber, add up minutes
 * and answer -1 for what they refuse. Both writers split the minutes with / and % and so expect
 * zero or more. What they write, the matching parser reads back, for ISO within kMaxMinutes.
 */
#include "core/exchange/iso_duration.h"

#include <cmath>

namespace topfland {
namespace {

// 366 days are 527,040 minutes, so "P1Y" with its 365 days (525,600) still passes. The limit also
// keeps the rounded result well within an int.
constexpr double kMaxMinutes = 366.0 * 24 * 60;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number at text[at] ("1", "0.5", "1,5"); at moves behind it. False when none stands there.
bool readNumber(std::string_view text, std::size_t& at, double& number) {
    const std::size_t start = at;
    number = 0;
    // After nine digits reading stops. A tenth is then met where a unit is expected, so both
    // callers refuse the text.
    while (at < text.size() && isDigit(text[at]) && at - start < 9)
        number = number * 10 + (text[at++] - '0');
    if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
        ++at;
        double scale = 0.1;
        while (at < text.size() && isDigit(text[at])) {
            number += (text[at++] - '0') * scale;
            scale /= 10;
        }
    }
    return at > start;
}

}  // namespace

int isoDurationMinutes(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.size() < 2 || (text[0] != 'P' && text[0] != 'p'))
        return -1;
    double minutes = 0;
    bool inTime = false;
    bool anyPart = false;
    for (std::size_t at = 1; at < text.size();) {
        // From "T" on, "M" means minutes: "P1M" is 30 days or 43,200 minutes, "PT1M" is 1.
        if (text[at] == 'T' || text[at] == 't') {
            inTime = true;
            ++at;
            continue;
        }
        double number = 0;
        // A number with no unit letter behind it, as in "PT5", is refused; the size check also
        // keeps the switch from reading past the end.
        if (!readNumber(text, at, number) || at >= text.size())
            return -1;
        switch (text[at++]) {
            case 'Y':
                minutes += number * 365 * 24 * 60;
                break;
            case 'W':
                minutes += number * 7 * 24 * 60;
                break;
            case 'D':
                minutes += number * 24 * 60;
                break;
            case 'H':
                minutes += number * 60;
                break;
            case 'M':
                minutes += inTime ? number : number * 30 * 24 * 60;
                break;
            case 'S':
                minutes += number / 60;
                break;
            default:
                return -1;
        }
        anyPart = true;
    }
    // "PT" alone names no part and gives -1, while "PT0M" is a valid 0.
    if (!anyPart || minutes > kMaxMinutes)
        return -1;
    // Rounded once, on the sum, so that fractions of several parts add up first: "PT1M30S" is 1 +
    // 0.5 and gives 2, "PT20S" gives 0.
    return static_cast<int>(std::lround(minutes));
}

std::string durationText(int minutes) {
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    // The minutes are written even when they are 0, so the text is never empty; with full hours a
    // rest of 0 is left out. 90 gives 1 and 30, hence "1 Std. 30 Min.".
    if (hours == 0)
        return std::to_string(rest) + " Min.";
    std::string text = std::to_string(hours) + " Std.";
    if (rest != 0)
        text += " " + std::to_string(rest) + " Min.";
    return text;
}

int durationTextMinutes(std::string_view text) {
    int minutes = 0;
    std::size_t at = 0;
    bool any = false;
    while (at < text.size()) {
        double number = 0;
        if (!readNumber(text, at, number))
            return -1;
        const std::string_view rest = text.substr(at);
        // Both marks are five bytes long with their leading blank, hence the same step. "1 Std. 30
        // Min." adds 60, skips the blank between the parts and adds 30.
        if (rest.starts_with(" Std.")) {
            minutes += static_cast<int>(number) * 60;
            at += 5;
        } else if (rest.starts_with(" Min.")) {
            minutes += static_cast<int>(number);
            at += 5;
        } else {
            return -1;
        }
        any = true;
        if (at < text.size() && text[at] == ' ')
            ++at;
    }
    // An empty text has no part and gives -1, which keeps it apart from "0 Min.".
    return any ? minutes : -1;
}

std::string isoDuration(int minutes) {
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    std::string text = "PT";
    if (hours != 0)
        text += std::to_string(hours) + "H";
    // For 0 minutes the "0M" has to be written, since isoDurationMinutes refuses a bare "PT".
    if (rest != 0 || hours == 0)
        text += std::to_string(rest) + "M";
    return text;
}

}  // namespace topfland
