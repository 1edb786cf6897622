// Recognising the format of an exchange file and running the readers for it.
#pragma once

#include <string>

#include "core/exchange/import_context.h"

namespace topfland {

// The first characters of a file as the format test sees them, upper-cased.
inline constexpr std::size_t kFormatSampleLength = 10000;
std::string formatSample(Database& db, const std::string& fileName);

// Runs the readers that the first 10,000 characters of context.importFileName call for
// (recognisedFormats);
// a file that names no known format (or cannot be read) is reported. turboMode is clear
// afterwards. False when no reader ran, or when the file held nothing to read
// (ImportContext::nothingFound: a web page without a recipe).
bool importFile(ImportContext& context);

}  // namespace topfland
