// Reading Meal-Master text files into the database.
#pragma once

#include "core/exchange/import_context.h"

namespace topfland {

// Reads context.importFileName and stores every complete recipe in cookbook 0.
void importMealMaster(ImportContext& context);

}  // namespace topfland
