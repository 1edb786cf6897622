/*
 * Turns recipe records into their stored form in the data file and back: a length, an
 * LZO-compressed block, a picture path when there is one, and a checksum. Reading goes through
 * readRecordInto, which fills fixed buffers and carries a running checksum and an end offset from
 * piece to piece; readStoredRecord lends it the buffers of a StoredRecord and copies out the bytes
 * used. For writing, compressStoredRecord makes the block first and writeStoredRecord then lays
 * the pieces out in the order the reader expects.
 */
#include "core/db/stored_record.h"

#include <lzo/lzo1x.h>

#include <cstddef>
#include <cstring>
#include <memory>

#include "core/common/fixed_text.h"
#include "core/common/letter_case.h"
#include "core/db/record_checksum.h"
#include "core/db/title_index.h"

namespace topfland {
namespace {

// Data that does not compress grows in LZO1X, by up to a sixteenth plus 67 bytes. The compressor
// is not told how much room it has, so this worst case must be there.
constexpr std::size_t kCompressionRoom = kMaxRecordSize + kMaxRecordSize / 16 + 64 + 3;

// The header must be there before its row count is read, and the count must be known not to be
// negative before the cast to size_t, which would turn -1 into a huge number.
bool recordFits(const char* record, std::size_t length) {
    if (length < static_cast<std::size_t>(kHeaderSize))
        return false;
    std::int32_t rows = 0;
    std::memcpy(&rows, record + offsetof(RecipeHeader, ingredientCount), sizeof rows);
    return rows >= 0 && rows <= kMaxIngredientRows &&
           static_cast<std::size_t>(kHeaderSize) + static_cast<std::size_t>(rows) * kRowSize <=
               length;
}

}  // namespace

StoredRecord::StoredRecord()
    : blockRoom(std::make_unique_for_overwrite<unsigned char[]>(kCompressedBufferSize)),
      recordRoom(std::make_unique_for_overwrite<char[]>(kMaxRecordSize)) {
    // Reserved once at the largest size, so that the assigns in readStoredRecord need no new
    // memory.
    block.reserve(kCompressedBufferSize);
    record.reserve(kMaxRecordSize);
}

// Needs at least kHeaderSize bytes in record, which a failed read does not leave there. The copy
// avoids any demand on the alignment of the character buffer.
RecipeHeader StoredRecord::header() const {
    RecipeHeader header;
    std::memcpy(&header, record.data(), kHeaderSize);
    return header;
}

// The pointer goes stale when record is assigned anew or grows. The header's ingredientCount tells
// how many rows may be used.
IngredientLine* StoredRecord::rows() {
    return reinterpret_cast<IngredientLine*>(record.data() + kHeaderSize);
}

namespace {

// Reads the picture path at end (where the block ends) and moves end behind it.
RecordStatus readPicturePath(File& data, std::int64_t& end, std::int64_t dataSize,
                             char* picturePath, std::uint32_t& crc) {
    std::int32_t pathLength = 0;
    if (end + 4 > dataSize)
        return RecordStatus::damaged;
    if (!readInt32(data, pathLength))
        return RecordStatus::unreadable;
    // A length equal to kPicturePathSize is refused too, because the last byte is needed for the
    // NUL that the memset leaves behind the path.
    if (pathLength < 0 || pathLength >= kPicturePathSize || end + 4 + pathLength > dataSize) {
        return RecordStatus::damaged;
    }
    std::memset(picturePath, 0, kPicturePathSize);
    if (!readExactly(data, picturePath, static_cast<std::size_t>(pathLength)))
        return RecordStatus::unreadable;
    // A path is written up to its NUL and holds no control character: one that does has a
    // wrong length (and would hide the checksum behind it).
    for (std::int32_t i = 0; i < pathLength; ++i) {
        // Without the cast, a letter such as 0xE4 would be -28 where char is signed, and would
        // pass for a control character.
        if (static_cast<unsigned char>(picturePath[i]) < 0x20)
            return RecordStatus::damaged;
    }
    crc = continueChecksum(crc, &pathLength, sizeof pathLength);
    crc = continueChecksum(crc, picturePath, static_cast<std::size_t>(pathLength));
    // Moved only once the path has passed, so after a failure end still stands behind the block.
    end += 4 + pathLength;
    return RecordStatus::ok;
}

// Looks for the checksum behind the record (which ends at end) and moves end behind it.
RecordStatus checkBehind(File& data, std::int64_t& end, std::int64_t dataSize, std::uint32_t crc) {
    unsigned char behind[kChecksumSize];
    if (end + static_cast<std::int64_t>(kChecksumSize) > dataSize)
        return RecordStatus::ok;  // the last record, written before checksums
    if (!readExactly(data, behind, sizeof behind))
        return RecordStatus::unreadable;
    // With none, the bytes read are not this record's: end stays before them and they are not
    // counted in its size.
    switch (judgeChecksum(behind, crc)) {
        case ChecksumFound::none:
            return RecordStatus::ok;
        case ChecksumFound::matches:
            end += static_cast<std::int64_t>(kChecksumSize);
            return RecordStatus::ok;
        case ChecksumFound::differs:
            break;
    }
    return RecordStatus::damaged;
}

}  // namespace

RecordStatus readRecordInto(File& data, std::int64_t dataSize, const IndexEntry& entry,
                            RecordTarget& target) {
    const std::int64_t offset = entry.dataOffset;
    if (offset < 0 || offset >= dataSize)
        return RecordStatus::outside;
    if (offset + 4 > dataSize)
        return RecordStatus::damaged;
    std::int32_t length = 0;
    if (!data.seek(offset) || !readInt32(data, length))
        return RecordStatus::unreadable;
    // The sum is formed in 64 bits. With offset 100 and a file of 200 bytes, a length of 96 just
    // fits and 97 is damage.
    if (length <= 0 || length > kCompressedBufferSize || offset + 4 + length > dataSize) {
        return RecordStatus::damaged;
    }
    target.blockLength = static_cast<std::size_t>(length);
    if (!readExactly(data, target.block, target.blockLength))
        return RecordStatus::unreadable;

    // Goes in as the room in target.record and comes back as the bytes really produced.
    lzo_uint recordLength = kMaxRecordSize;
    if (lzo1x_decompress_safe(target.block, target.blockLength,
                              reinterpret_cast<unsigned char*>(target.record), &recordLength,
                              nullptr) != LZO_E_OK ||
        !recordFits(target.record, recordLength)) {
        return RecordStatus::damaged;
    }
    target.recordLength = recordLength;
    target.picturePath[0] = 0;
    std::uint32_t crc = continueChecksum(0, &length, sizeof length);
    crc = continueChecksum(crc, target.block, target.blockLength);
    std::int64_t end = offset + 4 + length;
    RecordStatus status = RecordStatus::ok;
    // Only the index entry tells whether a path follows; nothing in the block is asked.
    if (entry.flags & hasPicture)
        status = readPicturePath(data, end, dataSize, target.picturePath, crc);
    if (status == RecordStatus::ok)
        status = checkBehind(data, end, dataSize, crc);
    // Set whatever the status is, but the returns further up leave it untouched.
    target.storedBytes = end - offset;
    return status;
}

RecordStatus readStoredRecord(File& data, std::int64_t dataSize, const IndexEntry& entry,
                              StoredRecord& out) {
    char picturePath[kPicturePathSize];
    RecordTarget target{out.blockRoom.get(), out.recordRoom.get(), picturePath};
    const RecordStatus status = readRecordInto(data, dataSize, entry, target);
    // Done after a failure as well: if the block does not decompress, recordLength is still 0 and
    // record ends up empty.
    out.block.assign(target.block, target.block + target.blockLength);
    out.record.assign(target.record, target.record + target.recordLength);
    out.hasPicture = (entry.flags & hasPicture) != 0;
    out.picturePath = status == RecordStatus::ok && out.hasPicture ? picturePath : "";
    out.bytesInFile = target.storedBytes;
    return status;
}

bool compressStoredRecord(const StoredRecord& in, std::vector<unsigned char>& block,
                          std::vector<unsigned char>& workMemory) {
    // The scratch memory holds the compressor's dictionary and, behind it, the room for its
    // output; it keeps its size from record to record, so only the block's bytes are copied.
    workMemory.resize(LZO1X_1_MEM_COMPRESS + kCompressionRoom);
    unsigned char* room = workMemory.data() + LZO1X_1_MEM_COMPRESS;
    lzo_uint length = 0;
    lzo1x_1_compress(reinterpret_cast<const unsigned char*>(in.record.data()), in.record.size(),
                     room, &length, workMemory.data());
    block.assign(room, room + length);
    // The block is filled in either case, so the result has to be looked at before the block is
    // written.
    return length <= static_cast<lzo_uint>(kMaxRecordSize);
}

namespace {

// Lowest byte first, whatever the machine's own order: 300 goes out as 2C 01 00 00.
void appendInt32(std::vector<unsigned char>& bytes, std::size_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<unsigned char>(v >> shift));
}

}  // namespace

