/*
 * Test doubles that log what the core asks of its platform, and helpers that work on real files.
 * The user interface double notes each call before it works out its answer, so a test can set
 * answers beforehand and check the logs afterwards.
 */
#include "support/fake_platform.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace topfland::testing {

MessageAnswer FakeInteraction::showMessage(std::string_view text, MessageKind kind) {
    messages.push_back({std::string(text), kind});
    // With no answer queued, both question kinds get yes and other messages ok; queued answers are
    // used up front to back.
    if (answers.empty()) {
        return (kind == MessageKind::question || kind == MessageKind::destructiveQuestion)
                   ? MessageAnswer::yes
                   : MessageAnswer::ok;
    }
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

bool FakeInteraction::progressTick(int percent) {
    ticks.push_back(percent);
    // The tick is already stored, so size is the call number from 1: cancelAtTick 2 lets two calls
    // pass and cancels from the third.
    return cancelAtTick >= 0 && static_cast<int>(ticks.size()) > cancelAtTick;
}

void GermanCodepage::oemToAnsi(char* text, std::size_t length) {
    struct Pair {
        unsigned char oem, ansi;
    };
    static constexpr Pair kPairs[] = {{0x84, 0xE4}, {0x94, 0xF6}, {0x81, 0xFC}, {0x8E, 0xC4},
                                      {0x99, 0xD6}, {0x9A, 0xDC}, {0xE1, 0xDF}, {0x82, 0xE9},
                                      {0x85, 0xE0}, {0x8A, 0xE8}, {0xF8, 0xB0}};
    for (std::size_t i = 0; i < length; ++i) {
        for (const Pair& pair : kPairs) {
            // Where char is signed, a byte from 0x80 up would be negative without the cast and
            // match no pair.
            if (static_cast<unsigned char>(text[i]) == pair.oem) {
                text[i] = static_cast<char>(pair.ansi);
                break;
            }
        }
    }
}

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "topfland-XXXXXX").string();
    // mkdtemp creates the folder and writes its real name over the X's in place, so they must end
    // the string; the slash comes after.
    if (!mkdtemp(pattern.data()))
        std::abort();
    path_ = pattern + "/";
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::vector<unsigned char> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeWholeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

void writeWholeFile(const std::string& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace topfland::testing
