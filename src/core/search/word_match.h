// The word rules of the search: a text of words separated by blanks, where a word that
// starts with '-' must not occur and every other word must, compared by substring in
// texts lower-cased by A to Z only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace topfland {

// Lower-cases A to Z and leaves every other byte, umlauts included, as it is.
void lowerAsciiInPlace(char* text, std::size_t length);
std::string lowerAscii(std::string_view text);
// Appends the lower-cased text to out.
void appendLowerAscii(std::string& out, std::string_view text);
// Appends the text lower-cased with umlauts and sharp s spelt out, as the title keys spell
// them: "Käse", "KÄSE" and "Kaese" all give "kaese".
void appendSpeltOut(std::string& out, std::string_view text);

// Whether needle occurs in haystack; an empty needle occurs everywhere.
bool containsText(std::string_view haystack, std::string_view needle);

// The words of one criterion, parsed once for a whole run.
class WordList {
  public:
    // wordTest's reading: a leading '-' makes the word excluded; otherwise a leading '+'
    // is dropped. So "+-x" asks for "-x".
    static WordList forFieldTest(std::string_view words);
    // The reading of the ingredient and all-fields criteria: a leading '+' is dropped
    // first, and a word that then starts with '-' is excluded. So "+-x" excludes "x".
    static WordList forFieldSet(std::string_view words);

    // Whether the lower-cased text passes: no excluded word occurs in it and every other
    // word does. Texts of several fields joined by NUL bytes work too: no word holds a
    // NUL, so none matches across two fields.
    bool passes(std::string_view lowerText) const;
    bool empty() const { return words_.empty(); }

  private:
    struct Word {
        std::string text;
        bool excluded;
    };
    std::vector<Word> words_;
};

// The test of one field against a criterion of words (already lower-cased): true when no
// word failed, and also when there are no words.
bool wordTest(std::string_view field, std::string_view words);

}  // namespace topfland
