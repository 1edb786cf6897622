#include "core/exchange/export_loop.h"

#include <string>

#include "core/db/database_lock.h"
#include "core/db/record_store.h"
#include "core/db/turbo_mode_scope.h"

namespace topfland {
namespace {

struct WrittenRecipes {
    bool written = true;
    std::int64_t skipped = 0;  // damaged ones, left out
};

// Under one read lock for the whole run: every recipe comes from the same database, and the
// reads inside take no lock of their own.
WrittenRecipes writeRecipes(Database& db, bool showProgress, File& file, std::int32_t which,
                            const RecipeBlockWriter& writeBlock) {
    const auto lock = lockDatabase(db, DatabaseAccess::read);
    WrittenRecipes result;
    RecipeCopy recipe;
    std::string block;
    const std::int64_t total = static_cast<std::int64_t>(db.lastEntry) + 1;
    const auto entries = static_cast<std::int64_t>(db.indexBlock.size());
    for (std::int32_t i = 0; i <= db.lastEntry && i < entries && result.written; ++i) {
        if (which != -1 && which != i)
            continue;
        if (showProgress && db.platform.ui.progressTick(static_cast<int>(100 * (i + 1) / total))) {
            break;
        }
        if (which == -1 && !(db.indexBlock[i].flags & marked))
            continue;
        if (!readRecipeCopy(db, i, recipe))
            continue;
        if (recipe.damaged) {
            ++result.skipped;
            continue;
        }
        block.clear();
        writeBlock(block, recipe);
        result.written = writeExactly(file, block.data(), block.size());
    }
    return result;
}

}  // namespace

bool exportRecipes(Database& db, bool showProgress, const std::string& fileName, std::int32_t which,
                   const RecipeBlockWriter& writeBlock) {
    OpenStatus status;
    auto file = openShared(db.platform.files, fileName, OpenMode::create, status);
    if (!file)
        return false;
    TurboModeScope turbo(db, true);
    // A damaged recipe would come out as an empty one: it is left out, and the user hears
    // once how many were, instead of once per recipe.
    const WrittenRecipes result = writeRecipes(db, showProgress, *file, which, writeBlock);
    if (result.skipped > 0) {
        const std::int64_t skipped = result.skipped;
        db.platform.ui.showMessage(std::to_string(skipped) +
                                       (skipped == 1 ? " Rezept ist beschädigt und wurde"
                                                     : " Rezepte sind beschädigt und wurden") +
                                       " nicht exportiert.\nBitte die Datenstrukturen testen.",
                                   MessageKind::warning);
    }
    return result.written;
}

}  // namespace topfland
