#include "core/db/title_index.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "core/common/fixed_text.h"
#include "core/common/letter_case.h"
#include "core/db/database_lock.h"
#include "core/db/database_messages.h"
#include "core/db/turbo_index.h"

namespace topfland {
namespace {

constexpr int kGrowthEntries = 2000;

std::unique_ptr<File> openIndexFile(Database& db) {
    return openShared(db.platform.files, db.pathOf(kIndexFileName));
}

}  // namespace

bool readCount(Database& db, File& file) {
    const std::int64_t size = file.size();
    if (size < 0)
        return false;
    // A file too short for its count holds no entries (an empty file is how the very
    // first versions of an index could look); a count that cannot be read where the file
    // holds it is a read error, not an empty index.
    std::int32_t count = -1;
    if (size >= 4 && (!file.seek(0) || !readInt32(file, count)))
        return false;
    const std::int64_t held = size >= 4 ? (size - 4) / kEntrySize - 1 : -1;
    if (count < -1 || count > held) {
        const std::int32_t repaired = static_cast<std::int32_t>(held < -1 ? -1 : held);
        // Every step through the recipes reads the count: one warning is enough.
        if (!db.indexDamageReported)
            reportDamagedIndex(db, count, repaired);
        db.indexDamageReported = true;
        count = repaired;
    } else {
        db.indexDamageReported = false;
    }
    db.lastEntry = count;
    return true;
}

namespace {

// Replaces the block by the entries of the file: entries still waiting for their place
// are dropped with the block they were meant for (turbo mode keeps them among its added
// entries, to be merged into the file).
bool readEntries(Database& db, File& file, std::int32_t count) {
    db.turboChanges.unplaced.clear();
    if (count <= 0)
        return true;
    return file.seek(4) &&
           readExactly(file, db.indexBlock.data(), static_cast<std::size_t>(count) * kEntrySize);
}

}  // namespace

void appendKeySpelling(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (static_cast<unsigned char>(c)) {
            case 0xE4:
            case 0xC4:
                out += "ae";
                break;
            case 0xF6:
            case 0xD6:
                out += "oe";
                break;
            case 0xFC:
            case 0xDC:
                out += "ue";
                break;
            case 0xDF:
                out += "ss";
                break;
            default:
                out += c;
                break;
        }
    }
}

void makeTitleKey(char* text) {
    const std::size_t length = std::strlen(text);
    std::string key;
    key.reserve(length * 2);
    appendKeySpelling(key, {text, length});
    std::memcpy(text, key.c_str(), key.size() + 1);
}

void formTitleKey(const char* title, char (&key)[68]) {
    char buffer[2 * kTitleKeyLength + 1] = {};
    std::memcpy(buffer, title, boundedLength(title, kTitleKeyLength));
    makeTitleKey(buffer);
    setFieldText(key, buffer);
}

void ensureIndexCapacity(Database& db) {
    const std::size_t needed = static_cast<std::size_t>(db.lastEntry + 3);
    if (db.indexBlock.size() >= needed)
        return;
    try {
        db.indexBlock.resize(static_cast<std::size_t>(db.lastEntry) + 1 + kGrowthEntries);
    } catch (const std::bad_alloc&) {
        db.platform.ui.fatalExit("Zu wenig Speicher !\nProgramm muß abgebrochen werden.");
    }
}

bool loadIndex(Database& db) {
    std::unique_ptr<File> file;
    if (!db.turboMode) {
        file = openIndexFile(db);
        if (!file || !readCount(db, *file))
            return false;
    }
    if (db.lastEntry < 0)
        return false;
    ensureIndexCapacity(db);
    if (file && !readEntries(db, *file, db.lastEntry + 1)) {
        reportUnreadableIndex(db);
        return false;
    }
    return true;
}

bool loadIndexForChange(Database& db) {
    auto file = openIndexFile(db);
    if (!file || !readCount(db, *file)) {
        reportUnreadableIndex(db);
        return false;
    }
    if (db.lastEntry < 0)
        return true;
    ensureIndexCapacity(db);
    if (!readEntries(db, *file, db.lastEntry + 1)) {
        reportUnreadableIndex(db);
        return false;
    }
    return true;
}

bool writeIndexFile(Database& db, const IndexEntry* entries, std::int32_t last) {
    FileSystem& files = db.platform.files;
    const std::string next = db.pathOf(kNewIndexFileName);
    const std::size_t bytes = static_cast<std::size_t>(last + 1) * kEntrySize;
    bool written = false;
    {
        OpenStatus status;
        auto file = openShared(files, next, OpenMode::create, status);
        written = file && writeInt32(*file, last) &&
                  (bytes == 0 || writeExactly(*file, entries, bytes)) && file->flush();
    }
    if (written && replaceFile(files, next, db.pathOf(kIndexFileName))) {
        // A folder that cannot be flushed still holds the new index; only a power cut in
        // the next moments could bring back the old one.
        files.flushFolder(db.pathOf(kIndexFileName));
        return true;
    }
    files.remove(next);
    return false;
}

