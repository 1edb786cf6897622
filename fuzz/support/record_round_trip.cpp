#include "support/record_round_trip.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/common/fixed_text.h"
#include "core/db/name_tables.h"
#include "core/db/record_encoding.h"
#include "core/db/stored_record.h"
#include "support/memory_file_system.h"

namespace topfland::fuzzing {
namespace {

// The buffers of the read-back and a file for one record, made once for the whole run and
// never cleared: the sanitiser maps fresh pages for every allocation of this size, and a
// vector grown again writes zeros over all of it.
struct RecordBuffers {
    RecordBuffers() {
        OpenStatus status;
        file = files.open("RECORD.DAT", OpenMode::create, status);
    }
    MemoryFileSystem files;
    std::unique_ptr<File> file;  // each record is written at its start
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

}  // namespace

ImportOutcome RecordRoundTrip::store(ImportContext& context, ImportedRecipe recipe) {
    Database& db = context.db;
    RecordBuffers& b = buffers();
    // Encoded by the store's own code: the record is assembled in db.recordAssembly.
    RecipeHeader header = recipe.header;
    const EncodedRecord encoded = encodeRecord(db, header, recipe.rows, recipe.text);

    // Stored as the data file holds it: the block's length, then the block.
    if (!b.file->seek(0) || !writeInt32(*b.file, static_cast<std::int32_t>(encoded.length)) ||
        !writeExactly(*b.file, db.compressedBuffer.data(), encoded.length))
        fail("the record could not be written");
    const IndexEntry entry{};  // the record at offset 0, no picture
    RecordTarget target{b.readBlock, b.readRecord, b.readPicturePath};
    const auto dataSize = static_cast<std::int64_t>(4 + encoded.length);
    if (readRecordInto(*b.file, dataSize, entry, target) != RecordStatus::ok)
        fail("the record written does not read back");
    if (target.recordLength != encoded.recordLength ||
        std::memcmp(target.record, db.recordAssembly.data(), encoded.recordLength) != 0)
        fail("the record read back differs from the one written");
    return ImportOutcome::stored;
}

void RecordRoundTrip::collectNames(ImportContext& context, const RecipeHeader& header) {
    addCategories(context.db, context.tables, fieldText(header.category), 0);
    addKeywords(context.db, context.tables, fieldText(header.keywords), 0);
}

}  // namespace topfland::fuzzing
