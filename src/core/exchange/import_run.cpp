/*
 * Runs a confirmed import from start to end: it resets the context, loads the index and passes one
 * file or a numbered series to importFile. The tally is reset once per run, so it adds up over a
 * series, and importSummaryText turns it into the line for the user.
 */
#include "core/exchange/import_run.h"

#include <algorithm>
#include <cstdio>

#include "core/db/title_index.h"
#include "core/exchange/import_file.h"

namespace topfland {

std::string importSummaryText(const ImportTally& tally) {
    std::string text = "Import: " + std::to_string(tally.read) +
                       (tally.read == 1 ? " Rezept gelesen, " : " Rezepte gelesen, ") +
                       std::to_string(tally.stored) + " gespeichert, " +
                       std::to_string(tally.skippedDuplicates) + " als Dubletten übersprungen";
    if (tally.unreadableLines > 0)
        text +=
            ", " + std::to_string(tally.unreadableLines) +
            (tally.unreadableLines == 1 ? " Zeile nicht übernommen" : " Zeilen nicht übernommen");
    return text;
}

std::string seriesFileName(const std::string& stem, int number) {
    char suffix[8];
    // The number is padded to three digits, so 7 gives ".007". The suffix with its NUL takes five
    // bytes for numbers up to kLastSeriesNumber.
    std::snprintf(suffix, sizeof suffix, ".%03d", number);
    return stem.substr(0, 80) + suffix;
}

void runImport(ImportContext& context, bool turbo,
               const std::function<void(const std::string&)>& showName) {
    Database& db = context.db;
    // Another instance may have stored recipes since this one last read the index.
    db.turboMode = false;
    loadIndex(db);
    // An abort left over from an earlier run would otherwise end a new series after its first
    // file.
    context.importAborted = false;
    context.tally = ImportTally{};
    // std::string::copy writes no NUL. Zeroing the buffer and copying at most its size less one
    // keeps the path terminated, and a longer path is cut.
    db.currentPicturePath.fill(0);
    context.picturePath.copy(
        db.currentPicturePath.data(),
        std::min(context.picturePath.size(), db.currentPicturePath.size() - 1));

    if (context.importFileName.find('.') != std::string::npos) {
        // importFile clears turboMode when it ends, which is why the loop below sets it again for
        // each file.
        db.turboMode = turbo;
        importFile(context);
        return;
    }
    // The stem is copied because the loop overwrites importFileName, which afterwards still names
    // the last file imported.
    const std::string stem = context.importFileName;
    for (int number = 1; number <= kLastSeriesNumber; ++number) {
        const std::string name = seriesFileName(stem, number);
        // turboMode only once the file is known to exist: an index left suspended after
        // the last file would lose every later change to it.
        if (!db.platform.files.exists(name))
            break;
        context.importFileName = name;
        if (showName)
            showName(name);
        db.turboMode = turbo;
        importFile(context);
        if (context.importAborted)
            break;
    }
}

}  // namespace topfland
