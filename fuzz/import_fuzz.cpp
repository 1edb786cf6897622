// The whole import of an exchange file into a database in memory. The first byte chooses
// the reader (its value modulo 3: Meal-Master, RezKonv, B&S); the rest is what the reader's
// own target gets, its first byte choosing the options.
#include "core/exchange/bs_reader.h"
#include "core/exchange/meal_master_reader.h"
#include "core/exchange/rezkonv_reader.h"
#include "support/fuzz_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace topfland;
    if (size == 0)
        return 0;
    constexpr fuzzing::Reader kReaders[] = {importMealMaster, importRezKonv, importBs};
    fuzzing::importInput(data + 1, size - 1, kReaders[data[0] % 3]);
    return 0;
}
