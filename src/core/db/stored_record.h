// A record exactly as it lies in a data file, read and checked as one piece. The
// maintenance works on these: it copies records between data files without going through
// the shown recipe.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/db/index_entry.h"
#include "core/db/recipe_record.h"
#include "core/db/record_checksum.h"
#include "seam/file_system.h"

namespace topfland {

// The most bytes one record takes in the data file: its block's length, the block, the
// picture path with its length, and the checksum.
inline constexpr std::int64_t kLongestStoredRecord =
    4 + kCompressedBufferSize + 4 + kPicturePathSize + static_cast<std::int64_t>(kChecksumSize);

struct StoredRecord {
    std::vector<unsigned char> block;  // the compressed block as stored
    std::vector<char> record;          // the record decompressed, header first
    std::string picturePath;           // only when the entry has hasPicture
    bool hasPicture = false;
    std::int64_t bytesInFile = 0;  // what the record took where it was read, its checksum too
    // Where readStoredRecord reads to before the lengths are known: buffers of the largest
    // sizes, made once, so that reading a record moves its own bytes only.
    std::unique_ptr<unsigned char[]> blockRoom;
    std::unique_ptr<char[]> recordRoom;

    StoredRecord();
    RecipeHeader header() const;
    // The ingredient rows of the decompressed record, in place.
    IngredientLine* rows();
};

enum class RecordStatus {
    ok,
    outside,     // the entry points before the start or past the end of the data file
    damaged,     // a length, the compressed block or the picture path cannot be right
    unreadable,  // the file did not give bytes it holds: a read error, not damage
};

// Fixed buffers to read one record into: room for kCompressedBufferSize block bytes,
// kMaxRecordSize record bytes and a NUL-terminated picture path of kPicturePathSize bytes.
struct RecordTarget {
    unsigned char* block;
    char* record;
    char* picturePath;
    std::size_t blockLength = 0;
    std::size_t recordLength = 0;
    std::int64_t storedBytes = 0;  // from the offset to behind the checksum, when there is one
};

// Reads the record the entry names into the target, checking every length against the file
// and the buffers before it is used, and the checksum behind it when it has one
// (core/db/record_checksum.h): a record whose checksum differs is damaged.
RecordStatus readRecordInto(File& data, std::int64_t dataSize, const IndexEntry& entry,
                            RecordTarget& target);

// Reads the record the entry names. Every length is checked against the file and the
// buffers before it is used.
RecordStatus readStoredRecord(File& data, std::int64_t dataSize, const IndexEntry& entry,
                              StoredRecord& out);

// Compresses the (changed) decompressed record into block; false when the result would not
// fit a stored block. workMemory is the compressor's scratch, sized here: keep it from
// record to record.
bool compressStoredRecord(const StoredRecord& in, std::vector<unsigned char>& block,
                          std::vector<unsigned char>& workMemory);

// Appends the stored form (length, block, picture path when flagged, checksum) at the file's
// position, in one write.
bool writeStoredRecord(File& data, const std::vector<unsigned char>& block,
                       const StoredRecord& record);

// Whether the record's title forms the key the index entry carries (compared as the index
// compares keys).
bool carriesKeyOf(const RecipeHeader& header, const IndexEntry& entry);

// The bytes a stored record takes in the data file when written now (with its checksum).
std::int64_t storedSize(const std::vector<unsigned char>& block, const StoredRecord& record);

}  // namespace topfland
