// RezKonv files through the external converter REZKONV.EXE. The converter is not driven
// yet: both directions do nothing, as when the converter is missing.
#pragma once

#include <string>

#include "core/exchange/import_context.h"

namespace topfland {

// Imports context.importFileName through the converter. Imports nothing for now.
void importRezKonvThroughConverter(ImportContext& context);

// Writes the marked recipes to fileName as RezKonv text through the converter. Exports
// nothing for now.
void exportRezKonv(Database& db, const std::string& fileName);

}  // namespace topfland
