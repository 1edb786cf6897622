// The formats a file export can write, as the save dialog offers them.
#pragma once

#include <string>

#include "core/db/database.h"
#include "core/settings/settings.h"

namespace topfland {

enum class ExportFormat { none = 0, mealMaster = 1, bs = 2, rezKonv = 3 };

// The format of the save dialog's filter (1-based, in the order "Meal-Master Format",
// "REZKONV Format", "B&S Format", "Alle Dateien"); "Alle Dateien" and anything else give
// none.
ExportFormat exportFormatOfFilter(int filterIndex);

// Writes every marked recipe to fileName in the format, with progress and Esc; RezKonv
// goes through the converter the settings name.
void exportMarked(Database& db, const Settings& settings, ExportFormat format,
                  const std::string& fileName);

}  // namespace topfland
