#include "core/exchange/database_destination.h"

#include "core/common/fixed_text.h"
#include "core/db/name_tables.h"
#include "core/db/record_store.h"
#include "core/db/title_index.h"
#include "core/db/turbo_index.h"

namespace topfland {
namespace {

// "Neu importierte Rezepte".
constexpr std::uint16_t kNewlyImportedCookbook = 0;

}  // namespace

void DatabaseDestination::begin(ImportContext& context) {
    // New entries wait and take their places in the index in one merge, instead of
    // moving half of it for every recipe.
    context.db.turboChanges.deferPlacement = true;
}

void DatabaseDestination::end(ImportContext& context) {
    Database& database = context.db;
    // Turbo mode merges its new entries into the index as it is on disk now. After a
    // failed write the user has been told once; a second failure here says nothing new.
    if (!finishTurboIndex(database, !context.writeFailed))
        context.writeFailed = true;
    placeUnplacedEntries(database);  // what a failed merge left waiting
    database.turboChanges.deferPlacement = false;
    database.turboMode = false;
    saveNameTables(database, context.tables);
}

ImportOutcome DatabaseDestination::store(ImportContext& context, ImportedRecipe recipe) {
    Database& database = context.db;
    for (;;) {
        std::int32_t position = 0;
        if (!titleStored(database, recipe.header)) {
            if (storeRecipe(database, {recipe.header, recipe.rows, recipe.text}, position, true,
                            kNewlyImportedCookbook))
                return ImportOutcome::stored;
            // The first write that fails (a full disk) ends the import: every further
            // recipe would fail the same way, each with its own message.
            context.writeFailed = true;
            context.importAborted = true;
            return ImportOutcome::importEnded;
        }
        // Skipped without asking, the known title needs no position: the new entries keep
        // waiting for theirs (title_index.h).
        if (context.settings.ignoreSameTitles || !context.compare)
            return ImportOutcome::skipped;
        // The user may take a while (or the program may be ended meanwhile): what this
        // import stored so far goes into the index on disk first, and the data file is let
        // go. The found recipe's place may have moved with what other instances stored.
        if (context.compareWaitsForUser)
            pauseTurboIndex(database);
        if (!findTitle(database, recipe.header, position))
            continue;
        const int answer = context.compare(position, recipe);
        if (answer == compareAbortImport)
            return ImportOutcome::importEnded;
        if (answer != compareCheckAgain)
            return ImportOutcome::skipped;
    }
}

void DatabaseDestination::collectNames(ImportContext& context, const RecipeHeader& header) {
    Database& database = context.db;
    const int cookbook = database.currentEntry.cookbook;
    addCategories(database, context.tables, fieldText(header.category), cookbook);
    addKeywords(database, context.tables, fieldText(header.keywords), cookbook);
    database.platform.ui.showCounter(static_cast<long>(heldEntries(database)));
}

}  // namespace topfland
