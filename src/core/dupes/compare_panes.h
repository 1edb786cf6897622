// What a compare dialog shows: the first recipe (the one being imported, or the scan's
// scratch recipe) and the stored recipe it is compared with, side by side, with the distance
// of their letter profiles.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/settings/settings.h"
#include "core/db/database.h"
#include "core/dupes/compare_result.h"

namespace topfland {

struct ComparePanes {
    std::string firstTitle;
    std::string firstText;
    std::string secondTitle;
    std::string secondText;
    float distance = 0.0f;
};

// Reads the stored recipe at comparePos into buffers of its own: the shown recipe's
// currentEntry, currentPicturePath and recordBuffer stay as they were, and the picture
// window keeps its picture.
ComparePanes prepareComparePanes(Database& db, const Settings& settings, const RecipeParts& first,
                                 std::int32_t comparePos);

// A new recipe this close to the stored one of the same title is the same recipe again: the
// import dialog ignores it by itself. The scan's dialog never does, since every pair it
// offers is below the limit, which is normally 1 as well: it would pass over them all.
bool ignoresByItself(CompareKind kind, float distance);

// The title as edited in the dialog becomes the first recipe's title, cut to what the
// dialog's field allows.
inline constexpr std::size_t kEditableTitleLength = 66;
void takeEditedTitle(RecipeHeader& first, std::string_view editedTitle);

}  // namespace topfland
