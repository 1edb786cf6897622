// RezKonv text through the external converter REZKONV.EXE: the program writes Meal-Master
// text, the converter turns it into RezKonv text (and back for the import). The converter
// is started through the platform's Programs; without one, nothing is converted.
#pragma once

#include <string>
#include <string_view>

#include "core/exchange/import_context.h"

namespace topfland {

// The converter to start: the configured path, or the one beside the program when the
// configured one does not exist; quoted when it holds a blank.
std::string converterProgram(Database& db, const Settings& settings);

// A file name for the converter's command line: quoted when it holds a blank.
std::string commandLineArgument(std::string_view name);

// The converter's RezKonv output as the clipboard takes it: everything from the header line
// on, the header line ending in "(Topfland, V3.62) ==========". Empty without a header line.
std::string takeConverterOutput(std::string_view converted);

// The shown recipe as RezKonv text for the clipboard; empty when the converter yields
// nothing (the caller then keeps the Meal-Master text).
std::string copyRezKonvText(Database& db, const Settings& settings);

// Imports context.importFileName through the converter, with the Meal-Master reader.
void importRezKonvThroughConverter(ImportContext& context);

// Writes the marked recipes to fileName (as typed; it must end in "RK" in any case, else the
// user is told why nothing is written) as RezKonv text through the converter. False when nothing
// was converted: a name without "RK", a Meal-Master file that could not be written, a
// converter that did not run to its end or wrote no file (which the user is told of, here
// and in the copy and the import).
bool exportRezKonv(Database& db, const Settings& settings, const std::string& fileName);

}  // namespace topfland
