// The program's destination of imported recipes: the open database.
#pragma once

#include "core/exchange/recipe_destination.h"

namespace topfland {

// Stores each recipe in cookbook 0 unless its title is known (then the compare dialog
// decides), adds its names to the name tables, and writes the index and the name tables
// at the end.
class DatabaseDestination : public RecipeDestination {
  public:
    void begin(ImportContext& context) override;
    void end(ImportContext& context) override;
    ImportOutcome store(ImportContext& context, ImportedRecipe recipe) override;
    void collectNames(ImportContext& context, const RecipeHeader& header) override;
};

}  // namespace topfland
