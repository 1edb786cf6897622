/*
 * Sends the converter's messages to stderr, answering a plain question with no at once, and
 * supplies the local date.
 */
#include "rezkonv/converter_platform.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace topfland::converter {

MessageAnswer StderrInteraction::showMessage(std::string_view text, MessageKind kind) {
    std::fprintf(stderr, "REZKONV: %s\n", std::string(text).c_str());
    return kind == MessageKind::question ? MessageAnswer::no : MessageAnswer::ok;
}

CalendarDate SystemClock::today() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    if (!local)
        return {};
    // tm_mon counts from 0 and tm_year from 1900: 5 and 124 give June 2024.
    return {local->tm_mday, local->tm_mon + 1, local->tm_year + 1900};
}

}  // namespace topfland::converter
