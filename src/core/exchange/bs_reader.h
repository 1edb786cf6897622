// Reading B&S files (one tagged field per line) into the database.
#pragma once

#include <optional>
#include <string_view>

#include "core/exchange/import_context.h"

namespace topfland {

class RecipeImport;

// Reads context.importFileName and stores its recipes in cookbook 0.
void importBs(ImportContext& context);

// Stores the recipe being read (when it has a title) and starts the next one with
// newTitle. True when the user ended the import in the compare dialog.
bool finishBsRecipe(RecipeImport& import, std::optional<std::string_view> newTitle);

}  // namespace topfland
