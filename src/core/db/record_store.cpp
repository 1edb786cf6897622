#include "core/db/record_store.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/db/database_lock.h"
#include "core/db/database_messages.h"
#include "core/db/record_checksum.h"
#include "core/db/record_encoding.h"
#include "core/db/stored_record.h"
#include "core/db/title_index.h"
#include "core/db/turbo_index.h"

namespace topfland {
namespace {

void putInt32(unsigned char* to, std::size_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    to[0] = static_cast<unsigned char>(u);
    to[1] = static_cast<unsigned char>(u >> 8);
    to[2] = static_cast<unsigned char>(u >> 16);
    to[3] = static_cast<unsigned char>(u >> 24);
}

// The record as it lies in the file (the block's length, the block, the picture path with
// its length when the entry has one, and the checksum) goes out in one write.
bool writeRecordAt(Database& db, File& data, const EncodedRecord& record) {
    const bool picture = (db.currentEntry.flags & hasPicture) != 0;
    const std::size_t pathLength =
        picture ? boundedLength(db.currentPicturePath.data(), kPicturePathSize - 1) : 0;
    std::vector<unsigned char> bytes(4 + record.length + (picture ? 4 + pathLength : 0));
    bytes.reserve(bytes.size() + kChecksumSize);
    putInt32(bytes.data(), record.length);
    std::memcpy(bytes.data() + 4, db.compressedBuffer.data(), record.length);
    if (picture) {
        unsigned char* path = bytes.data() + 4 + record.length;
        putInt32(path, pathLength);
        std::memcpy(path + 4, db.currentPicturePath.data(), pathLength);
    }
    appendChecksum(bytes);
    return writeExactly(data, bytes.data(), bytes.size());
}

// Appends the record at the end of TOPFLAND.DAT, taken under the lock: every record gets
// bytes of its own, so a record that an index (perhaps one of another instance's turbo
// import, not yet written) may name is never written over. Turbo mode writes through the
// data file it holds open; outside it the file is opened for the record, which is flushed
// before the index names it. A record that cannot be written whole is taken
// back, so the file holds only whole records.
enum class Appended { yes, databaseFull, failed };

// From here on the user is told (once a session) that the 2 GB come near.
constexpr std::int64_t kNearlyFullDataFile =
    std::int64_t{std::numeric_limits<std::int32_t>::max()} * 9 / 10;

Appended appendRecord(Database& db, const EncodedRecord& record, std::int32_t& offset) {
    std::unique_ptr<File> opened;
    if (!db.turboMode)
        opened = openShared(db.platform.files, db.pathOf(kDataFileName));
    File* data = db.turboMode ? db.heldDataFile.get() : opened.get();
    if (!data)
        return Appended::failed;
    const std::int64_t end = data->size();
    const std::int64_t needed = 8 + static_cast<std::int64_t>(record.length) + kPicturePathSize +
                                static_cast<std::int64_t>(kChecksumSize);
    if (end < 0)
        return Appended::failed;
    // Records are named by 32-bit offsets: the data file ends below 2 GB.
    if (end > std::numeric_limits<std::int32_t>::max() - needed)
        return Appended::databaseFull;
    offset = static_cast<std::int32_t>(end);
    if (data->seek(end) && writeRecordAt(db, *data, record) && (db.turboMode || data->flush())) {
        if (end + needed >= kNearlyFullDataFile && !db.nearlyFullTold) {
            db.nearlyFullTold = true;
            reportNearlyFullDatabase(db);
        }
        return Appended::yes;
    }
    data->truncate(end);
    return Appended::failed;
}

}  // namespace

// The whole store runs under the database lock, so that taking the end of the data file,
// appending there and rewriting the index cannot interleave with another instance. The
// record is written before the index names it, so a failed or interrupted write never
// leaves an entry without its record, and a replaced recipe keeps its old record until
// the new one is safely there. In turbo mode the index is written at checkpoints only.
bool storeRecipe(Database& db, const RecipeToStore& recipe, std::int32_t& position, bool isNew,
                 std::uint16_t cookbook) {
    RecipeHeader header = recipe.header;
    if (isNew)
        db.currentEntry.cookbook = cookbook;
    // Without the lock another instance's store could write its index over this one's; the
    // lock has said why it cannot be had.
    const auto lock = db.turboMode ? lockThroughHeldDataFile(db) : lockDatabase(db);
    if (!lock)
        return false;
    if (!db.turboMode) {
        // The caller names the recipe to replace by its place in the index it read; another
        // instance may have moved it since by storing or deleting, so it is looked up by its
        // record in the index read now.
        const bool known = !isNew && position >= 0 && position <= db.lastEntry;
        const IndexEntry shown =
            known ? db.indexBlock[static_cast<std::size_t>(position)] : IndexEntry{};
        if (!loadIndexForChange(db))
            return false;  // an index that cannot be read must not be written over
        if (known) {
            const std::int32_t now = findEntryOf(db, shown, position);
            if (now < 0) {
                // Deleted meanwhile by another instance: the changes are kept as a new recipe.
                db.currentEntry = shown;
                db.currentEntry.flags |= marked;
                isNew = true;
            } else {
                position = now;
            }
        }
    }
    if (!isNew) {
        if (position < 0 || position > db.lastEntry)
            return false;
        db.currentEntry = db.indexBlock[position];
        db.currentEntry.flags |= marked;
    }
    if (db.currentPicturePath[0] != 0) {
        db.currentEntry.flags |= hasPicture;
    } else {
        db.currentEntry.flags &= static_cast<std::uint16_t>(~hasPicture);
    }
    const EncodedRecord record = encodeRecord(db, header, recipe.rows, recipe.text);
    if (record.shortened)
        reportShortenedRecord(db, fieldText(header.title));
    std::int32_t offset = 0;
    if (const Appended appended = appendRecord(db, record, offset); appended != Appended::yes) {
        if (appended == Appended::databaseFull)
            reportFullDatabase(db, fieldText(header.title));
        else
            reportUnwritableRecord(db, fieldText(header.title));
        return false;
    }
    if (isNew && db.turboMode && db.turboChanges.deferPlacement) {
        // The entry waits for its place (title_index.h): no position yet.
        noteTurboAddition(db, deferEntry(db, header.title, offset));
        position = -1;
        return !turboCheckpointDue(db) || mergeTurboChanges(db);
    }
    if (!isNew) {
        if (db.turboMode)
            noteTurboRemoval(db, db.indexBlock[position].dataOffset);
        removeEntry(db, position);
    }
    position = insertEntry(db, header.title, offset);
    if (!db.turboMode)
        return writeIndex(db);

    const IndexEntry stored = db.indexBlock[static_cast<std::size_t>(position)];
    noteTurboAddition(db, stored);
    if (turboCheckpointDue(db)) {
        if (!mergeTurboChanges(db))
            return false;
        position = std::max(findEntryOf(db, stored, position), 0);
    }
    return true;
}

namespace {

bool loadEntry(Database& db, std::int32_t position, IndexEntry& entry) {
    if (db.turboMode) {
        if (db.lastEntry < position)
            return false;
        entry = db.indexBlock[position];
        return true;
    }
    auto index = openShared(db.platform.files, db.pathOf(kIndexFileName));
    if (!index || !readCount(db, *index))
        return false;
    ensureIndexCapacity(db);
    if (db.lastEntry < position)
        return false;
    if (!index->seek(4 + static_cast<std::int64_t>(kEntrySize) * position) ||
        !readExactly(*index, &entry, kEntrySize)) {
        entry = IndexEntry{};
    }
    return true;
}

// Reads and checks the stored record of the entry into record, its picture path into
// picturePath.
bool readRecord(Database& db, const IndexEntry& entry, char* record, char* picturePath,
                std::size_t& recordLength) {
    auto data = openShared(db.platform.files, db.pathOf(kDataFileName), OpenMode::readOnly);
    if (!data)
        return false;
    RecordTarget target{db.compressedBuffer.data(), record, picturePath};
    if (readRecordInto(*data, data->size(), entry, target) != RecordStatus::ok) {
        std::fill_n(picturePath, kPicturePathSize, 0);
        return false;
    }
    recordLength = target.recordLength;
    return true;
}

// The header, and for a whole read the rows, out of the record; the text moves to the start
// of record.
void unpackRecord(char* record, std::size_t length, RecipeHeader& headerOut,
                  IngredientLine* rowsOut, ReadMode mode) {
    std::memcpy(&headerOut, record, kHeaderSize);
    if (mode == ReadMode::headerOnly)
        return;
    const int rows = headerOut.ingredientCount;
    std::fill_n(rowsOut, kMaxIngredientRows, IngredientLine{});
    std::memcpy(rowsOut, record + kHeaderSize, static_cast<std::size_t>(rows) * kRowSize);
    const std::size_t textLength = length - recordTextOffset(rows);
    std::memmove(record, record + recordTextOffset(rows), textLength);
    record[textLength] = 0;
}

void emptyRecipe(RecipeHeader& headerOut, IngredientLine* rowsOut, char* text) {
    headerOut = RecipeHeader{};
    if (rowsOut)
        std::fill_n(rowsOut, kMaxIngredientRows, IngredientLine{});
    text[0] = 0;
}

}  // namespace

bool readRecipe(Database& db, RecipeHeader& headerOut, IngredientLine* rowsOut,
                std::int32_t position, ReadMode mode) {
    db.currentPicturePath.fill(0);
    if (db.releasePicture)
        db.releasePicture();
    // The entry and its record are read from one database: no reorganisation between them.
    const auto lock = lockDatabase(db, DatabaseAccess::read);
    if (!lock || position < 0 || !loadEntry(db, position, db.currentEntry))
        return false;

    std::size_t length = 0;
    if (!readRecord(db, db.currentEntry, db.recordBuffer.data(), db.currentPicturePath.data(),
                    length)) {
        // A damaged recipe is shown empty.
        emptyRecipe(headerOut, mode == ReadMode::wholeRecord ? rowsOut : nullptr,
                    db.recordBuffer.data());
        reportDamagedRecord(db, fieldText(db.currentEntry.titleKey));
        return true;
    }
    unpackRecord(db.recordBuffer.data(), length, headerOut, rowsOut, mode);
    if (mode == ReadMode::headerOnly)
        db.currentPicturePath.fill(0);
    return true;
}

bool readRecipeCopy(Database& db, std::int32_t position, RecipeCopy& copy) {
    IndexEntry entry{};
    // The entry and its record are read from one database: no reorganisation between them.
    const auto lock = lockDatabase(db, DatabaseAccess::read);
    if (!lock || position < 0 || !loadEntry(db, position, entry))
        return false;
    std::array<char, kPicturePathSize> picturePath{};
    std::size_t length = 0;
    copy.damaged = !readRecord(db, entry, copy.text.data(), picturePath.data(), length);
    if (copy.damaged) {
        emptyRecipe(copy.header, copy.rows.data(), copy.text.data());
        return true;
    }
    unpackRecord(copy.text.data(), length, copy.header, copy.rows.data(), ReadMode::wholeRecord);
    return true;
}

}  // namespace topfland
