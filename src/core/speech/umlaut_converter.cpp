#include "core/speech/umlaut_converter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

namespace topfland {
namespace {

constexpr std::size_t kHeaderSize = 12;
constexpr std::size_t kBlockSize = 32;
// Words longer than this are left as they are: no German word needs more, and the split
// below grows with the square of the length.
constexpr std::size_t kLongestWord = 80;
// A part of a compound taken from the table must have at least this many letters (spelt
// out): shorter ones ("oe", "ue") would fit inside too many foreign words and names.
constexpr std::size_t kShortestPart = 3;
// What a stretch of letters that neither the table knows nor is free of pairs costs: more
// than splitting it into known parts, so it is the last resort.
constexpr int kUnknownCost = 4;

std::uint32_t readU32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

bool isUpper(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0x8A ||
           c == 0x8C || c == 0x8E || c == 0x9F;
}

bool isLower(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 0xDF && c != 0xF7) || c == 0x9A || c == 0x9C ||
           c == 0x9E;
}

bool isLetter(unsigned char c) {
    return isUpper(c) || isLower(c);
}

unsigned char lowered(unsigned char c) {
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 0x20);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<unsigned char>(c + 0x20);
    switch (c) {
        case 0x8A:
        case 0x8C:
        case 0x8E:
            return static_cast<unsigned char>(c + 0x10);
        case 0x9F:
            return 0xFF;
        default:
            return c;
    }
}

// The two letters an umlaut or sharp s is spelt out with, or null.
const char* spelling(unsigned char c) {
    switch (c) {
        case 0xE4:
        case 0xC4:
            return "ae";
        case 0xF6:
        case 0xD6:
            return "oe";
        case 0xFC:
        case 0xDC:
            return "ue";
        case 0xDF:
            return "ss";
        default:
            return nullptr;
    }
}

bool isPair(char first, char second) {
    return (second == 'e' && (first == 'a' || first == 'o' || first == 'u')) ||
           (first == 's' && second == 's');
}

char umlautFor(char first, bool upper) {
    switch (first) {
        case 'a':
            return static_cast<char>(upper ? 0xC4 : 0xE4);
        case 'o':
            return static_cast<char>(upper ? 0xD6 : 0xF6);
        case 'u':
            return static_cast<char>(upper ? 0xDC : 0xFC);
        default:
            return static_cast<char>(0xDF);
    }
}

// One word of the text with its spelt-out lower-case key. origin[k] is the letter of the
// word that key letter k comes from; starts[k] says whether key letter k begins it.
class Word {
  public:
    explicit Word(std::string_view letters) : letters_(letters) {
        bool anyLower = false;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const auto c = static_cast<unsigned char>(letters[i]);
            anyLower = anyLower || isLower(c);
            if (const char* spelt = spelling(c)) {
                push(spelt[0], i, true);
                push(spelt[1], i, false);
            } else {
                push(static_cast<char>(lowered(c)), i, true);
            }
        }
        shouting_ = letters.size() > 1 && !anyLower;
    }

    std::size_t size() const { return key_.size(); }
    std::string_view key(std::size_t from, std::size_t to) const {
        return std::string_view(key_).substr(from, to - from);
    }
    bool boundary(std::size_t k) const { return k == key_.size() || starts_[k]; }
    // Whether the word may be cut before key letter k: at a letter of the text, and not
    // through "ae", "oe" or "ue"; "ss" may part two words (Glas-schüssel).
    bool cut(std::size_t k) const {
        if (!boundary(k))
            return false;
        return k == 0 || k == key_.size() || !openPair(k - 1) || key_[k] == 's';
    }
    // A pair made of two letters of the text (not an umlaut spelt out).
    bool openPair(std::size_t k) const {
        return k + 1 < key_.size() && starts_[k] && starts_[k + 1] && isPair(key_[k], key_[k + 1]);
    }

    // Turns the pairs the mask names, within key letters [from, to), into umlauts.
    void apply(std::size_t from, std::size_t to, int mask, std::vector<char>& replacement) const {
        int pair = 0;
        for (std::size_t k = from; k + 1 < to;) {
            if (!isPair(key_[k], key_[k + 1])) {
                ++k;
                continue;
            }
            if ((mask >> pair & 1) && openPair(k)) {
                const auto original = static_cast<unsigned char>(letters_[origin_[k]]);
                const bool upper = isUpper(original);
                // Capitals have no sharp s: STRASSE stays as it is.
                if (!(key_[k] == 's' && (upper || shouting_)))
                    replacement[origin_[k]] = umlautFor(key_[k], upper);
            }
            ++pair;
            k += 2;
        }
    }

  private:
    void push(char c, std::size_t origin, bool start) {
        key_.push_back(c);
        origin_.push_back(origin);
        starts_.push_back(start);
    }

    std::string_view letters_;
    std::string key_;
    std::vector<std::size_t> origin_;
    std::vector<bool> starts_;
    bool shouting_ = false;
};

struct Split {
    int cost = 0;
    int known = 0;  // letters in parts from the table
    int conversions = 0;
    std::size_t next = 0;
    int mask = 0;  // of the part [here, next) when it came from the table
    bool reachable = false;
};

bool better(const Split& a, const Split& b) {
    if (!b.reachable)
        return true;
    if (a.cost != b.cost)
        return a.cost < b.cost;
    if (a.known != b.known)
        return a.known > b.known;
    return a.conversions < b.conversions;
}

