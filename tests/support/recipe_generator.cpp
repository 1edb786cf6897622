/*
 * Builds recipes by hand or from a seed and stores them in a database. RecipeGenerator::next
 * either makes a fresh recipe or varies one it has kept, then numbers it and keeps it for later
 * copies. Fresh rows take their ingredient from a rank drawn by ZipfRanks, which ingredientWord
 * turns into a word, and the preparation text is put together from those rows. All draws move the
 * one state_, so adding, dropping or reordering a draw, or changing the length of a word list,
 * changes the recipes that follow for the same seed.
 */
#include "support/recipe_generator.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>

#include "core/common/fixed_text.h"
#include "core/db/record_store.h"

namespace topfland::testing {
namespace {

// The most common ingredients, most common first: their rank decides how often they are drawn.
constexpr const char* kCommonIngredients[] = {
    "Salz",
    "Zucker",
    "Pfeffer",
    "Butter",
    "Eier",
    "Mehl",
    "Zwiebeln",
    "Milch",
    "Sahne",
    "Knoblauchzehen",
    "Olivenöl",
    "Tomaten",
    "Petersilie",
    "Wasser",
    "Kartoffeln",
    "Öl",
    "Zitrone",
    "Möhren",
    "Gemüsebrühe",
    "Backpulver",
    "Vanillezucker",
    "Paprikaschote",
    "Schnittlauch",
    "Muskatnuss",
    "Hackfleisch",
    "Speck",
    "Quark",
    "Weißwein",
    "Honig",
    "Senf",
    "Joghurt",
    "Champignons",
    "Zimt",
    "Mandeln",
    "Parmesan",
    "Lorbeerblatt",
    "Thymian",
    "Basilikum",
    "Rosmarin",
    "Oregano",
    "Schmand",
    "Crème fraîche",
    "Hefe",
    "Lauch",
    "Sellerie",
    "Ingwer",
    "Reis",
    "Rinderbrühe",
    "Rotwein",
    "Essig",
    "Äpfel",
    "Puderzucker",
    "Haselnüsse",
    "Walnüsse",
    "Rosinen",
    "Schokolade",
    "Kakao",
    "Gelatine",
    "Spinat",
    "Zucchini",
    "Aubergine",
    "Kürbis",
    "Frühlingszwiebeln",
    "Chilischote",
    "Kokosmilch",
    "Sojasauce",
    "Worcestersauce",
    "Kapern",
    "Oliven",
    "Gurke",
    "Radieschen",
    "Rotkohl",
    "Wirsing",
    "Weißkohl",
    "Sauerkraut",
    "Blumenkohl",
    "Brokkoli",
    "Erbsen",
    "Bohnen",
    "Linsen",
    "Kichererbsen",
    "Mais",
    "Spaghetti",
    "Bandnudeln",
    "Penne",
    "Semmelbrösel",
    "Paniermehl",
    "Toastbrot",
    "Brötchen",
    "Gouda",
    "Emmentaler",
    "Mozzarella",
    "Feta",
    "Frischkäse",
    "Mascarpone",
    "Ricotta",
    "Hähnchenbrust",
    "Putenschnitzel",
    "Schweinefilet",
    "Rinderfilet",
    "Kalbfleisch",
    "Lammkeule",
    "Bratwurst",
    "Schinken",
    "Salami",
    "Lachsfilet",
    "Forelle",
    "Kabeljau",
    "Thunfisch",
    "Garnelen",
    "Muscheln",
    "Birnen",
    "Pflaumen",
    "Kirschen",
    "Erdbeeren",
    "Himbeeren",
    "Heidelbeeren",
    "Johannisbeeren",
    "Stachelbeeren",
    "Rhabarber",
    "Aprikosen",
    "Pfirsiche",
    "Bananen",
    "Orangen",
    "Limetten",
    "Ananas",
    "Mango",
    "Kiwi",
    "Datteln",
    "Feigen",
    "Pinienkerne",
    "Sesam",
    "Leinsamen",
    "Haferflocken",
    "Grieß",
    "Stärke",
    "Dill",
    "Estragon",
    "Kerbel",
    "Majoran",
    "Salbei",
    "Minze",
    "Koriander",
    "Kreuzkümmel",
    "Kümmel",
    "Kardamom",
    "Nelken",
    "Piment",
    "Wacholderbeeren",
    "Sternanis",
    "Safran",
    "Kurkuma",
    "Paprikapulver",
    "Cayennepfeffer",
    "Currypulver",
    "Meerrettich",
    "Ketchup",
    "Mayonnaise",
    "Tomatenmark",
    "Brühwürfel",
    "Apfelessig",
    "Balsamico",
    "Marsala",
    "Portwein",
    "Cognac",
    "Rum",
    "Kirschwasser",
    "Amaretto",
    "Espresso",
    "Marzipan",
    "Nougat",
    "Kuvertüre",
    "Sahnesteif",
    "Agavendicksaft",
    "Ahornsirup",
    "Quitten",
    "Topinambur",
    "Pastinaken",
    "Schwarzwurzeln",
    "Mangold",
    "Rucola",
    "Feldsalat",
    "Chicorée",
    "Fenchel",
    "Artischocken",
    "Spargel",
    "Okraschoten",
    "Yamswurzel",
    "Wachteleier",
    "Jakobsmuscheln",
    "Hummer",
    "Zander",
    "Hecht",
    "Waller",
    "Rehrücken",
    "Wildschweinkeule",
    "Fasan",
    "Perlhuhn",
    "Entenbrust",
    "Gänseschmalz",
    "Tofu",
    "Tempeh",
    "Seitan",
    "Quinoa",
    "Bulgur",
    "Couscous",
    "Polenta",
    "Buchweizen",
    "Dinkel",
};
// The rarer ingredients are made of syllables, so that the vocabulary is as large as a
// collector's archive and has its long tail of words that occur in few recipes.
constexpr const char* kSyllables[] = {
    "ka",  "ro",  "mi", "lan", "ber", "sel", "dor", "ti",  "fen", "gu",  "mar", "ze",  "wo", "pi",
    "xa",  "qui", "ly", "ja",  "vel", "che", "sto", "rak", "bim", "hol", "nus", "pra", "sa", "ko",
    "wal", "tri", "zy", "dex", "jo",  "vi",  "bu",  "fli", "gre", "ho",  "kel", "mu",
};
// Endings for the made-up words; ingredientWord puts exactly one after the syllables.
constexpr const char* kTails[] = {
    "kraut",   "beeren", "wurzel",  "pilze", "nüsse", "kohl",   "salat",   "käse", "wurst",
    "schoten", "rüben",  "blätter", "samen", "fisch", "linsen", "pfeffer", "senf", "essig",
};
constexpr std::uint32_t kVocabulary = 40000;  // ranks beyond the common ones are made up

constexpr const char* kAdjectives[] = {
    "frische",     "getrocknete", "junge",     "reife",     "tiefgekühlte", "geräucherte",
    "rote",        "grüne",       "gelbe",     "weiße",     "schwarze",     "kleine",
    "große",       "gemahlene",   "gehackte",  "geriebene", "eingelegte",   "gesalzene",
    "ungesalzene", "braune",      "helle",     "dunkle",    "milde",        "scharfe",
    "süße",        "saure",       "halbfette", "fettarme",  "vollfette",    "Bio-",
};

// How cooks describe what to do with an ingredient before it goes in.
constexpr const char* kNotes[] = {
    "fein gehackt",  "grob gewürfelt", "in Scheiben",
    "in Streifen",   "gerieben",       "frisch",
    "tiefgekühlt",   "aus der Dose",   "geschält",
    "entkernt",      "zerdrückt",      "halbiert",
    "geviertelt",    "getrocknet",     "blanchiert",
    "zimmerwarm",    "nach Geschmack", "zum Bestreuen",
    "zum Braten",    "für die Form",   "in Ringen",
    "gehobelt",      "abgetropft",     "kalt",
    "aus der Mühle", "gewaschen",      "geputzt",
    "enthäutet",     "entgrätet",      "filetiert",
    "mariniert",     "gekocht",        "vom Vortag",
    "in Würfeln",    "püriert",        "gesiebt",
    "geschmolzen",   "weich",          "steif geschlagen",
    "lauwarm",       "ungeschält",     "mit Schale",
    "ohne Haut",     "küchenfertig",   "TK",
    "Dose, 400 g",   "Glas, 370 ml",   "Päckchen",
    "Type 405",      "Type 1050",
};

constexpr const char* kUnits[] = {"g",     "kg",   "Essl.", "Teel.",   "ml",     "l",
                                  "Stück", "  ",   "Prise", "Bund",    "Dose",   "Tasse",
                                  "Pck.",  "Msp.", "Zweig", "Scheibe", "Becher", "cl"};
// Drawn evenly, unlike the ingredients. 0 stands among them, so some generated rows have no
// amount.
constexpr double kQuantities[] = {0,   0.5, 1,   2,   3,   4,   6,   0.25, 50,  100,  125,
                                  150, 200, 250, 300, 400, 500, 750, 1000, 1.5, 0.75, 0.125};
constexpr const char* kSections[] = {
    "Für den Teig:", "Für die Füllung:", "Für die Soße:", "Zum Garnieren:", "Für den Belag:"};

// A preparation sentence is an opening, the full text of a row and a verb phrase, for example
// "Zuerst Mehl, gesiebt fein hacken. " The grammar need not be right, but the words match the
// ingredient list.
constexpr const char* kOpenings[] = {
    "Zuerst", "Dann",         "Danach", "Inzwischen",    "Zum Schluss",
    "Nun",    "Anschließend", "Vorher", "Währenddessen", "Zuletzt",
};
constexpr const char* kVerbs[] = {
    "waschen und putzen",
    "fein hacken",
    "in Würfel schneiden",
    "in Butter anbraten",
    "mit Salz und Pfeffer würzen",
    "unterrühren",
    "aufkochen lassen",
    "bei kleiner Hitze köcheln lassen",
    "im Ofen bei 180 Grad backen",
    "abtropfen lassen",
    "kalt stellen",
    "pürieren",
    "in eine Form geben",
    "mit Sahne verfeinern",
    "goldbraun braten",
    "über Nacht ziehen lassen",
    "durch ein Sieb streichen",
    "vorsichtig unterheben",
    "glasig dünsten",
    "zu einem glatten Teig verkneten",
};

// Ranks drawn with a probability falling as 1 / rank, as word frequencies do.
class ZipfRanks {
  public:
    // Adds up the weights 1, 1/2, 1/3 and so on, and keeps the running sum for each rank. The
    // total for 40000 ranks is about 11.17, so the first rank gets about 9 percent of the draws.
    ZipfRanks() {
        double sum = 0;
        for (std::uint32_t rank = 1; rank <= kVocabulary; ++rank) {
            sum += 1.0 / rank;
            cumulative_[rank - 1] = sum;
        }
        // Scales the sums to end at exactly 1, so that a uniform number below 1 always falls under
        // some entry.
        for (double& c : cumulative_)
            c /= sum;
    }
    // The rank (0 first) for a uniform number in [0, 1).
    std::uint32_t rankOf(double uniform) const {
        // Finds the first sum greater than the number, by binary search. The sums start with about
        // 0.089 and 0.134, so 0.05 gives rank 0 ("Salz") and 0.1 gives rank 1 ("Zucker").
        const auto at = std::upper_bound(cumulative_.begin(), cumulative_.end(), uniform);
        // The limit matters only for a number of 1 or more, for which the search would end behind
        // the table.
        return static_cast<std::uint32_t>(
            std::min<std::ptrdiff_t>(at - cumulative_.begin(), kVocabulary - 1));
    }

