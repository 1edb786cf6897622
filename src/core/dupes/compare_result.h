// How a compare dialog ends. The importers show it for a new recipe whose title is already
// stored ("VERGLEICH"); the duplicate scan shows it for two similar stored recipes
// ("VERGLEICH2"). Both are given the first recipe in its owner's buffers (the recipe being
// imported, the scan's scratch recipe) and read the second from the index position they are
// given.
#pragma once

#include <cstdint>
#include <functional>

#include "core/db/recipe_record.h"

namespace topfland {

enum class CompareResult : int {
    abort = 0,        // "Import abbrechen" / "Vergleich abbrechen", or Esc
    skip = 1,         // "Ignorieren" the new recipe / "Weiter" to the next pair
    keepFirst = 2,    // "Übernehmen" the new recipe / "2. Rezept löschen"
    deleteFirst = 3,  // "1. Rezept löschen" (scan only)
};

enum class CompareKind { import, scan };

// Runs the compare dialog modally: first beside the stored recipe at comparePos.
using CompareDialog =
    std::function<CompareResult(CompareKind kind, RecipeParts first, std::int32_t comparePos)>;

}  // namespace topfland
