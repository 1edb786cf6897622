// Runs one reader on one fuzz input: the input becomes the file to import into a fresh
// database, all in memory.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/exchange/import_context.h"

namespace topfland::fuzzing {

using Reader = void (*)(ImportContext&);

void importInput(const std::uint8_t* data, std::size_t size, Reader reader);

}  // namespace topfland::fuzzing
