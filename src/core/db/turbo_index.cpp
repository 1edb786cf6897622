#include "core/db/turbo_index.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <numeric>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/common/letter_case.h"
#include "core/db/data_file_window.h"
#include "core/db/database_lock.h"
#include "core/db/database_messages.h"
#include "core/db/stored_record.h"
#include "core/db/title_index.h"

namespace topfland {
namespace {

std::int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void startCounting(Database& db) {
    db.turboChanges.storesSinceCheckpoint = 0;
    db.turboChanges.lastCheckpointMs = nowMs();
}

// Keeps the added entries whose record still carries their key where they point. False
// when the data file cannot be read: nothing is dropped on a read error. The records are
// read in the order they lie in the file (one after another at its end, as a rule), through
// a window over it.
bool keepStillStored(Database& db, std::vector<IndexEntry>& added) {
    auto data = openShared(db.platform.files, db.pathOf(kDataFileName), OpenMode::readOnly);
    if (!data)
        return false;
    const std::int64_t size = data->size();
    if (size < 0)
        return false;
    std::vector<std::size_t> byOffset(added.size());
    std::iota(byOffset.begin(), byOffset.end(), std::size_t{0});
    std::sort(byOffset.begin(), byOffset.end(), [&](std::size_t a, std::size_t b) {
        return added[a].dataOffset < added[b].dataOffset;
    });
    DataFileWindow window(*data, size);
    std::vector<unsigned char> block(kCompressedBufferSize);
    std::vector<char> record(kMaxRecordSize);
    char picturePath[kPicturePathSize];
    std::vector<bool> stillStored(added.size(), false);
    for (const std::size_t i : byOffset) {
        const IndexEntry& entry = added[i];
        if (entry.dataOffset >= 0 && entry.dataOffset < size &&
            !window.cover(entry.dataOffset, kLongestStoredRecord)) {
            return false;
        }
        RecordTarget target{block.data(), record.data(), picturePath};
        const RecordStatus status = readRecordInto(window, size, entry, target);
        if (status == RecordStatus::unreadable)
            return false;
        if (status == RecordStatus::ok) {
            RecipeHeader header;
            std::memcpy(&header, record.data(), kHeaderSize);
            stillStored[i] = carriesKeyOf(header, entry);
        }
    }
    std::vector<IndexEntry> kept;
    kept.reserve(added.size());
    for (std::size_t i = 0; i < added.size(); ++i) {
        if (stillStored[i])
            kept.push_back(added[i]);
    }
    added.swap(kept);
    return true;
}

// Takes the entries of the records removed in turbo mode out of the block read from the file.
void dropRemovedEntries(Database& db) {
    const auto& offsets = db.turboChanges.removedOffsets;
    if (offsets.empty() || db.lastEntry < 0)
        return;
    const std::unordered_set<std::int32_t> removed(offsets.begin(), offsets.end());
    const auto begin = db.indexBlock.begin();
    const auto end = std::remove_if(begin, begin + db.lastEntry + 1, [&](const IndexEntry& entry) {
        return removed.contains(entry.dataOffset);
    });
    db.lastEntry = static_cast<std::int32_t>(end - begin) - 1;
}

// Through the held data file when there is one: under the lock it is the file under the name.
bool flushDataFile(Database& db) {
    if (db.heldDataFile)
        return db.heldDataFile->flush();
    auto data = openShared(db.platform.files, db.pathOf(kDataFileName));
    return data && data->flush();
}

}  // namespace

void noteTurboAddition(Database& db, const IndexEntry& entry) {
    if (db.turboChanges.added.empty() && db.turboChanges.removedOffsets.empty())
        startCounting(db);
    if (!db.heldDataFile)
        db.turboChanges.addedOutsideHeldFile = true;
    db.turboChanges.added.push_back(entry);
    ++db.turboChanges.storesSinceCheckpoint;
}

void noteTurboRemoval(Database& db, std::int32_t dataOffset) {
    auto& added = db.turboChanges.added;
    const auto own = std::find_if(added.begin(), added.end(), [&](const IndexEntry& entry) {
        return entry.dataOffset == dataOffset;
    });
    if (own != added.end()) {
        added.erase(own);  // never written: nothing to take out of the file
        return;
    }
    db.turboChanges.removedOffsets.push_back(dataOffset);
}

bool hasTurboChanges(const Database& db) {
    return !db.turboChanges.added.empty() || !db.turboChanges.removedOffsets.empty();
}

bool turboCheckpointDue(Database& db) {
    const Database::CheckpointPolicy& policy = db.checkpointPolicy;
    const Database::TurboChanges& changes = db.turboChanges;
    if (!hasTurboChanges(db))
        return false;
    if (policy.stores > 0) {
        const std::int32_t share =
            policy.indexShare > 0 ? (db.lastEntry + 1) / policy.indexShare : 0;
        if (changes.storesSinceCheckpoint >= std::max(policy.stores, share))
            return true;
    }
    return policy.milliseconds > 0 && nowMs() - changes.lastCheckpointMs >= policy.milliseconds;
}

bool mergeTurboChanges(Database& db, bool report) {
    if (!hasTurboChanges(db))
        return true;
    if (!flushDataFile(db)) {
        if (report)
            reportUnwritableIndex(db);
        return false;
    }
    std::vector<IndexEntry> added = db.turboChanges.added;
    // The lock was taken through the held data file, so it is the one under the name.
    const bool allInHeldFile = db.heldDataFile && !db.turboChanges.addedOutsideHeldFile;
    if (!allInHeldFile && !keepStillStored(db, added)) {
        if (report)
            reportUnwritableIndex(db);
        return false;
    }
    const std::size_t lost = db.turboChanges.added.size() - added.size();

    if (!loadIndexForChange(db))
        return false;  // an index that cannot be read must not be written over
    // Both are sorted by key; new entries go behind stored ones of the same key. The merge
    // works in the block itself: an index of a million entries is not copied for it.
    dropRemovedEntries(db);
    std::stable_sort(added.begin(), added.end(), TitleKeyOrder{});
    mergeSortedEntries(db, added);
    db.turboChanges.unplaced.clear();  // all among the added entries, merged now
    if (!writeIndexFile(db, db.indexBlock.data(), db.lastEntry)) {
        if (report)
            reportUnwritableIndex(db);
        return false;
    }
    db.turboChanges.added.clear();
    db.turboChanges.removedOffsets.clear();
    db.turboChanges.addedOutsideHeldFile = false;
    startCounting(db);
    if (lost > 0 && report) {
        db.platform.ui.showMessage(
            std::to_string(lost) +
                " eingelesene Rezepte sind verloren: eine gleichzeitige Reorganisation hat "
                "TOPFLAND.DAT ersetzt.\nBitte diese Rezepte noch einmal einlesen.",
            MessageKind::warning);
    }
    return true;
}

bool finishTurboIndex(Database& db, bool report) {
    bool merged = true;
    if (hasTurboChanges(db)) {
        const auto lock = lockThroughHeldDataFile(db);
        merged = lock && mergeTurboChanges(db, report);
    }
    if (!merged && !db.turboChanges.added.empty()) {
        // Said even after an earlier message: that one named a single recipe.
        db.platform.ui.showMessage(
            std::to_string(db.turboChanges.added.size()) +
                " eingelesene Rezepte stehen in TOPFLAND.DAT, aber nicht im Index.\nBitte "
                "\"Index neu aufbauen\" wählen: das nimmt sie auf.",
            MessageKind::warning);
    }
    letGoOfHeldDataFile(db);
    return merged;
}

void pauseTurboIndex(Database& db) {
    if (hasTurboChanges(db)) {
        const auto lock = lockThroughHeldDataFile(db);
        if (!lock || !mergeTurboChanges(db))
            return;
    }
    letGoOfHeldDataFile(db);
}

}  // namespace topfland
