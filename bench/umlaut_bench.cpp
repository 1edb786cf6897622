// The umlaut converter: how well it writes spelt-out German back with umlauts (precision
// and recall over words, as counters), and its speed beside a plain copy of the same text.
//
// Texts: bench/data/rezepttexte.txt (German recipe texts) and the German word list. Each
// is spelt out (ä -> ae, ß -> ss, ...) and converted back; a word counts as right when it
// comes back as it was. Set UMLAUT_SHOW_MISSES=1 to see the words that did not.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "core/speech/umlaut_converter.h"
#include "core/speech/umlaut_words.h"

namespace topfland {
namespace {

// Turns UTF-8 into one byte per character, which the byte-wise tests in speltOut and isWordLetter
// rely on. A file that cannot be opened yields an empty string.
std::string readUtf8AsWindows1252(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string utf8 = buffer.str();
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            // Five bits of the lead byte and six of the next make the code: ä is C3 A4, so 3 << 6
            // | 0x24 = 0xE4.
            const unsigned code =
                (c & 0x1Fu) << 6 | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            out.push_back(code < 0x100 ? static_cast<char>(code) : '?');
            // The second byte has been used up and must not be looked at again.
            ++i;
        } else {
            // Only one byte is consumed here, so a three-byte character becomes three question
            // marks.
            out.push_back('?');  // nothing of the German texts lies beyond Latin-1
        }
    }
    return out;
}

// The switch works on the unsigned value, since a signed char would make 0xE4 negative and no case
// would match. Only the first letter of a capital's replacement is large: "Öl" becomes "Oel".
std::string speltOut(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (static_cast<unsigned char>(c)) {
            case 0xE4:
                out += "ae";
                break;
            case 0xC4:
                out += "Ae";
                break;
            case 0xF6:
                out += "oe";
                break;
            case 0xD6:
                out += "Oe";
                break;
            case 0xFC:
                out += "ue";
                break;
            case 0xDC:
                out += "Ue";
                break;
            case 0xDF:
                out += "ss";
                break;
            default:
                out.push_back(c);
        }
    }
    return out;
}

// Tells whether a word holds ae, oe, ue or ss in either case, the places where a conversion could
// go wrong: "Wasser" and "neue" do, "Salz" does not. Empty and one-letter words give false, as i +
// 1 never falls below their size.
bool hasPair(std::string_view word) {
    for (std::size_t i = 0; i + 1 < word.size(); ++i) {
        // Setting bit 0x20 lowers ASCII letters. Bytes from 0x80 up keep their high bit and so
        // cannot match.
        const char a = static_cast<char>(word[i] | 0x20);
        const char b = static_cast<char>(word[i + 1] | 0x20);
        if ((b == 'e' && (a == 'a' || a == 'o' || a == 'u')) || (a == 's' && b == 's'))
            return true;
    }
    return false;
}

// Digits, blanks, hyphens and other punctuation end a word. The upper range takes in the umlauts
// and ß.
bool isWordLetter(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u >= 0xC0;
}

// Counts are doubles so that the ratios are not cut to whole numbers. With 10 umlaut words, 8
// right, 1 wrong, 1 left spelt out, and 3 false alarms, precision is 8 / 12 = 0.67 and recall 8 /
// 10 = 0.8. Without any counted words both are 0 / 0, which is NaN.
struct Quality {
    double withUmlaut = 0, right = 0, wrong = 0, withoutUmlaut = 0, falseAlarms = 0;
    double precision() const { return right / (right + wrong + falseAlarms); }
    double recall() const { return right / withUmlaut; }
};

// Word by word: spelt out, converted back, compared with the original.
Quality measure(const UmlautWords& words, const std::string& text, bool showMisses) {
    Quality q;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isWordLetter(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && isWordLetter(text[end]))
            ++end;
        const std::string word = text.substr(i, end - i);
        i = end;
        const std::string spelt = speltOut(word);
        const std::string back = convertUmlautText(words, spelt);
        // A difference means the word had an umlaut or ß. If the converter leaves it spelt out,
        // neither right nor wrong rises: that lowers recall but not precision.
        if (spelt != word) {
            ++q.withUmlaut;
            if (back == word)
                ++q.right;
            else if (back != spelt)
                ++q.wrong;
        } else if (hasPair(word)) {
            // These words should stay as they are, so any change is a false alarm. Words with
            // neither umlaut nor pair enter no counter.
            ++q.withoutUmlaut;
            if (back != word)
                ++q.falseAlarms;
        }
        if (showMisses && back != word)
            std::cerr << spelt << " -> " << back << " (" << word << ")\n";
    }
    return q;
}

// Built on the first call and kept, so later calls cost next to nothing.
const UmlautWords& table() {
    static const UmlautWords words(builtInUmlautWords());
    return words;
}

const std::string& recipeText() {
    static const std::string text =
        readUtf8AsWindows1252(TOPFLAND_SOURCE_DIR "/bench/data/rezepttexte.txt");
    return text;
}

// Words left spelt out have no counter of their own; they are the umlaut words that were neither
// right nor wrong.
void report(benchmark::State& state, const Quality& q) {
    state.counters["precision"] = q.precision();
    state.counters["recall"] = q.recall();
    state.counters["words_with_umlaut"] = q.withUmlaut;
    state.counters["wrong"] = q.wrong;
    state.counters["words_with_pair_no_umlaut"] = q.withoutUmlaut;
    state.counters["false_alarms"] = q.falseAlarms;
}

bool showMisses() {
    // Only the presence of the variable counts, so even the value 0 switches the list on.
    return std::getenv("UMLAUT_SHOW_MISSES") != nullptr;
}

void BM_UmlautQualityRecipeText(benchmark::State& state) {
    Quality q;
    for (auto _ : state)
        q = measure(table(), recipeText(), showMisses());
    report(state, q);
}
// Each pass would give the same counts and print the same misses again, so one is enough.
BENCHMARK(BM_UmlautQualityRecipeText)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_UmlautQualityWordList(benchmark::State& state) {
    const std::string list = readUtf8AsWindows1252(TOPFLAND_WORD_LIST);
    Quality q;
    for (auto _ : state)
        q = measure(table(), list, showMisses());
    report(state, q);
}
BENCHMARK(BM_UmlautQualityWordList)->Iterations(1)->Unit(benchmark::kMillisecond);

// Speed: the spelt-out recipe text converted, beside the reference of copying it.
void BM_UmlautConvertRecipeText(benchmark::State& state) {
    // Spelling out happens before the loop, so only the conversion is timed.
    const std::string spelt = speltOut(recipeText());
    for (auto _ : state)
        benchmark::DoNotOptimize(convertUmlautText(table(), spelt));
    // Bytes are those of the input, as in the copy benchmark, which makes the two rates directly
    // comparable.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * spelt.size()));
}
BENCHMARK(BM_UmlautConvertRecipeText);

// Each round allocates and fills a new string, as a converter returning its result by value must
// at least do.
void BM_UmlautCopyReference(benchmark::State& state) {
    const std::string spelt = speltOut(recipeText());
    for (auto _ : state)
        benchmark::DoNotOptimize(std::string(spelt));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * spelt.size()));
}
BENCHMARK(BM_UmlautCopyReference);

}  // namespace
}  // namespace topfland
