/*
 * Runs the B&S reader alone on each input, without a database.
 */
#include "core/exchange/bs_reader.h"
#include "support/fuzz_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    topfland::fuzzing::readInput(data, size, topfland::importBs);
    return 0;
}
