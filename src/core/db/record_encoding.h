// How a recipe becomes the compressed record TOPFLAND.DAT holds.
#pragma once

#include <cstddef>

#include "core/db/database.h"

namespace topfland {

struct EncodedRecord {
    std::size_t recordLength = 0;  // the record assembled in db.recordAssembly
    std::size_t length = 0;        // its compressed block in db.compressedBuffer
    bool shortened = false;        // text or rows were cut to fit
};

// Where the preparation text begins in a record of this many rows.
std::size_t recordTextOffset(int rows);

// Assembles header (its text fields terminated), the rows and the preparation text (at most
// kMaxRecordSize bytes of it) into the record in db.recordAssembly and compresses it into
// db.compressedBuffer; rows and text stay as they are. A record that would not fit the
// limits every reader relies on loses the end of its preparation text (and, if even that
// is not enough, its last rows) until it does.
EncodedRecord encodeRecord(Database& db, RecipeHeader& header, const IngredientLine* rows,
                           const char* text);

}  // namespace topfland