// The word written with its umlauts: it is cut into as few parts as possible, each a word
// of the table (converted or kept as the table says), a stretch without pairs, or, at a
// high price, a stretch the table does not know (kept). Among equal cuts the one with more
// letters in known words wins, then the one with fewer conversions.
std::string convertWord(const UmlautWords& words, std::string_view letters) {
    const Word word(letters);
    const std::size_t n = word.size();
    bool anyOpen = false;
    for (std::size_t k = 0; k < n && !anyOpen; ++k)
        anyOpen = word.openPair(k);
    if (!anyOpen || letters.size() > kLongestWord)
        return std::string(letters);

    std::vector<Split> best(n + 1);
    best[n].reachable = true;
    for (std::size_t i = n; i-- > 0;) {
        if (!word.cut(i))
            continue;
        bool pairFree = true;
        for (std::size_t j = i + 1; j <= n; ++j) {
            if (j >= i + 2 && word.openPair(j - 2))
                pairFree = false;
            if (!word.cut(j) || !best[j].reachable)
                continue;
            const auto consider = [&](int cost, int mask, bool known) {
                const Split candidate{
                    cost + best[j].cost,
                    (known ? static_cast<int>(j - i) : 0) + best[j].known,
                    std::popcount(static_cast<unsigned>(mask)) + best[j].conversions,
                    j,
                    mask,
                    true};
                if (better(candidate, best[i]))
                    best[i] = candidate;
            };
            if (j - i >= kShortestPart) {
                const int mask = words.lookUp(word.key(i, j));
                if (mask >= 0)
                    consider(1, mask, true);
            }
            consider(pairFree ? 1 : kUnknownCost, 0, false);
        }
    }

    std::vector<char> replacement(letters.size(), 0);
    for (std::size_t i = 0; i < n; i = best[i].next)
        if (best[i].mask)
            word.apply(i, best[i].next, best[i].mask, replacement);
    std::string result;
    result.reserve(letters.size());
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (replacement[i]) {
            result.push_back(replacement[i]);
            ++i;  // the second letter of the pair
        } else {
            result.push_back(letters[i]);
        }
    }
    return result;
}

}  // namespace

UmlautWords::UmlautWords(std::span<const unsigned char> table) {
    if (table.size() < kHeaderSize || std::memcmp(table.data(), "UMLW", 4) != 0)
        return;
    const std::uint32_t blocks = readU32(table.data() + 8);
    const std::size_t offsetsEnd = kHeaderSize + std::size_t{blocks} * 4;
    if (blocks == 0 || offsetsEnd > table.size())
        return;
    entries_ = table.subspan(offsetsEnd);
    offsets_ = table.data() + kHeaderSize;
    for (std::uint32_t b = 0; b < blocks; ++b) {
        const std::uint32_t at = readU32(offsets_ + std::size_t{b} * 4);
        if (at + 2 > entries_.size() || at + 2 + entries_[at + 1] + 1 > entries_.size())
            return;
    }
    blockCount_ = blocks;
}

std::string_view UmlautWords::blockKey(std::uint32_t block) const {
    const std::uint32_t at = readU32(offsets_ + std::size_t{block} * 4);
    return {reinterpret_cast<const char*>(entries_.data() + at + 2), entries_[at + 1]};
}

int UmlautWords::lookUp(std::string_view key) const {
    if (blockCount_ == 0)
        return -1;
    // The last block whose first key is not above the key.
    std::uint32_t low = 0;
    std::uint32_t high = blockCount_;
    while (high - low > 1) {
        const std::uint32_t middle = low + (high - low) / 2;
        if (blockKey(middle) <= key)
            low = middle;
        else
            high = middle;
    }
    std::array<char, 256> current{};
    std::size_t length = 0;
    std::size_t at = readU32(offsets_ + std::size_t{low} * 4);
    for (std::size_t n = 0; n < kBlockSize && at + 2 <= entries_.size(); ++n) {
        const std::size_t shared = entries_[at];
        const std::size_t rest = entries_[at + 1];
        if (shared > length || at + 2 + rest + 1 > entries_.size())
            return -1;
        std::memcpy(current.data() + shared, entries_.data() + at + 2, rest);
        length = shared + rest;
        const int mask = entries_[at + 2 + rest];
        at += 3 + rest;
        const std::string_view entry(current.data(), length);
        if (entry == key)
            return mask;
        if (entry > key)
            return -1;
    }
    return -1;
}

std::string convertUmlautText(const UmlautWords& words, std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isLetter(static_cast<unsigned char>(text[i]))) {
            result.push_back(text[i++]);
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && isLetter(static_cast<unsigned char>(text[end])))
            ++end;
        result += convertWord(words, text.substr(i, end - i));
        i = end;
    }
    return result;
}

void convertUmlautsBounded(const UmlautWords& words, char* destination, const char* source,
                           std::int32_t maxLength) {
    if (!destination || !source || maxLength < 0)
        return;
    const std::size_t length = strnlen(source, static_cast<std::size_t>(maxLength));
    const std::string converted = convertUmlautText(words, std::string_view(source, length));
    const std::size_t written = std::min(converted.size(), static_cast<std::size_t>(maxLength));
    std::memmove(destination, converted.data(), written);
    destination[written] = 0;
}

}  // namespace topfland
