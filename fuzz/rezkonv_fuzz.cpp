/*
 * Runs the RezKonv reader alone on each input, without a database.
 */
#include "core/exchange/rezkonv_reader.h"
#include "support/fuzz_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    topfland::fuzzing::readInput(data, size, topfland::importRezKonv);
    return 0;
}
