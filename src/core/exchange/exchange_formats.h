// The exchange formats, one row each: what the import driver recognises and reads, what the
// open and save dialogs offer, what the clipboard copies and what topfland-cli writes all
// come from this table. A new format is a reader, a writer and a row.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/exchange/import_context.h"

namespace topfland {

struct ExchangeFormat {
    // The name topfland-cli knows the format by ("--format mm").
    std::string_view key;
    // As the open dialog's one filter names the formats: "Meal-Master,RezKonv oder B&S Format".
    std::string_view name;
    // The save dialog's filter for the format.
    std::string_view saveLabel;
    std::string_view savePattern;
    // What a name typed without an extension gets with the format's filter chosen: ".txt",
    // or the extension the format's files must have.
    std::string_view typedNameExtension;
    // What the open dialog's filter shows of the format's files.
    std::string_view openPatterns;
    // True when the first characters of a file (upper-cased, see formatSample) are of the
    // format.
    bool (*recognises)(std::string_view sample);
    // The import tries the formats in this order, lowest first, and reads every one it
    // recognises, in that order, until one that endsRecognition.
    int recognitionRank;
    bool endsRecognition;
    // Reads context.importFileName and stores its recipes in cookbook 0.
    void (*read)(ImportContext& context);
    // Writes every marked recipe to fileName, with progress and Esc; false when nothing or
    // not all of it could be written.
    bool (*write)(Database& db, const Settings& settings, const std::string& fileName);
    // The shown recipe as clipboard text; none for a format without a copy command.
    std::string (*copy)(Database& db, const Settings& settings);
    // topfland-cli offers the export (which runs the RezKonv converter in its own process).
    bool commandLineExport;
};

// Every format, in the order the dialogs offer them.
std::span<const ExchangeFormat> exchangeFormats();

// The format of that key; it must be one of the table's.
const ExchangeFormat& exchangeFormat(std::string_view key);

// The format of topfland-cli's --format value, or none when the tool does not export it.
const ExchangeFormat* commandLineExportFormat(std::string_view key);
// "mm|bs": the keys commandLineExportFormat takes.
std::string commandLineExportKeys();

// The formats the sample of a file calls for, in the order they are to be read.
std::vector<const ExchangeFormat*> recognisedFormats(std::string_view sample);

// The filters of the open and the save dialog in the form the common file dialogs take:
// label, NUL, pattern, NUL, ..., "Alle Dateien", NUL, "*.*", NUL (the closing NUL is the
// string's own).
std::string openDialogFilters();
std::string saveDialogFilters();

// The format of the save dialog's filter (1-based, as saveDialogFilters lists them); "Alle
// Dateien" and any other number give none.
const ExchangeFormat* formatOfSaveFilter(int filterIndex);

}  // namespace topfland
