// The compare dialog as the file import asks it, kept apart from the import dialog: the
// importers and the compare dialogs each name their own callback type.
#pragma once

#include <cstdint>

namespace topfland {

class Shell;

// Shows VERGLEICH for the recipe being imported beside the stored one; answers one of
// CompareAnswer (import_context.h).
int askAboutKnownTitle(Shell& shell, std::int32_t storedPosition);

}  // namespace topfland
