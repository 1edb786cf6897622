#include "core/db/record_store.h"

#include <lzo/lzo1x.h>

#include <algorithm>
#include <cstring>

#include "core/common/fixed_text.h"
#include "core/db/database_messages.h"
#include "core/db/stored_record.h"
#include "core/db/title_index.h"

namespace topfland {
namespace {

constexpr int kMaxRowsInRecord = (kMaxRecordSize - kHeaderSize) / kRowSize;  // 385

void terminateTextFields(RecipeHeader& header) {
    header.title[sizeof header.title - 1] = 0;
    header.category[sizeof header.category - 1] = 0;
    header.keywords[sizeof header.keywords - 1] = 0;
    header.date[sizeof header.date - 1] = 0;
    header.author[sizeof header.author - 1] = 0;
    header.servings[sizeof header.servings - 1] = 0;
}

std::size_t textOffset(int rows) {
    return static_cast<std::size_t>(kHeaderSize) + static_cast<std::size_t>(kRowSize) * rows;
}

// Assembles and compresses the record in the text buffer. A record that would not fit the
// limits every reader relies on loses the end of its preparation text (and, if even that is
// not enough, its last rows) until it does; answers whether anything was cut.
struct CompressedRecord {
    lzo_uint length = 0;
    bool shortened = false;
};

CompressedRecord compressRecord(Database& db, char* textBuffer, RecipeHeader& header) {
    CompressedRecord result;
    const std::int32_t storedRows = header.ingredientCount;  // no reference into the packed header
    int rows = std::clamp(storedRows, 0, kMaxIngredientRows);
    if (rows > kMaxRowsInRecord) {
        rows = kMaxRowsInRecord;
        result.shortened = true;
    }
    std::size_t textLength = boundedLength(textBuffer, kMaxRecordSize);
    for (;;) {
        const std::size_t room = kMaxRecordSize - textOffset(rows);
        if (textLength > room) {
            textLength = room;
            result.shortened = true;
        }
        header.ingredientCount = rows;
        std::memmove(textBuffer + textOffset(rows), textBuffer, textLength);
        std::memcpy(textBuffer, &header, kHeaderSize);
        std::memcpy(textBuffer + kHeaderSize, db.currentRows.data(),
                    static_cast<std::size_t>(rows) * kRowSize);
        const std::size_t total = textOffset(rows) + textLength;
        lzo1x_1_compress(reinterpret_cast<const unsigned char*>(textBuffer), total,
                         db.compressedBuffer.data(), &result.length, db.lzoWorkMemory.data());
        if (result.length <= static_cast<lzo_uint>(kCompressedBufferSize))
            return result;

        // Incompressible: give back the text to the start of the buffer and cut it.
        std::memmove(textBuffer, textBuffer + textOffset(rows), textLength);
        const std::size_t excess = result.length - kCompressedBufferSize + 64;
        if (textLength > 0) {
            textLength = textLength > excess ? textLength - excess : 0;
        } else {
            rows = rows > 0 ? rows - 1 : 0;
        }
        result.shortened = true;
    }
}

bool writeRecord(Database& db, std::int32_t offset, const CompressedRecord& record) {
    auto data = openShared(db.platform.files, db.pathOf(kDataFileName));
    if (!data || !data->seek(offset))
        return false;
    if (!writeInt32(*data, static_cast<std::int32_t>(record.length)) ||
        !writeExactly(*data, db.compressedBuffer.data(), record.length)) {
        return false;
    }
    if (db.currentEntry.flags & hasPicture) {
        const std::size_t pathLength =
            boundedLength(db.currentPicturePath.data(), kPicturePathSize - 1);
        if (!writeInt32(*data, static_cast<std::int32_t>(pathLength)) ||
            !writeExactly(*data, db.currentPicturePath.data(), pathLength)) {
            return false;
        }
    }
    return true;
}

std::int32_t dataFileEnd(Database& db) {
    auto data = openShared(db.platform.files, db.pathOf(kDataFileName));
    const std::int64_t size = data ? data->size() : 0;
    return static_cast<std::int32_t>(size > 0 ? size : 0);
}

}  // namespace

// The whole store runs under the database lock, so that taking the end of the data file,
// appending there and rewriting the index cannot interleave with another instance. The
// record is written before the index names it, so a failed or interrupted write never
// leaves an entry without its record, and a replaced recipe keeps its old record until
// the new one is safely there.
bool storeRecipe(Database& db, char* textBuffer, std::int32_t& position, RecipeHeader header,
                 bool isNew) {
    auto lock = db.platform.files.lock(db.pathOf(kIndexFileName));
    if (!db.turboMode)
        loadIndex(db);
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
    terminateTextFields(header);

    const CompressedRecord record = compressRecord(db, textBuffer, header);
    if (record.shortened)
        reportShortenedRecord(db, fieldText(header.title));
    const std::int32_t offset = db.lastEntry < 0 ? 0 : dataFileEnd(db);
    if (!writeRecord(db, offset, record)) {
        reportUnwritableRecord(db, fieldText(header.title));
        return false;
    }
    if (!isNew)
        removeEntry(db, position);
    position = insertEntry(db, header.title, offset);
    if (!db.turboMode)
        writeIndex(db);
    return true;
}

namespace {

bool loadEntry(Database& db, std::int32_t position) {
    if (db.turboMode) {
        if (db.lastEntry < position)
            return false;
        db.currentEntry = db.indexBlock[position];
        return true;
    }
    auto index = openShared(db.platform.files, db.pathOf(kIndexFileName));
    if (!index)
        return false;
    readCount(db, *index);
    ensureIndexCapacity(db);
    if (db.lastEntry < position)
        return false;
    if (!index->seek(4 + static_cast<std::int64_t>(kEntrySize) * position) ||
        !readExactly(*index, &db.currentEntry, kEntrySize)) {
        db.currentEntry = IndexEntry{};
    }
    return true;
}

// Reads and checks the stored record of currentEntry into recordBuffer, its picture path
// into currentPicturePath.
bool readRecord(Database& db, std::size_t& recordLength) {
    auto data = openShared(db.platform.files, db.pathOf(kDataFileName), OpenMode::readOnly);
    if (!data)
        return false;
    RecordTarget target{db.compressedBuffer.data(), db.recordBuffer.data(),
                        db.currentPicturePath.data()};
    if (readRecordInto(*data, data->size(), db.currentEntry, target) != RecordStatus::ok) {
        db.currentPicturePath.fill(0);
        return false;
    }
    recordLength = target.recordLength;
    return true;
}

void showEmptyRecipe(Database& db, RecipeHeader& headerOut, IngredientLine* rowsOut) {
    headerOut = RecipeHeader{};
    if (rowsOut)
        std::fill_n(rowsOut, kMaxIngredientRows, IngredientLine{});
    db.recordBuffer[0] = 0;
    db.currentPicturePath.fill(0);
}

}  // namespace

bool readRecipe(Database& db, RecipeHeader& headerOut, IngredientLine* rowsOut,
                std::int32_t position, ReadMode mode) {
    db.currentPicturePath.fill(0);
    if (db.releasePicture)
        db.releasePicture();
    if (position < 0 || !loadEntry(db, position))
        return false;

    std::size_t length = 0;
    if (!readRecord(db, length)) {
        showEmptyRecipe(db, headerOut, mode == ReadMode::wholeRecord ? rowsOut : nullptr);
        reportDamagedRecord(db, fieldText(db.currentEntry.titleKey));
        return true;
    }
    std::memcpy(&headerOut, db.recordBuffer.data(), kHeaderSize);
    if (mode == ReadMode::headerOnly) {
        db.currentPicturePath.fill(0);
        return true;
    }
    const int rows = headerOut.ingredientCount;
    std::fill_n(rowsOut, kMaxIngredientRows, IngredientLine{});
    std::memcpy(rowsOut, db.recordBuffer.data() + kHeaderSize,
                static_cast<std::size_t>(rows) * kRowSize);
    const std::size_t textLength = length - textOffset(rows);
    std::memmove(db.recordBuffer.data(), db.recordBuffer.data() + textOffset(rows), textLength);
    db.recordBuffer[textLength] = 0;
    return true;
}

}  // namespace topfland
