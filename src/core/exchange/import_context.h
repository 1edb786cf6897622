// What an import works with: the database and name tables it fills, the settings and the
// options of the import dialog, and the compare dialog for titles that are already stored.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/settings/settings.h"
#include "core/db/database.h"
#include "core/db/name_tables.h"
#include "core/units/unit_table.h"

namespace topfland {

class RecipeDestination;

// The recipe being imported, in the import's own buffers; the compare dialog may change its
// title.
using ImportedRecipe = RecipeParts;

// Answers of the compare dialog.
enum CompareAnswer : int {
    compareAbortImport = 0,  // "Import abbrechen": end the whole import
    compareSkip = 1,         // "Ignorieren": drop the new recipe
    compareCheckAgain = 2,   // "Übernehmen": the title may have changed, look it up again
};

// What an import did, for the line the user reads afterwards.
struct ImportTally {
    long read = 0;               // recipes read to their end
    long stored = 0;             // of those, stored
    long skippedDuplicates = 0;  // of those, left out as their title was stored already
    long unreadableLines = 0;    // lines dropped as the recipe's text was full
};

// "Import: 12 Rezepte gelesen, 10 gespeichert, 2 als Dubletten übersprungen", with the lines
// that could not be taken when there were any.
std::string importSummaryText(const ImportTally& tally);

// Shown when the title of a recipe being imported is stored already: the position of the
// stored recipe and the new one. Answers one of CompareAnswer.
using CompareDialog = std::function<int(std::int32_t storedPosition, ImportedRecipe imported)>;

struct ImportContext {
    ImportContext(Database& db, NameTables& tables, const UnitTable& units, Settings& settings)
        : db(db), tables(tables), units(units), settings(settings) {}

    Database& db;
    NameTables& tables;
    const UnitTable& units;
    Settings& settings;  // ignoreSameTitles, skipFingerprint and the converter's settings

    std::string importFileName;
    std::string defaultAuthor;  // for recipes that name no author
    // The picture the new recipes get (relative to the database folder); none when empty.
    std::string picturePath;
    bool dosCharset = false;  // the file is in the DOS code page
    bool utf8 = false;        // the file is in UTF-8 (read into Windows-1252)
    // Characters of a UTF-8 file that Windows-1252 lacks and that were replaced.
    std::size_t replacedCharacters = 0;
    bool importAborted = false;  // the user ended the import; stops a series of files
    // The file is of a known format but could not be read or held no recipe (a web page
    // without one); the reader told the user.
    bool nothingFound = false;
    // A recipe or the index could not be written (a full disk): the import stopped at the
    // first such failure, which the user was told of once.
    bool writeFailed = false;
    ImportTally tally;
    // The header of the first recipe stored (as stored, after the compare dialog), once
    // tally.stored is above 0.
    RecipeHeader firstStored{};
    // The caller's compare dialog (the program's VERGLEICH, the command-line tool's
    // renaming); without one a known title is skipped.
    CompareDialog compare;
    // Whether the compare dialog may wait for the user, as VERGLEICH does: before it asks,
    // what the import stored so far goes into the index on disk and TOPFLAND.DAT is let go.
    // One that answers at once (the tool's renaming) spares the import that checkpoint.
    bool compareWaitsForUser = true;
    // Reads a RezKonv file through the external converter; used instead of the RezKonv
    // reader when the settings ask for it and one is given.
    std::function<void(ImportContext&)> converterImport;
    // Where the recipes go; none: into db (DatabaseDestination).
    RecipeDestination* destination = nullptr;
};

}  // namespace topfland