bool replaceFile(FileSystem& files, const std::string& from, const std::string& to) {
    // Another instance that has the target open for a moment (to read it) makes the
    // replacement fail on some systems: it is tried again, as opens are.
    constexpr int kAttempts = 250;
    for (int attempt = 1;; ++attempt) {
        if (files.rename(from, to))
            return true;
        if (attempt == kAttempts || !files.exists(from))
            return false;
        files.sleepMilliseconds(2);
    }
}

// The index is never written in place: a crash in the middle would leave a count that
// names entries the file does not hold, or entries of two versions. The new index goes to
// TOPFNEU.IDX, is flushed and then replaces TOPFLAND.IDX in one step.
bool writeIndex(Database& db) {
    placeUnplacedEntries(db);
    const bool written = writeIndexFile(db, db.indexBlock.data(), db.lastEntry);
    if (!written) {
        reportUnwritableIndex(db);
        return false;
    }
    // The index in memory holds whatever turbo mode changed: it is all on disk now.
    db.turboChanges.added.clear();
    db.turboChanges.removedOffsets.clear();
    return true;
}

namespace {

// The pairwise search of the loaded index for a key; the place of a match met first.
bool searchKey(const Database& db, const char (&wanted)[68], std::int32_t& position) {
    if (db.lastEntry < 0)
        return false;
    const std::int32_t last = db.lastEntry;
    if (last == 0) {
        if (compareTitleKeys(db.indexBlock[0].titleKey, wanted) != 0)
            return false;
        position = 0;
        return true;
    }
    std::int32_t p = last / 2;
    std::int32_t step = p / 2 > 0 ? p / 2 : 1;
    for (;;) {
        if (p < 0)
            p = 0;
        if (p > last - 1)
            p = last - 1;
        const int a = compareTitleKeys(db.indexBlock[p].titleKey, wanted);
        const int b = compareTitleKeys(db.indexBlock[p + 1].titleKey, wanted);
        if (a == 0) {
            position = p;
            return true;
        }
        if (b == 0) {
            position = p + 1;
            return true;
        }
        if (a < 0 && b > 0)
            return false;
        if (a > 0) {
            if (p == 0)
                return false;
            p -= step;
        } else {
            if (p == last - 1)
                return false;
            p += step;
        }
        step = step / 2 > 0 ? step / 2 : 1;
    }
}

}  // namespace

namespace {

// Whether the key is among the waiting entries or, when the block is loaded, in it.
bool keyStored(const Database& db, bool loaded, const char (&key)[68]) {
    IndexEntry probe{};
    std::memcpy(probe.titleKey, key, sizeof key);
    const auto& waiting = db.turboChanges.unplaced;
    std::int32_t inBlock = 0;
    return waiting.find(probe) != waiting.end() || (loaded && searchKey(db, key, inBlock));
}

}  // namespace

bool findTitle(Database& db, const RecipeHeader& header, std::int32_t& position) {
    bool loaded = loadIndex(db);
    char key[68];
    formTitleKey(header.title, key);
    // The caller gets a position: the waiting entries take their places first, so that it
    // is the position in the whole index. Titles not there cost no merge.
    if (!db.turboChanges.unplaced.empty() && keyStored(db, loaded, key)) {
        placeUnplacedEntries(db);
        loaded = true;
    }
    return loaded && searchKey(db, key, position);
}

bool titleStored(Database& db, const RecipeHeader& header) {
    const bool loaded = loadIndex(db);
    char key[68];
    formTitleKey(header.title, key);
    return keyStored(db, loaded, key);
}

bool findMarked(Database& db, std::int32_t& position, Direction direction) {
    db.platform.ui.setBusy(true);
    auto file = openIndexFile(db);
    bool found = false;
    if (file) {
        if (!db.turboMode && !readCount(db, *file))
            db.lastEntry = -1;
        if (db.lastEntry >= 0) {
            ensureIndexCapacity(db);
            if (!db.turboMode && !readEntries(db, *file, db.lastEntry + 1))
                db.lastEntry = -1;
        }
        file.reset();
        placeUnplacedEntries(db);
        const std::int32_t stepBy = direction == Direction::forwards ? 1 : -1;
        for (std::int32_t p = position + stepBy; p >= 0 && p <= db.lastEntry; p += stepBy) {
            if (db.indexBlock[p].flags & marked) {
                position = p;
                found = true;
                break;
            }
        }
    }
    db.platform.ui.setBusy(false);
    return found;
}

void removeEntry(Database& db, std::int32_t position) {
    if (position < 0 || position > db.lastEntry)
        return;
    if (db.indexBlock[position].flags & marked)
        --db.markedCount;
    if (position < db.lastEntry) {
        std::memmove(&db.indexBlock[position], &db.indexBlock[position + 1],
                     static_cast<std::size_t>(db.lastEntry - position) * kEntrySize);
    }
    --db.lastEntry;
}

