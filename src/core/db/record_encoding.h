// How a recipe becomes the compressed record TOPFLAND.DAT holds.
#pragma once

#include <cstddef>

#include "core/db/database.h"

namespace topfland {

struct EncodedRecord {
    std::size_t recordLength = 0;  // the record assembled at the start of the text buffer
    std::size_t length = 0;        // its compressed block in db.compressedBuffer
    bool shortened = false;        // text or rows were cut to fit
};

// Where the preparation text begins in a record of this many rows.
std::size_t recordTextOffset(int rows);

// Assembles header (its text fields terminated), db.currentRows and the preparation text at
// the start of textBuffer (at least kMaxRecordSize bytes) into the record there and
// compresses it into db.compressedBuffer. A record that would not fit the limits every
// reader relies on loses the end of its preparation text (and, if even that is not enough,
// its last rows) until it does.
EncodedRecord encodeRecord(Database& db, char* textBuffer, RecipeHeader& header);

}  // namespace topfland
