#include "support/fuzz_import.h"

#include <string>
#include <string_view>

#include "core/db/open_database.h"
#include "support/record_round_trip.h"
#include "support/reused_database.h"

namespace topfland::fuzzing {
namespace {

const UnitTable& units() {
    static const UnitTable table = [] {
        UnitTable built;
        buildUnitTable(built);
        return built;
    }();
    return table;
}

// Reads the input as a file into the given destination, or into the database when there is
// none. The low bits of the first byte choose the options, so that every path gets fuzzed.
void runReader(FreshInput& input, const std::uint8_t* data, std::size_t size, Reader reader,
               RecipeDestination* destination) {
    Settings settings;
    const std::uint8_t options = size > 0 ? data[0] : 0;
    settings.skipFingerprint = options & 1;
    settings.ignoreSameTitles = (options >> 1) & 1;
    ImportContext context(input.db, input.tables, units(), settings);
    context.destination = destination;
    context.dosCharset = (options >> 2) & 1;
    // A UTF-8 file is read through the line reader's decoding (unless read as DOS text).
    context.utf8 = (options >> 4) & 1;
    context.defaultAuthor = "Fuzz";
    // Taking a known recipe under a new title, so that the check-again path runs too.
    context.compare = [](std::int32_t, ImportedRecipe imported) {
        if (imported.header.title[0] == 'z')
            return int{compareSkip};
        imported.header.title[0] = 'z';
        return int{compareCheckAgain};
    };
    context.importFileName = std::string(kFuzzFolder) + "IMPORT.TXT";
    input.fake.files.putReadOnly(context.importFileName,
                                 std::string_view(reinterpret_cast<const char*>(data), size));
    input.db.turboMode = (options >> 3) & 1;
    reader(context);
}

}  // namespace

void readInput(const std::uint8_t* data, std::size_t size, Reader reader) {
    FreshInput input(InputUses::scratchRecipe);
    RecordRoundTrip records;
    runReader(input, data, size, reader, &records);
}

void importInput(const std::uint8_t* data, std::size_t size, Reader reader) {
    // Each input starts from an empty database in memory.
    FreshInput input;
    if (openDatabase(input.db, input.tables).ok)
        runReader(input, data, size, reader, nullptr);
}

}  // namespace topfland::fuzzing