bool writeStoredRecord(File& data, const std::vector<unsigned char>& block,
                       const StoredRecord& record) {
    std::vector<unsigned char> bytes;
    bytes.reserve(static_cast<std::size_t>(storedSize(block, record)));
    appendInt32(bytes, block.size());
    bytes.insert(bytes.end(), block.begin(), block.end());
    // The flag promises a path behind the block, so the length goes out even when empty.
    if (record.hasPicture) {
        // If an empty path left out its length, readPicturePath would take the bytes that come
        // next for it.
        appendInt32(bytes, record.picturePath.size());
        bytes.insert(bytes.end(), record.picturePath.begin(), record.picturePath.end());
    }
    // Comes last because checkBehind looks for the checksum directly behind the path, or behind
    // the block when there is no path.
    appendChecksum(bytes);
    return writeExactly(data, bytes.data(), bytes.size());
}

bool carriesKeyOf(const RecipeHeader& header, const IndexEntry& entry) {
    // One byte longer than the field, so that a title filling it completely still ends in a NUL.
    char title[sizeof header.title + 1] = {};
    std::memcpy(title, header.title, sizeof header.title);
    char key[68];
    // Spells the title as the index does, so "Käse" becomes "Kaese" and matches an entry "KAESE".
    formTitleKey(title, key);
    return compareNoCase(fieldText(key), fieldText(entry.titleKey)) == 0;
}

// Has to count the same pieces that writeStoredRecord appends. A block of 1000 bytes with a path
// of 12 takes 4 + 1000 + 4 + 12 = 1020 bytes plus the checksum; without a picture it is 1004 plus
// the checksum.
std::int64_t storedSize(const std::vector<unsigned char>& block, const StoredRecord& record) {
    const std::int64_t pathBytes =
        record.hasPicture ? 4 + static_cast<std::int64_t>(record.picturePath.size()) : 0;
    return 4 + static_cast<std::int64_t>(block.size()) + pathBytes +
           static_cast<std::int64_t>(kChecksumSize);
}

}  // namespace topfland
