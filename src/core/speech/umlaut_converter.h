// Turns German text written without umlauts ("Kaesekuchen", "Strasse") back into its
// proper spelling ("Käsekuchen", "Straße"), word by word, with a word table made from a
// German word list. Words whose letters are no umlaut (Feuer, Queue, Wasser) stay as they
// are, and so does anything the table cannot decide.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace topfland {

class UmlautWords {
  public:
    // An empty table when the bytes are no word table; every lookup then misses.
    explicit UmlautWords(std::span<const unsigned char> table);

    bool valid() const { return blockCount_ > 0; }
    // The mask of the key (spelt-out, lower case): bit k set when the k-th of its pairs
    // "ae", "oe", "ue", "ss" (from the left, without overlap) is an umlaut or sharp s; 0
    // when the word is to stay as it is; -1 when the key is not in the table.
    int lookUp(std::string_view key) const;

  private:
    std::string_view blockKey(std::uint32_t block) const;

    std::span<const unsigned char> entries_;
    const unsigned char* offsets_ = nullptr;
    std::uint32_t blockCount_ = 0;
};

// The text with its words converted (Windows-1252). The result is never longer than the
// text.
std::string convertUmlautText(const UmlautWords& words, std::string_view text);

// Converts the text at source into destination, at most maxLength characters and the
// terminating NUL; the two may be the same buffer. Reads no more than maxLength characters
// of the source. Nothing is written when maxLength is negative or a pointer is null.
void convertUmlautsBounded(const UmlautWords& words, char* destination, const char* source,
                           std::int32_t maxLength);

}  // namespace topfland
