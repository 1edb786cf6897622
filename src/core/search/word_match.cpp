#include "core/search/word_match.h"

#include <array>
#include <cstring>

namespace topfland {
namespace {

constexpr std::array<unsigned char, 256> lowerTable() {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = static_cast<unsigned char>((c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c);
    return table;
}

constexpr std::array<unsigned char, 256> kLower = lowerTable();

template <class Visit>
void forEachWord(std::string_view words, Visit visit) {
    std::size_t at = 0;
    while (at < words.size()) {
        const std::size_t blank = words.find(' ', at);
        const std::size_t end = blank == std::string_view::npos ? words.size() : blank;
        if (end > at)
            visit(words.substr(at, end - at));
        at = end + 1;
    }
}

}  // namespace

void lowerAsciiInPlace(char* text, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i)
        text[i] = static_cast<char>(kLower[static_cast<unsigned char>(text[i])]);
}

std::string lowerAscii(std::string_view text) {
    std::string out;
    appendLowerAscii(out, text);
    return out;
}

void appendLowerAscii(std::string& out, std::string_view text) {
    const std::size_t start = out.size();
    out.append(text);
    lowerAsciiInPlace(out.data() + start, text.size());
}

bool containsText(std::string_view haystack, std::string_view needle) {
    if (needle.empty())
        return true;
    if (needle.size() > haystack.size())
        return false;
#if defined(__GLIBC__)
    // glibc's memmem is a two-way search with a fast first-byte scan; the search spends
    // most of its time here on long preparation texts.
    return ::memmem(haystack.data(), haystack.size(), needle.data(), needle.size()) != nullptr;
#else
    return haystack.find(needle) != std::string_view::npos;
#endif
}

WordList WordList::forFieldTest(std::string_view words) {
    WordList list;
    forEachWord(words, [&](std::string_view word) {
        if (word.front() == '-') {
            list.words_.push_back({std::string(word.substr(1)), true});
        } else {
            if (word.front() == '+')
                word.remove_prefix(1);
            list.words_.push_back({std::string(word), false});
        }
    });
    return list;
}

WordList WordList::forFieldSet(std::string_view words) {
    WordList list;
    forEachWord(words, [&](std::string_view word) {
        if (word.front() == '+')
            word.remove_prefix(1);
        const bool excluded = !word.empty() && word.front() == '-';
        if (excluded)
            word.remove_prefix(1);
        list.words_.push_back({std::string(word), excluded});
    });
    return list;
}

bool WordList::passes(std::string_view lowerText) const {
    for (const Word& word : words_) {
        if (containsText(lowerText, word.text) == word.excluded)
            return false;
    }
    return true;
}

bool wordTest(std::string_view field, std::string_view words) {
    return WordList::forFieldTest(words).passes(lowerAscii(field));
}

}  // namespace topfland
