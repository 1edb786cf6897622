// Reading RezKonv text files (German field names, units written out) into the database.
#pragma once

#include "core/exchange/import_context.h"

namespace topfland {

// Reads context.importFileName and stores every complete recipe in cookbook 0.
void importRezKonv(ImportContext& context);

}  // namespace topfland
