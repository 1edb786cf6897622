/*
 * Builds the record in one buffer, compresses it and, while the block is too large, cuts content
 * and starts over. Both buffers belong to the Database, so a result describes them only until the
 * next encode on it. The caller's header is changed too: its fields are terminated and its count
 * becomes that of the rows kept.
 */
#include "core/db/record_encoding.h"

#include <lzo/lzo1x.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/common/fixed_text.h"

namespace topfland {
namespace {

// With 385 rows, 312 + 385 * 168 = 64992 bytes are taken; 8 remain for text, so the unsigned room
// in encodeRecord cannot wrap.
constexpr int kMaxRowsInRecord = (kMaxRecordSize - kHeaderSize) / kRowSize;  // 385

// Costs a completely filled field its last byte: a title keeps at most 67.
void terminateTextFields(RecipeHeader& header) {
    header.title[sizeof header.title - 1] = 0;
    header.category[sizeof header.category - 1] = 0;
    header.keywords[sizeof header.keywords - 1] = 0;
    header.date[sizeof header.date - 1] = 0;
    header.author[sizeof header.author - 1] = 0;
    header.servings[sizeof header.servings - 1] = 0;
}

}  // namespace

std::size_t recordTextOffset(int rows) {
    return static_cast<std::size_t>(kHeaderSize) + static_cast<std::size_t>(kRowSize) * rows;
}

EncodedRecord encodeRecord(Database& db, RecipeHeader& header, const IngredientLine* rowsIn,
                           const char* text) {
    terminateTextFields(header);
    EncodedRecord result;
    const std::int32_t storedRows = header.ingredientCount;  // no reference into the packed header
    int rows = std::clamp(storedRows, 0, kMaxIngredientRows);
    if (rows > kMaxRowsInRecord) {
        rows = kMaxRowsInRecord;
        result.shortened = true;
    }
    char* record = db.recordAssembly.data();
    std::size_t textLength = boundedLength(text, kMaxRecordSize);
    for (;;) {
        const std::size_t room = kMaxRecordSize - recordTextOffset(rows);
        if (textLength > room) {
            textLength = room;
            result.shortened = true;
        }
        // Set before the header is copied, because unpackRecord finds the text by this count.
        header.ingredientCount = rows;
        std::memcpy(record, &header, kHeaderSize);
        std::memcpy(record + kHeaderSize, rowsIn, static_cast<std::size_t>(rows) * kRowSize);
        std::memcpy(record + recordTextOffset(rows), text, textLength);
        result.recordLength = recordTextOffset(rows) + textLength;
        lzo_uint length = 0;
        lzo1x_1_compress(reinterpret_cast<const unsigned char*>(record), result.recordLength,
                         db.compressedBuffer.data(), &length, db.lzoWorkMemory.data());
        result.length = length;
        if (length <= static_cast<lzo_uint>(kCompressedBufferSize))
            return result;

        // Incompressible: cut the text, or a row once there is no text left.
        const std::size_t excess = length - kCompressedBufferSize + 64;
        // A block of 65100 bytes gives an excess of 140, cut from the uncompressed text; every
        // pass shrinks the record, so the loop ends.
        if (textLength > 0) {
            textLength = textLength > excess ? textLength - excess : 0;
        } else {
            rows = rows > 0 ? rows - 1 : 0;
        }
        result.shortened = true;
    }
}

}  // namespace topfland
