/*
 * Turns chosen recipes into scaled rows of one ShoppingList. recipeToBuyFor makes an entry from a
 * recipe's header and leaves wanted empty; once the caller has set it, addRecipesToList reads the
 * full record and scales its rows by factorOf. User groups are loaded separately by
 * addUserGroupFile and affect the grouping only if added before the list is asked for its groups.
 */
#include "core/shopping/recipes_to_buy_for.h"

#include <algorithm>

#include "core/common/fixed_text.h"
#include "core/db/index_entry.h"
#include "core/db/record_store.h"
#include "core/scaling/scaled_rows.h"
#include "core/scaling/servings_text.h"

namespace topfland {

RecipeToBuyFor recipeToBuyFor(Database& db, std::int32_t position) {
    RecipeHeader header{};
    readRecipe(db, header, db.currentRows.data(), position, ReadMode::headerOnly);
    return {position, std::string(fieldText(header.title)),
            servingsFromText(fieldText(header.servings)), std::nullopt};
}

std::vector<RecipeToBuyFor> markedRecipesToBuyFor(Database& db) {
    std::vector<RecipeToBuyFor> recipes;
    // lastEntry is the last valid position, not a count; at -1 the loop does not run.
    for (std::int32_t i = 0; i <= db.lastEntry; ++i) {
        if (db.indexBlock[i].flags & marked)
            recipes.push_back(recipeToBuyFor(db, i));
    }
    return recipes;
}

double factorOf(const RecipeToBuyFor& recipe) {
    if (!recipe.servings || !recipe.wanted)
        return 1;
    return scaleFactor(*recipe.servings, *recipe.wanted);
}

bool addRecipesToList(Database& db, const std::vector<RecipeToBuyFor>& recipes,
                      ShoppingList& list) {
    RecipeHeader header{};
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        // Three recipes report 0, 33 and 66 percent. With no recipes the loop is not entered, so
        // nothing is divided by zero.
        const int percent = static_cast<int>(i * 100 / recipes.size());
        // A stop leaves the rows of the recipes before this one in list.
        if (db.platform.ui.progressTick(percent))
            return false;
        // A recipe that cannot be read is passed over without ending the run, and the result can
        // still be true.
        if (!readRecipe(db, header, db.currentRows.data(), recipes[i].position,
                        ReadMode::wholeRecord))
            continue;
        list.addRecipe(db.currentRows.data(),
                       std::clamp(int{header.ingredientCount}, 0, kMaxIngredientRows),
                       factorOf(recipes[i]));
    }
    return true;
}

void addUserGroupFile(Database& db, IngredientGroups& groups) {
    const std::string path = db.pathOf(kIngredientGroupsFileName);
    if (!db.platform.files.exists(path))
        return;
    OpenStatus status = OpenStatus::ok;
    auto file = db.platform.files.open(path, OpenMode::readOnly, status);
    std::string text;
    if (file) {
        text.resize(static_cast<std::size_t>(file->size()));
        // Cuts the text to the bytes really read, so a short read leaves no zero bytes for the
        // parser.
        text.resize(file->read(text.data(), text.size()));
    }
    std::string message;
    if (!file) {
        message = std::string(kIngredientGroupsFileName) + " kann nicht gelesen werden.";
    } else {
        // Gathers the bad line numbers as "3, 7"; the good lines have taken effect by then.
        for (int line : groups.addUserWords(text))
            message += (message.empty() ? "" : ", ") + std::to_string(line);
        if (!message.empty())
            message = std::string(kIngredientGroupsFileName) +
                      ": diese Zeilen sind nicht in der Form \"Zutat=Gruppe\" und bleiben "
                      "unbeachtet: " +
                      message;
    }
    if (!message.empty())
        db.platform.ui.showMessage(message, MessageKind::warning);
}

}  // namespace topfland
