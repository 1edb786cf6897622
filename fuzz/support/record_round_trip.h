// A destination of imported recipes in memory, for the reader fuzz targets: each recipe is
// encoded by the store's own code (header, rows, preparation text, cut to fit,
// LZO-compressed), read back through the store's checks and compared with what went in,
// byte for byte. A recipe that does not come back the same aborts the run.
#pragma once

#include "core/exchange/recipe_destination.h"

namespace topfland::fuzzing {

class RecordRoundTrip : public RecipeDestination {
  public:
    void begin(ImportContext&) override {}
    void end(ImportContext&) override {}
    ImportOutcome store(ImportContext& context, ImportedRecipe recipe) override;
    void collectNames(ImportContext& context, const RecipeHeader& header) override;
};

}  // namespace topfland::fuzzing
