/*
 * Scans a block of script text for top-level objects and arrays and rebuilds each as stricter
 * JSON. The outer loop skips wrappers and stray text, then hands its index to a ValueRepair, which
 * copies one value character by character and leaves the index behind it. A stack of expected
 * closing brackets tells where the value ends and what to append if the text stops early.
 */
#include "core/exchange/json_repair.h"

#include <cstdio>

namespace topfland {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isJsonEscape(char c) {
    switch (c) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
        case 'u':
            return true;
        default:
            return false;
    }
}

void appendControlCharacter(std::string& out, char c) {
    switch (c) {
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        default: {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            out += escaped;
        }
    }
}

// A comma with nothing but blanks after it before a closing bracket goes.
void dropTrailingComma(std::string& out) {
    std::size_t end = out.size();
    // Blanks after the comma stay: "[1, " becomes "[1 ". Callers must be outside a string, or a
    // comma of its text could go.
    while (end > 0 && isBlank(out[end - 1]))
        --end;
    if (end > 0 && out[end - 1] == ',')
        out.erase(end - 1, 1);
}

// Reads one value from its opening bracket at text[at]; at moves behind it.
class ValueRepair {
  public:
    ValueRepair(std::string_view text, std::size_t& at) : text_(text), at_(at) {}

    // False when the value is nested too deeply to be kept.
    bool run(std::string& out) {
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (inString_) {
                takeStringCharacter(out, c);
                continue;
            }
            if (c == '"') {
                inString_ = true;
                out += c;
            } else if (c == '{' || c == '[') {
                // The 201st open bracket sets the flag, but scanning goes on so that at_ still
                // ends behind the whole value and its inner parts are not taken as values of their
                // own.
                if (closers_.size() >= kMaxJsonDepth)
                    tooDeep_ = true;
                closers_ += c == '{' ? '}' : ']';
                out += c;
            } else if (c == '}' || c == ']') {
                dropTrailingComma(out);
                // The expected bracket is written whatever the text has: "[1}" becomes "[1]". The
                // stack cannot be empty here, since run() starts on an opening bracket and returns
                // once the last is closed.
                out += closers_.back();
                closers_.pop_back();
                if (closers_.empty())
                    return !tooDeep_;
            } else {
                out += c;
            }
        }
        // The block ended inside the value: close what is open.
        if (inString_)
            out += '"';
        // An open string has been closed by now, so a comma at its end is kept: ["a, becomes
        // ["a,"].
        dropTrailingComma(out);
        while (!closers_.empty()) {
            out += closers_.back();
            closers_.pop_back();
        }
        return !tooDeep_;
    }

  private:
    void takeStringCharacter(std::string& out, char c) {
        if (c == '"') {
            inString_ = false;
            out += c;
        } else if (c == '\\') {
            // A backslash ending the block is doubled, so it cannot escape the quote added later;
            // at_ then stands one past the size, which the < tests of both loops allow.
            const char next = at_ < text_.size() ? text_[at_] : '\\';
            if (next == '\'') {
                out += '\'';
                ++at_;
            } else if (isJsonEscape(next)) {
                out += c;
                out += next;
                ++at_;
            } else {
                // A backslash that escapes nothing stands for itself.
                out += "\\\\";
            }
        } else if (static_cast<unsigned char>(c) < 0x20) {
            // The unsigned cast in the test keeps UTF-8 bytes, negative where char is signed, out
            // of this branch.
            appendControlCharacter(out, c);
        } else {
            out += c;
        }
    }

    std::string_view text_;
    std::size_t& at_;
    std::string closers_;
    bool inString_ = false;
    bool tooDeep_ = false;
};

}  // namespace

std::vector<std::string> repairedJsonValues(std::string_view block) {
    std::vector<std::string> values;
    std::size_t at = 0;
    while (at < block.size()) {
        const char c = block[at];
        // Tested before the brackets, because the marker's own "[" would otherwise open an array.
        if (block.substr(at, 9) == "<![CDATA[") {
            at += 9;
        } else if (block.substr(at, 2) == "//") {
            // A comment line around the value, as "//<![CDATA[" often is.
            const std::size_t end = block.find('\n', at);
            at = end == std::string_view::npos ? block.size() : end + 1;
        } else if (c == '{' || c == '[') {
            std::string value;
            ValueRepair repair(block, at);
            if (repair.run(value))
                values.push_back(std::move(value));
        } else {
            ++at;
        }
    }
    return values;
}

}  // namespace topfland