bool deleteEntry(Database& db, std::int32_t& position) {
    if (position < 0 || position > db.lastEntry)
        return true;
    if (db.turboMode) {
        noteTurboRemoval(db, db.indexBlock[position].dataOffset);
        removeEntry(db, position);
    } else {
        // The index on disk may have changed since this instance read it: the entry is
        // looked up there again by its record, under the lock, and only it is removed.
        const IndexEntry gone = db.indexBlock[position];
        const auto lock = lockDatabase(db);
        if (!lock || !loadIndexForChange(db))
            return false;
        const std::int32_t found = findEntryOf(db, gone, position);
        if (found >= 0) {
            removeEntry(db, found);
            if (!writeIndex(db))
                return false;
        }
    }
    position = position > 0 ? position - 1 : 0;
    return true;
}

std::int32_t findEntryOf(const Database& db, const IndexEntry& entry, std::int32_t near) {
    const auto matches = [&](std::int32_t p) {
        return p >= 0 && p <= db.lastEntry &&
               db.indexBlock[static_cast<std::size_t>(p)].dataOffset == entry.dataOffset &&
               std::memcmp(db.indexBlock[static_cast<std::size_t>(p)].titleKey, entry.titleKey,
                           sizeof entry.titleKey) == 0;
    };
    if (matches(near))
        return near;
    for (std::int32_t p = 0; p <= db.lastEntry; ++p) {
        if (matches(p))
            return p;
    }
    return -1;
}

namespace {

// Where a key goes among n sorted entries: after equal keys met on the left of a pair,
// before equal keys met on the right, as the pairwise search first meets them.
std::int32_t insertionPosition(const Database& db, std::int32_t n, const char (&key)[68]) {
    if (n == 0)
        return 0;
    if (n == 1)
        return compareTitleKeys(db.indexBlock[0].titleKey, key) <= 0 ? 1 : 0;
    std::int32_t p = n / 2;
    std::int32_t step = p / 2;
    for (;;) {
        if (p < 0)
            p = 0;
        if (p > n - 2)
            p = n - 2;
        const int a = compareTitleKeys(db.indexBlock[p].titleKey, key);
        const int b = compareTitleKeys(db.indexBlock[p + 1].titleKey, key);
        if (a <= 0 && b >= 0)
            return p + 1;
        if (a > 0) {
            if (p == 0)
                return 0;
            p -= step;
        } else {
            if (p == n - 2)
                return n;
            p += step;
        }
        step = step / 2 > 0 ? step / 2 : 1;
    }
}

}  // namespace

std::int32_t insertEntry(Database& db, const char* title, std::int32_t dataOffset) {
    char key[68];
    formTitleKey(title, key);
    const std::int32_t n = db.lastEntry + 1;
    db.lastEntry = n;
    ensureIndexCapacity(db);
    const std::int32_t q = insertionPosition(db, n, key);

    std::memcpy(db.currentEntry.titleKey, key, sizeof key);
    db.currentEntry.flags |= marked;
    db.currentEntry.dataOffset = dataOffset;
    if (q < n) {
        std::memmove(&db.indexBlock[q + 1], &db.indexBlock[q],
                     static_cast<std::size_t>(n - q) * kEntrySize);
    }
    db.indexBlock[q] = db.currentEntry;
    return q;
}

IndexEntry deferEntry(Database& db, const char* title, std::int32_t dataOffset) {
    char key[68];
    formTitleKey(title, key);
    std::memcpy(db.currentEntry.titleKey, key, sizeof key);
    db.currentEntry.flags |= marked;
    db.currentEntry.dataOffset = dataOffset;
    db.turboChanges.unplaced.insert(db.currentEntry);
    return db.currentEntry;
}

void placeUnplacedEntries(Database& db) {
    auto& waiting = db.turboChanges.unplaced;
    if (waiting.empty())
        return;
    const std::vector<IndexEntry> sorted(waiting.begin(), waiting.end());
    waiting.clear();
    mergeSortedEntries(db, sorted);
}

void mergeSortedEntries(Database& db, const std::vector<IndexEntry>& sorted) {
    if (sorted.empty())
        return;
    const auto placed = static_cast<std::size_t>(db.lastEntry + 1);
    db.lastEntry += static_cast<std::int32_t>(sorted.size());
    ensureIndexCapacity(db);
    // Merged from the back, so that every entry moves once: the loaded entries behind the
    // next new one (after those of its key, found by a binary search) move up in one piece.
    IndexEntry* block = db.indexBlock.data();
    std::size_t unmoved = placed;
    std::size_t to = static_cast<std::size_t>(db.lastEntry) + 1;
    for (auto next = sorted.rbegin(); next != sorted.rend(); ++next) {
        const auto from = static_cast<std::size_t>(
            std::upper_bound(block, block + unmoved, *next, TitleKeyOrder{}) - block);
        to -= unmoved - from;
        std::memmove(block + to, block + from, (unmoved - from) * sizeof(IndexEntry));
        unmoved = from;
        block[--to] = *next;
    }
}

}  // namespace topfland
