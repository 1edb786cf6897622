/*
 * Lets the core talk to a shell user: messages, trace and progress go to stderr, which leaves
 * stdout to the results of a command. Texts arrive in Windows-1252 and pass through toConsole
 * before they are printed. The progress line is rewritten in place, so a message first ends it
 * through endProgress.
 */
#include "cli/console_platform.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "cli/console_text.h"

namespace topfland::cli {
namespace {

// Code page 850 to Windows-1252 for the upper half; box-drawing characters become
// similar-looking plain ones.
constexpr unsigned char kCp850To1252[128] = {
    0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5,
    0xC9, 0xE6, 0xC6, 0xF4, 0xF6, 0xF2, 0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xF8, 0xA3, 0xD8, 0xD7, 0x83,
    0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1, 0xAA, 0xBA, 0xBF, 0xAE, 0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB,
    0x2B, 0x2B, 0x2B, 0x7C, 0x2B, 0xC1, 0xC2, 0xC0, 0xA9, 0x2B, 0x7C, 0x2B, 0x2B, 0xA2, 0xA5, 0x2B,
    0x2B, 0x2B, 0x2B, 0x2B, 0x2D, 0x2B, 0xE3, 0xC3, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2D, 0x2B, 0xA4,
    0xF0, 0xD0, 0xCA, 0xCB, 0xC8, 0x2B, 0xCD, 0xCE, 0xCF, 0x2B, 0x2B, 0x2B, 0x2B, 0xA6, 0xCC, 0x2B,
    0xD3, 0xDF, 0xD4, 0xD2, 0xF5, 0xD5, 0xB5, 0xFE, 0xDE, 0xDA, 0xDB, 0xD9, 0xFD, 0xDD, 0xAF, 0xB4,
    0xAD, 0xB1, 0x2B, 0xBE, 0xB6, 0xA7, 0xF7, 0xB8, 0xB0, 0xA8, 0xB7, 0xB9, 0xB3, 0xB2, 0x2B, 0xA0,
};

// The leading CR returns to the start of the line, so each call overwrites the one before. A
// negative count means that none was reported yet, and the bracket is left out.
void printProgress(int percent, long count) {
    std::fprintf(stderr, "\r%3d %%", percent);
    if (count >= 0)
        std::fprintf(stderr, "  (%ld Rezepte in der Datenbank)", count);
    std::fflush(stderr);
}

}  // namespace

MessageAnswer ConsoleInteraction::showMessage(std::string_view text, MessageKind kind) {
    endProgress();
    std::string shown = toConsole(text);
    for (char& c : shown) {
        // A bare CR would move the cursor back and let the next part overwrite the text.
        if (c == '\r')
            c = '\n';
    }
    std::fprintf(stderr, "%s\n", shown.c_str());
    if (kind == MessageKind::warning || kind == MessageKind::error)
        ++warnings_;
    // Only this kind depends on confirmDestructive; a plain question always gets Yes.
    if (kind == MessageKind::destructiveQuestion)
        return confirmDestructive ? MessageAnswer::yes : MessageAnswer::no;
    return kind == MessageKind::question ? MessageAnswer::yes : MessageAnswer::ok;
}

bool ConsoleInteraction::progressTick(int percent) {
    // Ticks with an unchanged percentage print nothing, which keeps a long run from flooding the
    // terminal.
    if (percent != lastPercent_) {
        lastPercent_ = percent;
        progressShown_ = true;
        printProgress(percent, lastCount_);
    }
    return false;
}

void ConsoleInteraction::showCounter(long count) {
    // Only stored: the number appears when the percentage next changes.
    lastCount_ = count;
}

void ConsoleInteraction::endProgress() {
    if (progressShown_)
        std::fputc('\n', stderr);
    progressShown_ = false;
    // With -1 the next operation prints its first tick even if it starts at the percentage where
    // this one stopped.
    lastPercent_ = -1;
}

CalendarDate SystemClock::today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_mon counts from 0 and tm_year from 1900: 2 and 124 become March 2024.
    return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

void StderrTrace::write(std::string_view text) {
    std::fprintf(stderr, "%s\n", toConsole(text).c_str());
}

void Cp850Codepage::oemToAnsi(char* text, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // One byte replaces one byte, so the text keeps its length: 0x81 takes entry 1, 0xFC, the
        // "ü". ASCII stays as it is.
        if (byte >= 0x80)
            text[i] = static_cast<char>(kCp850To1252[byte - 0x80]);
    }
}

}  // namespace topfland::cli
