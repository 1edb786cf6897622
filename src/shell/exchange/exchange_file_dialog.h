// The common file dialogs for choosing the file to import or to export to.
#pragma once

#include "core/exchange/exchange_formats.h"

namespace topfland {

class Shell;

// "Rezepte einlesen": true when a file was chosen; its path is then shell.importFileName and
// its folder becomes the folder the dialogs open in next time.
bool chooseImportFile(Shell& shell);

// "Rezepte speichern": the format of the chosen filter ("Alle Dateien" and cancelling give
// none); the path is then shell.importFileName, with ".txt" added to a name typed without
// an extension.
const ExchangeFormat* chooseExportFile(Shell& shell);

}  // namespace topfland
