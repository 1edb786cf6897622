#include "support/reused_database.h"

#include <cstring>

#include "support/zeroed_pages.h"

namespace topfland::fuzzing {
namespace {

MemoryPlatform& thePlatform() {
    static MemoryPlatform platform;
    return platform;
}

Database& theDatabase() {
    static Database db(thePlatform().platform, kFuzzFolder);
    return db;
}

NameTables& theNameTables() {
    static NameTables tables;
    return tables;
}

void emptyPlatform(MemoryPlatform& p) {
    p.files.clear();
    p.clock = testing::FixedClock{};
}

void resetDatabase(Database& db) {
    // A member added to Database must be put back here too, or one input's state would
    // leak into the next and findings would not reproduce from their file.
    static_assert(sizeof(Database) == 1424, "reset the new member of Database below");
    db.indexBlock.assign(5, IndexEntry{});
    db.lastEntry = -1;
    db.markedCount = 0;
    db.turboMode = false;
    db.turboChanges = {};
    db.heldDataFile.reset();
    db.lock = {};
    db.checkpointPolicy = {};
    db.indexDamageReported = false;
    db.currentHeader = {};
    // memset, not loops the coverage instrumentation would count at every element.
    std::memset(db.currentRows.data(), 0, db.currentRows.size() * sizeof(IngredientLine));
    std::memset(db.recordBuffer.data(), 0, db.recordBuffer.size());
    db.currentPicturePath.fill(0);
    db.currentEntry = {};
    db.currentPos = -1;
    db.currentCookbook = 0;
    db.workHeader = {};
    std::memset(db.workText.data(), 0, db.workText.size());
    std::memset(db.recordAssembly.data(), 0, db.recordAssembly.size());
    std::memset(db.compressedBuffer.data(), 0, db.compressedBuffer.size());
    std::memset(db.lzoWorkMemory.data(), 0, db.lzoWorkMemory.size());
    db.releasePicture = nullptr;
}

void resetScratchRecipe(Database& db) {
    db.workHeader = {};
    std::memset(db.workText.data(), 0, db.workText.size());
    std::memset(db.currentRows.data(), 0, db.currentRows.size() * sizeof(IngredientLine));
}

void emptyNameTables(NameTables& tables) {
    // An import fills the first few slots of the 1.4 MB.
    for (std::vector<NameSlot>* table :
         {&tables.categoryTable, &tables.keywordTable, &tables.cookbookTable})
        zeroPages(table->data(), table->size() * sizeof(NameSlot));
    tables.lastCategory = -1;
    tables.lastKeyword = -1;
    tables.cookbookCount = kCookbooks;
}

}  // namespace

FreshInput::FreshInput(InputUses uses)
    : fake(thePlatform()), db(theDatabase()), tables(theNameTables()), uses_(uses) {}

FreshInput::~FreshInput() {
    emptyPlatform(fake);
    if (uses_ == InputUses::scratchRecipe)
        resetScratchRecipe(db);
    else
        resetDatabase(db);
    emptyNameTables(tables);
}

}  // namespace topfland::fuzzing
