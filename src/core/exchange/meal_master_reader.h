// Reading Meal-Master text files into the database.
#pragma once

#include <string>

#include "core/exchange/import_context.h"
#include "core/units/unit_table.h"

namespace topfland {

// Reads context.importFileName and stores every complete recipe in cookbook 0.
void importMealMaster(ImportContext& context);

// Whether the reader takes this line of a recipe for a line of text, whatever came before
// it: no marker, field, row, continuation, set-in or second column of rows. The writer
// asks it for every line of text it writes.
bool mealMasterReadsAsText(const UnitTable& units, const std::string& line);

}  // namespace topfland
