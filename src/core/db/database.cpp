/*
 * Gives the record buffers their full size at construction; the index block starts with room for
 * five entries and, with lastEntry at -1, holds none.
 */
#include "core/db/database.h"

#include <utility>

namespace topfland {

Database::Database(Platform& platform, std::string folder)
    : platform(platform),
      programFolder(std::move(folder)),
      indexBlock(5),
      currentRows(kMaxIngredientRows),
      recordBuffer(kMaxRecordSize),
      workText(kMaxRecordSize),
      recordAssembly(kMaxRecordSize),
      compressedBuffer(kCompressionBound),
      lzoWorkMemory(kLzoWorkMemorySize) {}

}  // namespace topfland
