// The compare dialog as the file import asks it, kept apart from the import dialog: the
// importers and the compare dialogs each name their own callback type.
#pragma once

#include <cstdint>

#include "core/db/recipe_record.h"

namespace topfland {

class Shell;
struct SavedCursor;

// Shows VERGLEICH for the recipe being imported beside the stored one; answers one of
// CompareAnswer (import_context.h). With savedCursor set, the pointer goes back there first.
int askAboutKnownTitle(Shell& shell, std::int32_t storedPosition, RecipeParts imported,
                       SavedCursor* savedCursor = nullptr);

}  // namespace topfland
