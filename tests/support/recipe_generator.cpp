#include "support/recipe_generator.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "core/common/fixed_text.h"
#include "core/db/record_store.h"

namespace topfland::testing {
namespace {

constexpr const char* kIngredients[] = {
    "Mehl",
    "Zucker",
    "Eier",
    "Butter",
    "Milch",
    "Salz",
    "Pfeffer",
    "Zwiebeln, gewürfelt",
    "Knoblauchzehen",
    "Olivenöl",
    "Tomaten",
    "Paprikaschote, rot",
    "Sahne",
    "Schmand",
    "Kartoffeln",
    "Möhren",
    "Lauch",
    "Sellerie",
    "Petersilie",
    "Schnittlauch",
    "Hackfleisch",
    "Rinderbrühe",
    "Gemüsebrühe",
    "Weißwein",
    "Rotwein",
    "Speck, gewürfelt",
    "Champignons",
    "Zitrone, unbehandelt",
    "Vanillezucker",
    "Backpulver",
    "Quark",
    "Joghurt",
    "Haselnüsse, gemahlen",
    "Mandeln",
    "Zimt",
    "Muskatnuss",
    "Lorbeerblatt",
    "Thymian",
    "Rosmarin",
    "Oregano",
    "Basilikum",
    "Ingwer",
    "Chilischote",
    "Kokosmilch",
    "Reis",
    "Spaghetti",
    "Parmesan",
    "Gouda, gerieben",
    "Hähnchenbrust",
    "Schweinefilet",
    "Lachsfilet",
    "Garnelen",
    "Spinat",
    "Wirsing",
    "Rotkohl",
    "Äpfel",
    "Birnen",
    "Pflaumen",
    "Kirschen",
    "Erdbeeren",
    "Honig",
    "Senf",
    "Essig",
    "Worcestersauce",
    "Sojasauce",
    "Kapern",
    "Oliven, schwarz",
    "Zucchini",
    "Aubergine",
    "Kürbis",
    "Rosinen",
    "Walnüsse",
    "Gelatine",
    "Puderzucker",
    "Kakao",
    "Schokolade, zartbitter",
    "Hefe",
    "Paniermehl",
    "Crème fraîche",
    "Frühlingszwiebeln",
};

// How cooks describe what to do with an ingredient before it goes in.
constexpr const char* kNotes[] = {
    "fein gehackt", "grob gewürfelt", "in Scheiben",   "in Streifen", "gerieben",
    "frisch",       "tiefgekühlt",    "aus der Dose",  "geschält",    "entkernt",
    "zerdrückt",    "halbiert",       "geviertelt",    "getrocknet",  "blanchiert",
    "zimmerwarm",   "nach Geschmack", "zum Bestreuen", "zum Braten",  "für die Form",
    "in Ringen",    "gehobelt",       "abgetropft",    "kalt",        "aus der Mühle",
};

constexpr const char* kUnits[] = {"g", "Essl.", "Teel.", "ml", "Stück", "  ", "Prise", "Bund"};
constexpr double kQuantities[] = {0, 0.5, 1, 2, 3, 0.25, 100, 250, 500, 1.5};

constexpr const char* kSentences[] = {
    "Den Backofen auf 200 Grad vorheizen. ",
    "Alles gut verrühren und abschmecken. ",
    "Die Zwiebeln in Butter glasig dünsten. ",
    "Bei kleiner Hitze zwanzig Minuten köcheln lassen. ",
    "Mit Salz und Pfeffer würzen und heiß servieren. ",
    "Den Teig eine Stunde ruhen lassen. ",
    "In einer gefetteten Form goldbraun backen. ",
    "Mit frischen Kräutern bestreuen.\r\n",
};

}  // namespace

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
    recipe.header.ingredientCount = static_cast<std::int32_t>(recipe.rows.size());
    recipe.preparation = preparation;
    return recipe;
}

std::int32_t storeTestRecipe(Database& db, const TestRecipe& recipe) {
    std::copy(recipe.rows.begin(), recipe.rows.end(), db.currentRows.begin());
    std::vector<char> text(kMaxRecordSize);
    recipe.preparation.copy(text.data(), kMaxRecordSize - 1);
    db.currentEntry = IndexEntry{};
    db.currentPicturePath.fill(0);
    std::int32_t position = 0;
    storeRecipe(db, {recipe.header, db.currentRows.data(), text.data()}, position, true,
                db.currentEntry.cookbook);
    return position;
}

std::uint32_t RecipeGenerator::random(std::uint32_t below) {
    // xorshift32: tiny, fast and the same everywhere.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ % below;
}

TestRecipe RecipeGenerator::next() {
    char title[32];
    std::snprintf(title, sizeof title, "Rezept %07u", static_cast<unsigned>(++number_));
    TestRecipe recipe = makeRecipe(title, {});
    setFieldText(recipe.header.category, "Hauptgericht");
    setFieldText(recipe.header.servings, "4 Personen");
    const std::uint32_t rowCount = 2 + random(24);
    for (std::uint32_t i = 0; i < rowCount; ++i) {
        constexpr std::uint32_t kIngredientCount = std::size(kIngredients);
        std::string text = kIngredients[random(kIngredientCount)];
        if (random(5) < 2) {
            text += ", ";
            text += kNotes[random(std::size(kNotes))];
        }
        recipe.rows.push_back(makeRow({text.c_str(), kQuantities[random(std::size(kQuantities))],
                                       kUnits[random(std::size(kUnits))]}));
    }
    recipe.header.ingredientCount = static_cast<std::int32_t>(rowCount);
    const std::uint32_t sentenceCount = 2 + random(8);
    for (std::uint32_t i = 0; i < sentenceCount; ++i) {
        recipe.preparation += kSentences[random(std::size(kSentences))];
    }
    return recipe;
}

}  // namespace topfland::testing
