/*
 * Runs the two console commands that scale recipes, from typed arguments to printed text. Each
 * command copies its arguments, takes the servings option out of the copy and loads the index
 * before looking up a title in it. Scaling reads one recipe into the buffers of the Database,
 * converts its ingredient rows and prints them, followed by the recipe text. The shopping list
 * first gathers its recipes and then adds them up in one list. Messages about titles and servings
 * go to stderr, apart from the result on stdout.
 */
#include "cli/servings_commands.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "cli/console_platform.h"
#include "cli/console_text.h"
#include "core/common/fixed_text.h"
#include "core/db/record_store.h"
#include "core/db/title_index.h"
#include "core/scaling/scaled_rows.h"
#include "core/scaling/servings_text.h"
#include "core/shopping/recipes_to_buy_for.h"

namespace topfland::cli {
namespace {

// A positive number as typed: "4", "2,5", "1.5"; none for anything else.
std::optional<double> servingsArgument(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // A rest after the number, as in "4 Personen", leaves end before the NUL and is refused.
    // Written as !(value > 0), the test also refuses the "nan" that strtod accepts; the upper
    // bound refuses "inf".
    if (text.empty() || *end != 0 || !(value > 0) || value > 10000)
        return std::nullopt;
    return value;
}

// Takes "--NAME N" out of arguments; false when N is missing or no number of servings.
bool takeServingsOption(std::vector<std::string>& arguments, const char* name,
                        std::optional<double>& value) {
    const auto at = std::find(arguments.begin(), arguments.end(), name);
    if (at == arguments.end())
        return true;
    if (at + 1 == arguments.end())
        return false;
    // The number is read before erase, which invalidates the iterator. Only the first occurrence
    // of the option is taken out; a second stays among the arguments.
    value = servingsArgument(*(at + 1));
    arguments.erase(at, at + 2);
    return value.has_value();
}

// Needs the index loaded. The title is converted from the console's encoding and cut to the size
// of the title field before the search.
std::optional<std::int32_t> positionOfTitle(Database& db, const std::string& title) {
    RecipeHeader wanted{};
    setFieldText(wanted.title, fromConsole(title));
    std::int32_t position = 0;
    if (!findTitle(db, wanted, position)) {
        std::fprintf(stderr, "Kein Rezept mit dem Titel \"%s\".\n", title.c_str());
        return std::nullopt;
    }
    return position;
}

// scaled[i] belongs to rows[i], so rows must have at least as many elements as scaled. A row with
// a section text gets that text as a heading line above it.
void printScaled(const RecipeHeader& header, const IngredientLine* rows,
                 const std::vector<ScaledRow>& scaled, const std::string& servings) {
    std::printf("Titel: %s\n", toConsole(fieldText(header.title)).c_str());
    std::printf("Portionen: %s (umgerechnet von \"%s\")\n\n", toConsole(servings).c_str(),
                toConsole(fieldText(header.servings)).c_str());
    for (std::size_t i = 0; i < scaled.size(); ++i) {
        if (rows[i].section[0] != 0)
            std::printf("%s\n", toConsole(fieldText(rows[i].section)).c_str());
        std::printf("%7s %-10s %s\n", toConsole(scaled[i].shown.quantity).c_str(),
                    toConsole(scaled[i].shown.unit).c_str(),
                    toConsole(fieldText(rows[i].text)).c_str());
    }
}

}  // namespace

int runScale(Database& db, const std::vector<std::string>& arguments) {
    std::vector<std::string> rest = arguments;
    std::optional<double> from;
    // Counted after the option is gone: "--from 4 Gulasch 6" leaves the title and the wanted
    // servings.
    if (!takeServingsOption(rest, "--from", from) || rest.size() != 2)
        return 2;
    const std::optional<double> wanted = servingsArgument(rest[1]);
    if (!wanted)
        return 2;
    loadIndex(db);
    const std::optional<std::int32_t> position = positionOfTitle(db, rest[0]);
    if (!position)
        return 1;
    RecipeHeader header{};
    readRecipe(db, header, db.currentRows.data(), *position, ReadMode::wholeRecord);
    // A number given with --from goes before the one in the recipe's own servings text.
    if (!from)
        from = servingsFromText(fieldText(header.servings));
    if (!from) {
        std::fprintf(stderr,
                     "Das Rezept nennt keine Zahl der Portionen; geben Sie sie mit "
                     "--from an.\n");
        return 1;
    }
    UnitTable units;
    buildUnitTable(units);
    // The count comes from the stored record; clamping it keeps a damaged one from leading past
    // the rows of currentRows.
    const int rows = std::clamp(int{header.ingredientCount}, 0, kMaxIngredientRows);
    const std::vector<ScaledRow> scaled =
        scaleRows(units, db.currentRows.data(), rows, scaleFactor(*from, *wanted));
    printScaled(header, db.currentRows.data(), scaled,
                servingsTextFor(fieldText(header.servings), *wanted));
    std::string text = toConsole(db.recordBuffer.data());
    // In text mode Windows writes each LF as CR LF, so a CR left in the text would come out twice.
    std::erase(text, '\r');
    std::printf("\n%s\n", text.c_str());
    return 0;
}

int runShoppingList(Database& db, const std::vector<std::string>& arguments) {
    std::vector<std::string> titles = arguments;
    std::optional<double> servings;
    if (!takeServingsOption(titles, "--servings", servings))
        return 2;
    loadIndex(db);
    std::vector<RecipeToBuyFor> recipes;
    if (titles.empty())
        recipes = markedRecipesToBuyFor(db);
    for (const std::string& title : titles) {
        const std::optional<std::int32_t> position = positionOfTitle(db, title);
        if (!position)
            return 1;
        recipes.push_back(recipeToBuyFor(db, *position));
    }
    for (RecipeToBuyFor& recipe : recipes) {
        // Without --servings, wanted stays empty for every recipe. A recipe that names no servings
        // only causes a notice and remains in the list.
        recipe.wanted = servings;
        if (servings && !recipe.servings)
            std::fprintf(stderr, "\"%s\" nennt keine Portionen: es zählt mit seinen Mengen.\n",
                         toConsole(recipe.title).c_str());
    }
    UnitTable units;
    buildUnitTable(units);
    IngredientGroups groups;
    addUserGroupFile(db, groups);
    ShoppingList list(units, groups);
    const bool complete = addRecipesToList(db, recipes, list);
    // The cast is unchecked: the Database must have been built with a ConsoleInteraction as its
    // ui. Progress ends before the result is tested, so a stopped run ends it too.
    static_cast<ConsoleInteraction&>(db.platform.ui).endProgress();
    if (!complete)
        return 1;
    std::string text = toConsole(shoppingListText(list.groups()));
    std::erase(text, '\r');
    std::fputs(text.c_str(), stdout);
    return 0;
}

}  // namespace topfland::cli
