#include "core/edit/edit_flow.h"

#include <algorithm>

#include "core/db/record_store.h"
#include "core/db/database_lock.h"
#include "core/db/name_table_update.h"
#include "core/db/title_index.h"

namespace topfland {
namespace {

void readShownRecipe(Database& db) {
    readRecipe(db, db.currentHeader, db.currentRows.data(), db.currentPos, ReadMode::wholeRecord);
}

// The shown recipe as the editor left it.
RecipeToStore shownRecipe(const Database& db) {
    return {db.currentHeader, db.currentRows.data(), db.recordBuffer.data()};
}

void closeSearch(const EditorCall& call) {
    if (call.closeSearch)
        call.closeSearch();
}

// Puts the entry of the record just stored into the cookbook. The index is read again
// under the database lock, so that recipes another instance stored meanwhile are kept; the
// entry is found by its key and record.
void putStoredEntryIntoCookbook(Database& db, std::uint16_t cookbook) {
    if (db.currentEntry.cookbook == cookbook)
        return;
    db.currentEntry.cookbook = cookbook;
    const auto lock = lockDatabase(db);
    if (!lock || !loadIndexForChange(db))
        return;
    const std::int32_t found = findEntryOf(db, db.currentEntry, db.currentPos);
    if (found < 0)
        return;
    db.indexBlock[static_cast<std::size_t>(found)].cookbook = cookbook;
    db.currentPos = found;
    writeIndex(db);
}

}  // namespace

bool canChangeShownRecipe(const Database& db) {
    const RecipeHeader& header = db.currentHeader;
    return db.lastEntry >= 0 &&
           (header.title[0] != 0 || header.keywords[0] != 0 || header.category[0] != 0);
}

// The changed recipe replaces the old one in a single store: its record is appended and
// only then the old entry gives way to the new one, so that a failed write keeps the
// recipe as it was. The replacement keeps the entry's flags; the cookbook chosen in the
// editor is put into the new entry afterwards.
bool changeShownRecipe(Database& db, const EditorCall& call) {
    if (!canChangeShownRecipe(db))
        return false;
    closeSearch(call);
    readShownRecipe(db);
    const RecipeHeader before = db.currentHeader;
    const std::uint16_t cookbookBefore = db.currentEntry.cookbook;
    if (!call.runEditor())
        return false;
    closeSearch(call);
    const std::uint16_t cookbook = db.currentEntry.cookbook;
    std::int32_t position = db.currentPos;
    if (!storeRecipe(db, shownRecipe(db), position, false, cookbook)) {
        readShownRecipe(db);
        return false;
    }
    db.currentPos = position;
    putStoredEntryIntoCookbook(db, cookbook);
    readShownRecipe(db);
    if (call.names)
        updateNamesAfterChange(db, *call.names, {before, cookbookBefore},
                               {db.currentHeader, db.currentEntry.cookbook});
    return true;
}

NewRecipeResult enterNewRecipe(Database& db, const EditorCall& call) {
    const RecipeHeader keptHeader = db.currentHeader;
    const char keptText = db.recordBuffer[0];
    db.currentHeader = RecipeHeader{};
    std::fill(db.currentRows.begin(), db.currentRows.end(), IngredientLine{});
    db.currentPicturePath.fill(0);
    db.recordBuffer[0] = 0;
    db.currentHeader.reserved304 = 8;
    if (!call.runEditor()) {
        // The editor's cancel has read the shown recipe's rows and picture again.
        db.currentHeader = keptHeader;
        db.recordBuffer[0] = keptText;
        return NewRecipeResult::cancelled;
    }
    closeSearch(call);
    if (db.lastEntry >= kLastEntryLimit) {
        db.platform.ui.showMessage("Es lassen sich keine weiteren Rezepte mehr eingeben!",
                                   MessageKind::error);
        // What was typed is discarded: the shown recipe is the stored one again.
        readShownRecipe(db);
        return NewRecipeResult::refused;
    }
    ++db.markedCount;
    std::int32_t position = db.currentPos;
    if (!storeRecipe(db, shownRecipe(db), position, true, db.currentEntry.cookbook)) {
        readShownRecipe(db);
        return NewRecipeResult::refused;
    }
    db.currentPos = position;
    readShownRecipe(db);
    if (call.names)
        addRecipeNames(db, *call.names, {db.currentHeader, db.currentEntry.cookbook});
    return NewRecipeResult::stored;
}

}  // namespace topfland
