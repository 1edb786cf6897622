#include "support/record_round_trip.h"

#include <lzo/lzo1x.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/common/fixed_text.h"
#include "core/db/name_tables.h"
#include "core/db/stored_record.h"
#include "support/memory_file_system.h"

namespace topfland::fuzzing {
namespace {

// The most rows a record can hold beside its header.
constexpr int kMaxRowsInRecord = (kMaxRecordSize - kHeaderSize) / kRowSize;

// Buffers of a record's size and a file for one record, made once for the whole run and
// never cleared: the sanitiser maps fresh pages for every allocation of this size, and a
// vector grown again writes zeros over all of it.
struct RecordBuffers {
    RecordBuffers() {
        OpenStatus status;
        file = files.open("RECORD.DAT", OpenMode::create, status);
    }
    MemoryFileSystem files;
    std::unique_ptr<File> file;  // each record is written at its start
    char record[kMaxRecordSize];
    unsigned char block[kCompressionBound];
    unsigned char workMemory[LZO1X_1_MEM_COMPRESS];
    unsigned char readBlock[kCompressedBufferSize];
    char readRecord[kMaxRecordSize];
    char readPicturePath[kPicturePathSize];
};

RecordBuffers& buffers() {
    static auto* theBuffers = new RecordBuffers;
    return *theBuffers;
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "record round trip: %s\n", what);
    std::abort();
}

// The record as the store lays it out: header, rows, text, with as many rows and as much
// text as a record has room for. Answers its length.
std::size_t assembleRecord(const Database& db, const char* text, char* record) {
    RecipeHeader header = db.workHeader;
    const int rows = std::clamp<int>(header.ingredientCount, 0, kMaxRowsInRecord);
    header.ingredientCount = rows;
    const std::size_t rowBytes = static_cast<std::size_t>(rows) * kRowSize;
    const std::size_t textLength = boundedLength(text, kMaxRecordSize - kHeaderSize - rowBytes);
    std::memcpy(record, &header, kHeaderSize);
    std::memcpy(record + kHeaderSize, db.currentRows.data(), rowBytes);
    std::memcpy(record + kHeaderSize + rowBytes, text, textLength);
    return kHeaderSize + rowBytes + textLength;
}

}  // namespace

ImportOutcome RecordRoundTrip::store(ImportContext& context, char* text) {
    RecordBuffers& b = buffers();
    const std::size_t recordLength = assembleRecord(context.db, text, b.record);
    lzo_uint blockLength = 0;
    lzo1x_1_compress(reinterpret_cast<const unsigned char*>(b.record), recordLength, b.block,
                     &blockLength, b.workMemory);
    if (blockLength > static_cast<lzo_uint>(kCompressedBufferSize))
        return ImportOutcome::stored;  // the store cuts such a record until it fits

    // Stored as the data file holds it: the block's length, then the block.
    if (!b.file->seek(0) || !writeInt32(*b.file, static_cast<std::int32_t>(blockLength)) ||
        !writeExactly(*b.file, b.block, blockLength))
        fail("the record could not be written");
    const IndexEntry entry{};  // the record at offset 0, no picture
    RecordTarget target{b.readBlock, b.readRecord, b.readPicturePath};
    const auto dataSize = static_cast<std::int64_t>(4 + blockLength);
    if (readRecordInto(*b.file, dataSize, entry, target) != RecordStatus::ok)
        fail("the record written does not read back");
    if (target.recordLength != recordLength ||
        std::memcmp(target.record, b.record, recordLength) != 0)
        fail("the record read back differs from the one written");
    return ImportOutcome::stored;
}

void RecordRoundTrip::collectNames(ImportContext& context) {
    const RecipeHeader& header = context.db.workHeader;
    addCategories(context.db, context.tables, fieldText(header.category), 0);
    addKeywords(context.db, context.tables, fieldText(header.keywords), 0);
}

}  // namespace topfland::fuzzing
