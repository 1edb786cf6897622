#include "core/speech/umlaut_converter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/speech/umlaut_words.h"

namespace topfland {
namespace {

const UmlautWords& words() {
    static const UmlautWords table(builtInUmlautWords());
    return table;
}

std::string converted(const std::string& text) {
    return convertUmlautText(words(), text);
}

TEST(UmlautConverter, WordTableIsBuiltIn) {
    EXPECT_TRUE(words().valid());
    EXPECT_GT(words().lookUp("kaese"), 0);
    EXPECT_EQ(words().lookUp("wasser"), 0);  // a word as it is
    EXPECT_EQ(words().lookUp("xqzue"), -1);
}

struct Case {
    const char* in;
    const char* out;
};

// Spelt-out words that a German reader writes with umlauts or sharp s, plain, inflected,
// compounded and in every case pattern.
TEST(UmlautConverter, ConvertsWhatTheWordListSpellsWithUmlauts) {
    const Case cases[] = {
        {"Kaese", "Käse"},
        {"Kaesekuchen", "Käsekuchen"},
        {"Broetchen", "Brötchen"},
        {"Suesse", "Süße"},
        {"muessen", "müssen"},
        {"groesser", "größer"},
        {"Strasse", "Straße"},
        {"Fuss", "Fuß"},
        {"Aepfel", "Äpfel"},
        {"aepfel", "äpfel"},
        {"AEPFEL", "ÄPFEL"},
        {"Oel", "Öl"},
        {"Olivenoel", "Olivenöl"},
        {"Kartoffelpueree", "Kartoffelpüree"},
        {"Apfelkaesekuchen", "Apfelkäsekuchen"},
        {"Kaesesosse", "Käsesoße"},
        {"Gemuesebruehe", "Gemüsebrühe"},
        {"Schuessel", "Schüssel"},
        {"Loeffel", "Löffel"},
        {"hinzufuegen", "hinzufügen"},
        {"Eigelb unterruehren", "Eigelb unterrühren"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(converted(c.in), c.out) << c.in;
}

// A word in capitals keeps them, umlauts too; capitals have no sharp s. A word in mixed
// case takes each umlaut's case from the first letter of its pair.
TEST(UmlautConverter, WordsInCapitalsStayInCapitals) {
    const Case cases[] = {
        {"FUER DIE FUELLUNG", "FÜR DIE FÜLLUNG"},
        {"KRAEUTERSOSSE", "KRÄUTERSOSSE"},
        {"KAESEKUCHEN mit Aepfeln", "KÄSEKUCHEN mit Äpfeln"},
        {"KaeSEKUCHEN", "KäSEKUCHEN"},
        {"GEMUESEBRUEHE", "GEMÜSEBRÜHE"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(converted(c.in), c.out) << c.in;
}

// Letters that are no umlaut, words whose spelt-out form is a word of its own, and what
// cannot be decided stay as they are.
TEST(UmlautConverter, LeavesWordsWhoseLettersAreNoUmlaut) {
    const char* const unchanged[] = {
        "Feuer",
        "Steuer",
        "neue",
        "Bauer",
        "Queue",
        "Quelle",
        "aktuell",
        "Poet",
        "Aloe",
        "Michael",
        "Israel",
        "Museum",
        "Aerobic",
        "Wasser",
        "Tasse",
        "Masse",
        "essen",
        "Dessert",
        "Steuererklaerung und Feuerwehr",
        "STRASSE",
        "Käse",
        "Straße",
        "",
        "12 ae, oe; ue!",
    };
    for (const char* text : unchanged) {
        const std::string expected = std::strcmp(text, "Steuererklaerung und Feuerwehr") == 0
                                         ? "Steuererklärung und Feuerwehr"
                                         : text;
        EXPECT_EQ(converted(text), expected) << text;
    }
}

TEST(UmlautConverter, KeepsEverythingBetweenTheWords) {
    EXPECT_EQ(converted("500 g Kaese (geriebenen), 2 Loeffel Oel.\r\nSuess-sauer!"),
              "500 g Käse (geriebenen), 2 Löffel Öl.\r\nSüß-sauer!");
}

// The library is handed the field's buffer with its capacity less one: it must never write
// beyond that, whatever the text holds.
TEST(UmlautConverter, NeverWritesBeyondTheMaximum) {
    char field[16];
    std::memset(field, '#', sizeof field);
    convertUmlautsBounded(words(), field, "Kaesekuchen", 10);
    EXPECT_STREQ(field, "Käsekuche");  // "Kaesekuche" read, one letter shorter after
    EXPECT_EQ(field[10], '#');
    std::memcpy(field, "Kaesekuchen", 12);
    convertUmlautsBounded(words(), field, field, 11);  // in place, as the program calls it
    EXPECT_STREQ(field, "Käsekuchen");

    // An unterminated source is read up to the maximum only.
    char unterminated[8];
    std::memcpy(unterminated, "Fuessen!", 8);
    char out[8];
    std::memset(out, '#', sizeof out);
    convertUmlautsBounded(words(), out, unterminated, 6);
    EXPECT_STREQ(out, "Füße");  // "Fuesse"
    EXPECT_EQ(out[6], '#');

    char zero[2] = {'x', '#'};
    convertUmlautsBounded(words(), zero, "Kaese", 0);
    EXPECT_EQ(zero[0], 0);
    EXPECT_EQ(zero[1], '#');
    convertUmlautsBounded(words(), zero, nullptr, 5);  // nothing to read: nothing written
    convertUmlautsBounded(words(), nullptr, "Kaese", 5);
    convertUmlautsBounded(words(), zero, "Kaese", -1);
    EXPECT_EQ(zero[0], 0);
}

TEST(UmlautConverter, DamagedTableConvertsNothing) {
    const unsigned char bytes[] = {'U', 'M', 'L', 'W', 5, 0, 0, 0, 200, 0, 0, 0, 0};
    for (const std::span<const unsigned char> table :
         {std::span<const unsigned char>(), std::span<const unsigned char>(bytes)}) {
        const UmlautWords damaged(table);
        EXPECT_FALSE(damaged.valid());
        EXPECT_EQ(convertUmlautText(damaged, "Kaese"), "Kaese");
    }
}

}  // namespace
}  // namespace topfland
