// Where an import puts the recipes its reader finishes. The program stores them in the
// database (DatabaseDestination); a caller that only wants the recipes read can give
// ImportContext a destination of its own.
#pragma once

#include "core/exchange/import_context.h"

namespace topfland {

enum class ImportOutcome { stored, skipped, importEnded };

class RecipeDestination {
  public:
    virtual ~RecipeDestination() = default;
    // Before the first recipe of a file and after its last.
    virtual void begin(ImportContext& context) = 0;
    virtual void end(ImportContext& context) = 0;
    // Takes the finished recipe, held in the import's own buffers (the compare dialog may
    // change its title).
    virtual ImportOutcome store(ImportContext& context, ImportedRecipe recipe) = 0;
    // Takes the categories and keywords of the recipe just stored.
    virtual void collectNames(ImportContext& context, const RecipeHeader& header) = 0;
};

}  // namespace topfland
