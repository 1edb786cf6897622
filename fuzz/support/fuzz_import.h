// Runs one reader on one fuzz input, all in memory: the input becomes the file to read.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/exchange/import_context.h"

namespace topfland::fuzzing {

using Reader = void (*)(ImportContext&);

// The reader alone: each recipe it finishes is encoded as a record, read back and compared
// (RecordRoundTrip); no database is opened.
void readInput(const std::uint8_t* data, std::size_t size, Reader reader);

// The whole import into a fresh database: the title lookup, the compare dialog, storing,
// the index and the name tables written at the end.
void importInput(const std::uint8_t* data, std::size_t size, Reader reader);

}  // namespace topfland::fuzzing
