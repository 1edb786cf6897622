#include "core/db/title_index.h"

#include <cstring>
#include <new>
#include <string>

#include "core/common/fixed_text.h"
#include "core/common/letter_case.h"
#include "core/db/database_messages.h"
#include "core/db/turbo_mode_scope.h"

namespace topfland {
namespace {

constexpr int kGrowthEntries = 2000;

std::string_view keyOf(const IndexEntry& entry) {
    return fieldText(entry.titleKey);
}

int compareKeys(std::string_view a, std::string_view b) {
    return compareNoCase(a, b);
}

std::unique_ptr<File> openIndexFile(Database& db) {
    return openShared(db.platform.files, db.pathOf(kIndexFileName));
}

}  // namespace

bool readCount(Database& db, File& file) {
    std::int32_t count = -1;
    if (!file.seek(0) || !readInt32(file, count))
        count = -1;
    const std::int64_t held = (file.size() - 4) / kEntrySize - 1;
    if (count < -1 || count > held) {
        const std::int32_t repaired = static_cast<std::int32_t>(held < -1 ? -1 : held);
        reportDamagedIndex(db, count, repaired);
        count = repaired;
    }
    db.lastEntry = count;
    return true;
}

namespace {

bool readEntries(Database& db, File& file, std::int32_t count) {
    if (count <= 0)
        return true;
    return file.seek(4) &&
           readExactly(file, db.indexBlock.data(), static_cast<std::size_t>(count) * kEntrySize);
}

}  // namespace

void makeTitleKey(char* text) {
    const std::size_t length = std::strlen(text);
    std::string key;
    key.reserve(length * 2);
    for (std::size_t i = 0; i < length; ++i) {
        switch (static_cast<unsigned char>(text[i])) {
            case 0xE4:
            case 0xC4:
                key += "ae";
                break;
            case 0xF6:
            case 0xD6:
                key += "oe";
                break;
            case 0xFC:
            case 0xDC:
                key += "ue";
                break;
            case 0xDF:
                key += "ss";
                break;
            default:
                key += text[i];
                break;
        }
    }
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
        if (!file)
            return false;
        readCount(db, *file);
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

bool loadIndexFromFile(Database& db) {
    TurboModeScope fromFile(db, false);
    return loadIndex(db);
}

bool writeIndex(Database& db) {
    auto file = openIndexFile(db);
    const std::size_t bytes = static_cast<std::size_t>(db.lastEntry + 1) * kEntrySize;
    const bool written = file && file->seek(0) && writeInt32(*file, db.lastEntry) &&
                         writeExactly(*file, db.indexBlock.data(), bytes);
    if (!written)
        reportUnwritableIndex(db);
    return written;
}

bool findTitle(Database& db, const RecipeHeader& header, std::int32_t& position) {
    if (!loadIndex(db))
        return false;
    char key[68];
    formTitleKey(header.title, key);
    const std::string_view wanted = fieldText(key);
    const std::int32_t last = db.lastEntry;
    if (last == 0) {
        if (compareKeys(keyOf(db.indexBlock[0]), wanted) != 0)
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
        const int a = compareKeys(keyOf(db.indexBlock[p]), wanted);
        const int b = compareKeys(keyOf(db.indexBlock[p + 1]), wanted);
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

bool findMarked(Database& db, std::int32_t& position, Direction direction) {
    db.platform.ui.setBusy(true);
    auto file = openIndexFile(db);
    bool found = false;
    if (file) {
        if (!db.turboMode)
            readCount(db, *file);
        if (db.lastEntry >= 0) {
            ensureIndexCapacity(db);
            if (!db.turboMode && !readEntries(db, *file, db.lastEntry + 1))
                db.lastEntry = -1;
        }
        file.reset();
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
    removeEntry(db, position);
    if (!db.turboMode)
        writeIndex(db);
    position = position > 0 ? position - 1 : 0;
    return true;
}

namespace {

// Where a key goes among n sorted entries: after equal keys met on the left of a pair,
// before equal keys met on the right, as the pairwise search first meets them.
std::int32_t insertionPosition(const Database& db, std::int32_t n, std::string_view key) {
    if (n == 0)
        return 0;
    if (n == 1)
        return compareKeys(keyOf(db.indexBlock[0]), key) <= 0 ? 1 : 0;
    std::int32_t p = n / 2;
    std::int32_t step = p / 2;
    for (;;) {
        if (p < 0)
            p = 0;
        if (p > n - 2)
            p = n - 2;
        const int a = compareKeys(keyOf(db.indexBlock[p]), key);
        const int b = compareKeys(keyOf(db.indexBlock[p + 1]), key);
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
    const std::int32_t q = insertionPosition(db, n, fieldText(key));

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

}  // namespace topfland
