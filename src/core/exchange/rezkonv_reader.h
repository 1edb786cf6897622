// Reading RezKonv text files (German field names, units written out) into the database.
#pragma once

#include <string>

#include "core/exchange/import_context.h"
#include "core/units/unit_table.h"

namespace topfland {

// Reads context.importFileName and stores every complete recipe in cookbook 0.
void importRezKonv(ImportContext& context);

// Whether the reader takes this line of a recipe for a line of text: no rule line, field or
// row. The writer asks it for every line of text it writes.
bool rezKonvReadsAsText(const UnitTable& units, const std::string& line);

}  // namespace topfland
