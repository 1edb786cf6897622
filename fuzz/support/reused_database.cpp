#include "support/reused_database.h"

#include <cstring>

namespace topfland::fuzzing {
namespace {

MemoryPlatform& thePlatform() {
    static MemoryPlatform platform;
    return platform;
}

}  // namespace

MemoryPlatform& freshPlatform() {
    MemoryPlatform& p = thePlatform();
    p.files.clear();
    p.ui = testing::FakeInteraction{};
    p.clock = testing::FixedClock{};
    p.trace.lines.clear();
    return p;
}

Database& freshDatabase() {
    static Database db(thePlatform().platform, kFuzzFolder);
    // A member added to Database must be put back here too, or one input's state would
    // leak into the next and findings would not reproduce from their file.
    static_assert(sizeof(Database) == 1336, "reset the new member of Database below");
    db.indexBlock.assign(5, IndexEntry{});
    db.lastEntry = -1;
    db.markedCount = 0;
    db.turboMode = false;
    db.turboChanges = {};
    db.checkpointPolicy = {};
    db.indexDamageReported = false;
    db.lastRecordDamaged = false;
    db.reportDamagedRecords = true;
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
    std::memset(db.compressedBuffer.data(), 0, db.compressedBuffer.size());
    std::memset(db.lzoWorkMemory.data(), 0, db.lzoWorkMemory.size());
    db.releasePicture = nullptr;
    return db;
}

}  // namespace topfland::fuzzing
