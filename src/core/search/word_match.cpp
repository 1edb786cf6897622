#include "core/search/word_match.h"

#include <cstdint>
#include <cstring>

#include "core/db/title_index.h"

namespace topfland {
namespace {

// Lower-cases A to Z in the eight bytes of the word at once and leaves every other byte:
// bytes from 0x80 (umlauts) are passed over by their top bit, the others are compared with
// 'A' and 'Z' by adding to their low seven bits, which never carries into the next byte.
std::uint64_t lowerAsciiWord(std::uint64_t bytes) {
    constexpr std::uint64_t kEach = 0x0101010101010101u;
    const std::uint64_t low = bytes & (0x7F * kEach);
    const std::uint64_t aboveZ = low + (0x7F - 'Z') * kEach;
    const std::uint64_t fromA = low + (0x80 - 'A') * kEach;
    const std::uint64_t upper = ~bytes & (fromA ^ aboveZ) & (0x80 * kEach);
    return bytes | (upper >> 2);
}

char lowerAsciiChar(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}

// Up to this length a text is searched by its first byte and a compare: glibc's memmem
// prepares a table for every call, which costs more than the whole search of a title key.
constexpr std::size_t kShortText = 256;

bool containsInShortText(std::string_view haystack, std::string_view needle) {
    const char* at = haystack.data();
    const char* const last = haystack.data() + (haystack.size() - needle.size());
    while (at <= last) {
        at = static_cast<const char*>(
            std::memchr(at, needle.front(), static_cast<std::size_t>(last - at) + 1));
        if (at == nullptr)
            return false;
        if (std::memcmp(at + 1, needle.data() + 1, needle.size() - 1) == 0)
            return true;
        ++at;
    }
    return false;
}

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
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= length; i += sizeof(std::uint64_t)) {
        std::uint64_t bytes;
        std::memcpy(&bytes, text + i, sizeof bytes);
        bytes = lowerAsciiWord(bytes);
        std::memcpy(text + i, &bytes, sizeof bytes);
    }
    for (; i < length; ++i)
        text[i] = lowerAsciiChar(text[i]);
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

void appendSpeltOut(std::string& out, std::string_view text) {
    const std::size_t start = out.size();
    appendKeySpelling(out, text);
    lowerAsciiInPlace(out.data() + start, out.size() - start);
}

bool containsText(std::string_view haystack, std::string_view needle) {
    if (needle.empty())
        return true;
    if (needle.size() > haystack.size())
        return false;
    if (haystack.size() <= kShortText)
        return containsInShortText(haystack, needle);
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
