// The kinds a shopping list is grouped by ("Obst und Gemüse", "Milchprodukte", ...): a
// built-in table of ingredient words, which the user extends in a text file beside the
// program.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace topfland {

// The file beside the program with the user's own words, one "Wort=Gruppe" a line; lines
// beginning with ";" are remarks.
inline constexpr const char* kIngredientGroupsFileName = "EINKAUF.TXT";

inline constexpr const char* kOtherGroup = "Sonstiges";

class IngredientGroups {
  public:
    // The built-in table.
    IngredientGroups();

    // Adds the words of the user's file; a word already known takes the user's group. Gives
    // the numbers of the lines that are neither a word with a group, a remark nor empty.
    std::vector<int> addUserWords(std::string_view fileText);

    // The group of an ingredient (its singular): the table's word that ends one of its words,
    // the longest match winning ("Frühlingszwiebel" -> "zwiebel", "Butter zum Braten" ->
    // "butter"); kOtherGroup for none.
    const std::string& groupOf(std::string_view ingredient) const;

    // The groups in the order a list shows them: the built-in ones, the user's new ones,
    // kOtherGroup last.
    const std::vector<std::string>& order() const { return order_; }

  private:
    struct Word {
        std::string word;  // lower case A-Z
        std::size_t group;
    };
    std::size_t groupIndex(std::string_view name);
    void setWord(std::string_view word, std::size_t group);

    std::vector<Word> words_;
    std::vector<std::string> order_;
};

}  // namespace topfland