  private:
    std::array<double, kVocabulary> cumulative_;
};

// The ingredient word of a rank: a common one, or one made up of the rank's syllables.
std::string ingredientWord(std::uint32_t rank) {
    if (rank < std::size(kCommonIngredients))
        return kCommonIngredients[rank];
    std::uint32_t mix = rank * 2654435761u;  // Knuth's multiplicative hash spreads the ranks
    std::string word;
    // Bit 30 of the hash decides between two and three syllables.
    const std::uint32_t syllables = 2 + (mix >> 30) % 2;
    for (std::uint32_t k = 0; k < syllables; ++k) {
        word += kSyllables[mix % std::size(kSyllables)];
        // Drops the part of the hash just used and mixes the rank in again for the next pick. Rank
        // 1000 hashes to 145972072: two syllables, entry 32 "jo", then entry 21 "rak", then tail 5
        // "kohl", which makes "Jorakkohl". Different ranks may still give the same word.
        mix = mix / std::size(kSyllables) + rank * 40503u;
    }
    word += kTails[mix % std::size(kTails)];
    // Makes the first letter a capital, as German nouns have. This arithmetic needs each syllable
    // to begin with a plain lower-case ASCII letter.
    word[0] = static_cast<char>(word[0] - ('a' - 'A'));
    return word;
}

}  // namespace

// Sets both quantities to the same value and leaves unitCode as the blank row has it.
IngredientLine makeRow(const RowSpec& spec) {
    IngredientLine row{};
    row.quantity = spec.quantity;
    row.exchangeQuantity = spec.quantity;
    setFieldText(row.unit, spec.unit);
    setFieldText(row.text, spec.text);
    setFieldText(row.section, spec.section);
    return row;
}

TestRecipe makeRecipe(std::string_view title, std::initializer_list<RowSpec> rows,
                      std::string_view preparation) {
    TestRecipe recipe;
    setFieldText(recipe.header.title, title);
    for (const RowSpec& spec : rows)
        recipe.rows.push_back(makeRow(spec));
    // The count in the header must follow the rows; whoever changes the rows later has to set it
    // again, as freshRecipe and nearCopy do.
    recipe.header.ingredientCount = static_cast<std::int32_t>(recipe.rows.size());
    recipe.preparation = preparation;
    return recipe;
}

std::int32_t storeTestRecipe(Database& db, const TestRecipe& recipe) {
    std::copy(recipe.rows.begin(), recipe.rows.end(), db.currentRows.begin());
    std::vector<char> text(kMaxRecordSize);
    // Copies at most one byte less than the buffer holds, so a zero always remains at the end; a
    // longer preparation is cut.
    recipe.preparation.copy(text.data(), kMaxRecordSize - 1);
    // Entry and picture path are shared with earlier reads and stores. Blanking them keeps the
    // cookbook and picture of another recipe out of the new one.
    db.currentEntry = IndexEntry{};
    db.currentPicturePath.fill(0);
    std::int32_t position = 0;
    storeRecipe(db, {recipe.header, db.currentRows.data(), text.data()}, position, true,
                db.currentEntry.cookbook);
    return position;
}

// Gives a number from 0 to below - 1; below must not be 0. A state of 0 would stay 0 for good,
// which is why the constructor turns seed 0 into 1. From state 1 the three steps lead to 270369,
// so random(30) answers 9.
std::uint32_t RecipeGenerator::random(std::uint32_t below) {
    // xorshift32: tiny, fast and the same everywhere.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ % below;
}

std::string RecipeGenerator::ingredientText() {
    // Built once, on the first call, and shared by all generators, since the table takes 40000
    // additions and 320000 bytes.
    static const ZipfRanks ranks;
    std::string text;
    if (random(4) == 0)
        text = std::string(kAdjectives[random(std::size(kAdjectives))]) + " ";
    // The quotient has 30 random bits and stays below 1, as rankOf expects. One text in four has
    // an adjective before the word and two in five a note after it, as in "frische Butter, kalt".
    text += ingredientWord(ranks.rankOf(random(1u << 30) / double(1u << 30)));
    if (random(5) < 2)
        text += std::string(", ") + kNotes[random(std::size(kNotes))];
    return text;
}

IngredientLine RecipeGenerator::ingredientRow() {
    // A braced list is evaluated from left to right, so text, quantity and unit are drawn in this
    // order with every compiler. The temporary string lives until makeRow has copied it.
    return makeRow({ingredientText().c_str(), kQuantities[random(std::size(kQuantities))],
                    kUnits[random(std::size(kUnits))]});
}

TestRecipe RecipeGenerator::freshRecipe() {
    TestRecipe recipe = makeRecipe("", {});
    setFieldText(recipe.header.category, "Hauptgericht");
    setFieldText(recipe.header.servings, "4 Personen");
    // Mostly 4 to 16 rows, now and then a long list.
    std::uint32_t rowCount = 1 + random(5) + random(6) + random(7);
    // The count is 1 to 16 before this and at most 45 after it.
    if (random(10) == 0)
        rowCount += random(30);
    for (std::uint32_t i = 0; i < rowCount; ++i) {
        recipe.rows.push_back(ingredientRow());
        // The first row never gets a heading from here; later ones do one time in twelve.
        if (i > 0 && random(12) == 0)
            setFieldText(recipe.rows.back().section, kSections[random(std::size(kSections))]);
    }
    // The source note comes after the counted rows. The sentences below draw from the first
    // rowCount rows only, so none of them tells the cook to prepare the note.
    if (random(20) == 0) {
        recipe.rows.push_back(makeRow({"Erfasst von M. Koch", 0, "", "Quelle"}));
    }
    recipe.header.ingredientCount = static_cast<std::int32_t>(recipe.rows.size());
    // Between 1 and 11 sentences; the same row may be used more than once.
    const std::uint32_t sentenceCount = 1 + random(6) + random(6);
    for (std::uint32_t i = 0; i < sentenceCount; ++i) {
        const IngredientLine& row = recipe.rows[random(rowCount)];
        recipe.preparation += std::string(kOpenings[random(std::size(kOpenings))]) + " " +
                              std::string(fieldText(row.text)) + " " +
                              kVerbs[random(std::size(kVerbs))] + ". ";
        if (random(4) == 0)
            recipe.preparation += "\r\n";
    }
    return recipe;
}

// A near copy of a recent recipe, as collections get them from two sources: rows in another
// order, other amounts, a row more or less, an umlaut spelt out, another title.
TestRecipe RecipeGenerator::nearCopy(const TestRecipe& original) {
    // Category, servings and preparation stay as they are, so the text may still name a row that
    // is removed below. The title is replaced in next.
    TestRecipe copy = original;
    std::vector<IngredientLine>& rows = copy.rows;
    // Swaps a random row with the last one; if the draw hits the last row itself, the order stays.
    // A section heading moves along with its row.
    if (rows.size() > 1 && random(2) == 0)
        std::swap(rows[random(static_cast<std::uint32_t>(rows.size()))], rows.back());
    for (IngredientLine& row : rows) {
        if (random(3) == 0) {
            row.quantity = kQuantities[random(std::size(kQuantities))];
            row.exchangeQuantity = row.quantity;
        }
    }
    // Only lists of more than three rows lose one, so rows is never empty and front() below is
    // valid. A list that lost none gets "Salz" one time in three.
    if (rows.size() > 3 && random(3) == 0)
        rows.erase(rows.begin() + random(static_cast<std::uint32_t>(rows.size())));
    else if (random(3) == 0)
        rows.push_back(makeRow({"Salz"}));
    std::string text(fieldText(rows.front().text));
    // Changes just the first such letter of the first row: "Hähnchenbrust, geschält" becomes
    // "Haehnchenbrust, geschält".
    if (const std::size_t at = text.find('\xE4'); at != std::string::npos) {  // "ä" in CP1252
        text.replace(at, 1, "ae");
        setFieldText(rows.front().text, text);
    }
    copy.header.ingredientCount = static_cast<std::int32_t>(rows.size());
    return copy;
}

TestRecipe RecipeGenerator::next() {
    // One recipe in 30 is a near copy of one of the last hundred.
    TestRecipe recipe = recent_.size() == kRecentKept && random(30) == 0
                            ? nearCopy(recent_[random(kRecentKept)])
                            : freshRecipe();
    // Set after the choice above, since a near copy still carries the title of its original.
    // number_ is raised first, so the first recipe is "Rezept 0000001".
    char title[32];
    std::snprintf(title, sizeof title, "Rezept %07u", static_cast<unsigned>(++number_));
    setFieldText(recipe.header.title, title);
    // Near copies are kept too, so a later recipe can be a copy of a copy. The list never grows
    // beyond kRecentKept, and until it is full next makes fresh recipes only.
    if (recent_.size() < kRecentKept)
        recent_.push_back(recipe);
    else
        recent_[number_ % kRecentKept] = recipe;
    return recipe;
}

}  // namespace topfland::testing
