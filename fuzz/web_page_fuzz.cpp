// The web import on any bytes: the HTML5 parse, the JSON-LD repair and parse, the microdata
// walk, the recipe search and the mapping onto stored recipes.
#include "core/exchange/schema_org_reader.h"
#include "support/fuzz_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    topfland::fuzzing::readInput(
        data, size, [](topfland::ImportContext& context) { importSchemaOrg(context); });
    return 0;
}
