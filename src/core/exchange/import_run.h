// What the import dialog does once the user confirms it: one file, or a numbered series of
// files (a name without a dot is the stem of NAME.001, NAME.002, ...).
#pragma once

#include <functional>
#include <string>

#include "core/exchange/import_context.h"

namespace topfland {

// The highest number a series of files may reach.
inline constexpr int kLastSeriesNumber = 998;

// NAME.001 style name of the file number n of the series with this stem (first 80
// characters of it).
std::string seriesFileName(const std::string& stem, int number);

// Imports context.importFileName, or the series it names, with the index freshly loaded
// and context.picturePath (mostly none) as the new recipes' picture. turbo keeps the index in
// memory during each file. showName is told each file of a series before it is imported. A series
// ends at the first missing number or when the user ends the import.
void runImport(ImportContext& context, bool turbo,
               const std::function<void(const std::string&)>& showName);

}  // namespace topfland
