/*
 * Finds the shopping group of an ingredient by comparing the ends of its words with a flat table
 * of known words. The constructor fills that table from the built-in lists, addUserWords lays the
 * user's lines over it, and groupOf only reads it. Each word names its group by an index into
 * order_, whose last entry is always kOtherGroup; groupIndex keeps both true when it inserts a
 * group. An inserted group can move the strings in order_, so a reference from groupOf must not be
 * kept across addUserWords.
 */
#include "core/shopping/ingredient_groups.h"

#include "core/common/letter_case.h"

namespace topfland {
namespace {

struct GroupWords {
    const char* group;
    const char* words;  // blank-separated
};

// The sequence here is the sequence of the groups on the list, since each new one is inserted just
// before kOtherGroup. Keep single blanks between words, also where two string pieces meet: an
// empty word would match the end of every ingredient.
constexpr GroupWords kBuiltIn[] = {
    {"Obst und Gemüse",
     "zwiebel schalotte knoblauch knoblauchzehe tomate kartoffel möhre karotte paprika "
     "paprikaschote gurke zucchini aubergine lauch porree sellerie kohl blumenkohl brokkoli "
     "spinat salat rucola erbse bohne linse kürbis champignon pilz spargel fenchel radieschen "
     "rettich bete ingwer chili peperoni mais apfel birne banane zitrone limette orange "
     "mandarine erdbeere himbeere heidelbeere johannisbeere kirsche pflaume zwetschge "
     "aprikose pfirsich traube rosine ananas mango melone avocado petersilie schnittlauch "
     "basilikum dill koriander minze"},
    {"Milchprodukte",
     "milch sahne schlagsahne butter quark joghurt jogurt käse parmesan mozzarella "
     "frischkäse schmand crème fraîche ei eigelb eiweiß buttermilch mascarpone ricotta"},
    {"Fleisch und Fisch",
     "fleisch hackfleisch rindfleisch schweinefleisch hähnchen huhn hähnchenbrust pute "
     "putenbrust speck schinken wurst würstchen salami lachs thunfisch fisch forelle "
     "garnele krabbe kabeljau filet steak gulasch"},
    {"Backen",
     "mehl zucker puderzucker vanillezucker backpulver hefe trockenhefe natron stärke "
     "speisestärke kakao schokolade kuvertüre mandel haselnuss walnuss nuss honig vanille "
     "vanilleschote gelatine marzipan haferflocke grieß"},
    {"Gewürze",
     "salz pfeffer paprikapulver zimt muskat muskatnuss nelke lorbeerblatt kümmel curry "
     "salbei oregano thymian rosmarin majoran kreuzkümmel kurkuma piment senf brühe gewürz"},
};

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

// order_ must hold kOtherGroup before the first groupIndex call, which takes size() - 1 as the
// place to insert.
IngredientGroups::IngredientGroups() : order_{kOtherGroup} {
    for (const GroupWords& group : kBuiltIn) {
        const std::size_t index = groupIndex(group.group);
        std::string_view words = group.words;
        while (!words.empty()) {
            const std::size_t blank = words.find(' ');
            setWord(words.substr(0, blank), index);
            words = blank == std::string_view::npos ? std::string_view{} : words.substr(blank + 1);
        }
    }
}

std::size_t IngredientGroups::groupIndex(std::string_view name) {
    for (std::size_t i = 0; i < order_.size(); ++i) {
        if (compareNoCase(order_[i], name) == 0)
            return i;
    }
    // A new group goes before kOtherGroup, the last; the words of kOtherGroup move along.
    const std::size_t at = order_.size() - 1;
    order_.insert(order_.begin() + static_cast<std::ptrdiff_t>(at), std::string(name));
    // With six groups, kOtherGroup is at 5; a new group takes 5 and kOtherGroup becomes 6. Words
    // stored with 5 must follow, or they would land in the new group.
    for (Word& word : words_) {
        if (word.group >= at)
            ++word.group;
    }
    return at;
}

// Keeps one entry per word, stored in lower case as groupOf compares it; the last call for a word
// decides its group.
void IngredientGroups::setWord(std::string_view word, std::size_t group) {
    const std::string lower = lowerCased(word);
    for (Word& known : words_) {
        if (known.word == lower) {
            known.group = group;
            return;
        }
    }
    words_.push_back({lower, group});
}

std::vector<int> IngredientGroups::addUserWords(std::string_view fileText) {
    std::vector<int> badLines;
    int number = 0;
    while (!fileText.empty()) {
        ++number;
        const std::size_t end = fileText.find('\n');
        // Without a newline, end is npos and substr takes the whole rest; trimmed also removes the
        // CR of a CR LF file.
        const std::string_view line = trimmed(fileText.substr(0, end));
        fileText = end == std::string_view::npos ? std::string_view{} : fileText.substr(end + 1);
        if (line.empty() || line.front() == ';')
            continue;
        const std::size_t equals = line.find('=');
        // Only the first "=" divides the line. Without one, both parts stay empty and the line is
        // reported below, just as "=Backen" or "Mehl=" is.
        const std::string_view word =
            equals == std::string_view::npos ? std::string_view{} : trimmed(line.substr(0, equals));
        const std::string_view group = equals == std::string_view::npos
                                           ? std::string_view{}
                                           : trimmed(line.substr(equals + 1));
        if (word.empty() || group.empty()) {
            badLines.push_back(number);
            continue;
        }
        const std::size_t index = groupIndex(group);
        setWord(word, index);
    }
    return badLines;
}

// Only word ends count: "Kartoffelmehl" matches "mehl" and goes to "Backen", while "kartoffel" at
// its front does not match.
const std::string& IngredientGroups::groupOf(std::string_view ingredient) const {
    const Word* best = nullptr;
    std::string_view rest = ingredient;
    while (!rest.empty()) {
        const std::size_t blank = rest.find(' ');
        const std::string lower = lowerCased(rest.substr(0, blank));
        rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
        for (const Word& word : words_) {
            // The strict comparison keeps the first find when two matches are equally long: "Salz
            // Mehl" stays with "salz".
            if (lower.ends_with(word.word) && (!best || word.word.size() > best->word.size()))
                best = &word;
        }
    }
    return best ? order_[best->group] : order_.back();
}

}  // namespace topfland
