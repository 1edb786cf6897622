// The open database and the recipe shown: the state every part of the program shares.
// The Win32 program holds one Database; a test builds its own in a temporary folder.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/common/letter_case.h"
#include "core/db/index_entry.h"
#include "core/db/recipe_record.h"
#include "seam/platform.h"

namespace topfland {

// Compares two title keys as compareNoCase compares their texts (the sign is what counts),
// in one pass over the fields: an import's lookups and merges compare keys millions of
// times. A key ends at its NUL or with its field.
inline int compareTitleKeys(const char (&a)[68], const char (&b)[68]) {
    for (std::size_t i = 0; i < sizeof a; ++i) {
        // Equal bytes are equal letters: only where the bytes differ is the case looked at.
        if (a[i] == b[i]) {
            if (a[i] == 0)
                return 0;
            continue;
        }
        const int ca = toLowerAscii(static_cast<unsigned char>(a[i]));
        const int cb = toLowerAscii(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return ca - cb;
    }
    return 0;
}

// The order of the title index: by key, A-Z and a-z alike.
struct TitleKeyOrder {
    bool operator()(const IndexEntry& a, const IndexEntry& b) const {
        return compareTitleKeys(a.titleKey, b.titleKey) < 0;
    }
};

// What an instance needs of the database lock (core/db/database_lock.h), weakest first.
enum class DatabaseAccess {
    read,       // reads the index and records; others may read and change meanwhile
    change,     // appends records and writes the index; others may read meanwhile
    exclusive,  // replaces or rebuilds the files: nobody else is in
};

struct Database {
    explicit Database(Platform& platform, std::string folder = {});

    Platform& platform;
    std::string programFolder;  // ends with the path separator

    // The title index in memory: indexBlock.size() is the room of the block in entries.
    std::vector<IndexEntry> indexBlock;
    std::int32_t lastEntry = -1;
    std::int32_t markedCount = 0;
    bool turboMode = false;
    // Whether the user was told this session that TOPFLAND.DAT nears its 2 GB.
    bool nearlyFullTold = false;

    // What turbo mode changed in the index since it was last written. At each checkpoint
    // and at the end of the bulk operation these changes are merged into the index as it
    // is on disk then, so that other instances' recipes stored meanwhile stay
    // (core/db/turbo_index.h). Records are named by their offset, which is unique: a
    // record is never written over.
    struct TurboChanges {
        std::vector<IndexEntry> added;
        std::vector<std::int32_t> removedOffsets;
        std::int32_t storesSinceCheckpoint = 0;
        std::int64_t lastCheckpointMs = 0;
        // An import stores recipe after recipe: putting each new entry at its place in
        // indexBlock would move half the block every time. While deferPlacement is set,
        // new entries wait here instead, in key order (equal keys in the order stored),
        // and go into the block in one merge when a position is needed: a title found,
        // the next checkpoint, the end of the import (core/db/title_index.h). Meanwhile
        // indexBlock up to lastEntry stays a whole sorted index of the other entries.
        std::multiset<IndexEntry, TitleKeyOrder> unplaced;
        bool deferPlacement = false;
        // Whether some added entries' records were written before heldDataFile was opened,
        // perhaps into a data file that a reorganisation has replaced since: the next
        // checkpoint reads those back. Records written through the held file, while it is
        // still the data file, are where they were written: nothing writes over a record.
        bool addedOutsideHeldFile = false;
    } turboChanges;
    // TOPFLAND.DAT kept open while turbo mode stores, so that a long import does not open
    // it for every recipe. While it is held, so is the import hold of the database lock:
    // no reorganisation or rebuild replaces the file meanwhile (core/db/database_lock.h).
    std::unique_ptr<File> heldDataFile;
    // This instance's part of the database lock: TOPFLAND.LCK kept open, the bytes held in
    // it (the innermost lock's last), the access they give, and the import hold.
    struct LockState {
        std::unique_ptr<File> file;
        std::vector<std::unique_ptr<FileLock>> bytes;
        std::vector<std::int64_t> byteOffsets;
        DatabaseAccess access = DatabaseAccess::read;
        int depth = 0;
        std::unique_ptr<FileLock> importHold;
        // How long the lock is waited for before the operation gives up and says so.
        std::int32_t waitMilliseconds = 60000;
    } lock;
    // How often a turbo import writes its new entries: after this many stores, or when
    // this much time has passed since the last write. 0 turns the rule off. The stores
    // rule waits besides for stores of one indexShare-th of the index: each checkpoint
    // rewrites the whole index, so that an import rewrites at most about indexShare
    // entries for each recipe it stores, however large the database, and the time rule
    // still bounds what a crash leaves unindexed.
    struct CheckpointPolicy {
        std::int32_t stores = 5000;
        std::int32_t milliseconds = 2000;
        std::int32_t indexShare = 16;
    } checkpointPolicy;
    // A damaged index count is reported once, not at every read of it.
    bool indexDamageReported = false;

    // The recipe shown (or most recently read or stored).
    RecipeHeader currentHeader{};
    std::vector<IngredientLine> currentRows;  // always kMaxIngredientRows rows
    std::vector<char> recordBuffer;           // kMaxRecordSize bytes
    std::array<char, kPicturePathSize> currentPicturePath{};
    IndexEntry currentEntry{};
    std::int32_t currentPos = -1;
    std::int16_t currentCookbook = 0;

    // Scratch recipe of the duplicate scan (the first recipe of a similar pair); the search
    // reads the records it looks at into workText.
    RecipeHeader workHeader{};
    std::vector<char> workText;  // kMaxRecordSize bytes

    std::vector<char> recordAssembly;             // kMaxRecordSize bytes: a record being stored
    std::vector<unsigned char> compressedBuffer;  // kCompressionBound bytes
    std::vector<unsigned char> lzoWorkMemory;     // kLzoWorkMemorySize bytes, zeroed

    // Called by readRecipe before it replaces the shown recipe, so that the picture window
    // lets go of the picture it shows.
    std::function<void()> releasePicture;

    std::string pathOf(const char* fileName) const { return programFolder + fileName; }
};

inline constexpr const char* kIndexFileName = "TOPFLAND.IDX";
inline constexpr const char* kDataFileName = "TOPFLAND.DAT";
// Holds the database lock; never replaced, moved or deleted.
inline constexpr const char* kLockFileName = "TOPFLAND.LCK";
// The next index is written here, flushed and then moved over TOPFLAND.IDX in one step.
inline constexpr const char* kNewIndexFileName = "TOPFNEU.IDX";

}  // namespace topfland
