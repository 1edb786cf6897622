// Converting a file of recipes from one exchange format into another, as the converter
// program REZKONV.EXE does: the file is read with the program's own readers into a scratch
// database and written again with its writers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/exchange/import_context.h"
#include "seam/platform.h"

namespace topfland {

enum class ConversionTarget { rezKonv, mealMaster };

// "/fr" asks for RezKonv text, "/fm" for Meal-Master text; other options are ignored.
std::optional<ConversionTarget> conversionTargetOf(std::string_view options);

// A compare answer that keeps a recipe whose title is stored already under the next free
// title "Titel (2)", "Titel (3)", ..., as a user would rename it in the compare dialog. It
// remembers the last number it gave each title, so that the many recipes of one title take
// a look or two each, not one for every number before theirs.
CompareDialog keepUnderNewTitles();

// Reads input (Meal-Master, RezKonv or B&S, recognised by its content) into a new database
// in workFolder (which must exist and be empty) and writes every recipe to output. False,
// with a message, when nothing could be read or the output cannot be written.
bool convertRecipeFile(Platform& platform, const std::string& workFolder, const std::string& input,
                       const std::string& output, ConversionTarget target);

}  // namespace topfland
