/*
 * Chooses the readers for an exchange file by the start of its content and runs them one after the
 * other on the same context. formatSample supplies the upper-cased start, recognisedFormats names
 * the readers, and importFile tells the user of an unknown format or of replaced characters once
 * they are done.
 */
#include "core/exchange/import_file.h"

#include <vector>

#include "core/common/letter_case.h"
#include "core/exchange/exchange_formats.h"

namespace topfland {

std::string formatSample(Database& db, const std::string& fileName) {
    std::string sample;
    OpenStatus status;
    auto file = openShared(db.platform.files, fileName, OpenMode::readOnly, status);
    if (!file)
        return sample;
    // Read as text: CR LF counts as one character, and Ctrl-Z or a NUL ends the sample.
    std::string bytes(2 * kFormatSampleLength + 1, '\0');
    // The buffer holds twice the sample length and one byte more, because a CR LF pair takes two
    // bytes but counts once: 20,001 bytes fill 10,000 characters even if the file is all line
    // ends. It is then cut to what was really read.
    bytes.resize(file->read(bytes.data(), bytes.size()));
    for (std::size_t i = 0; i < bytes.size() && sample.size() < kFormatSampleLength; ++i) {
        const char c = bytes[i];
        if (c == '\0' || c == '\x1a')
            break;
        // The CR of a pair is dropped and its LF kept; a lone CR stays in the sample.
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        sample += static_cast<char>(toUpperAscii(static_cast<unsigned char>(c)));
    }
    return sample;
}

bool importFile(ImportContext& context) {
    const std::string sample = formatSample(context.db, context.importFileName);
    const std::vector<const ExchangeFormat*> formats = recognisedFormats(sample);
    // One context serves a whole series of files, so the flag of the file before must not decide
    // this one's result.
    context.nothingFound = false;
    for (const ExchangeFormat* format : formats)
        format->read(context);
    if (formats.empty()) {
        context.db.platform.ui.showMessage("Kein bekanntes Importformat\noder die Datei " +
                                               context.importFileName + "\nexistiert nicht.",
                                           MessageKind::plain);
    }
    if (context.replacedCharacters > 0) {
        context.db.platform.ui.showMessage(
            std::to_string(context.replacedCharacters) + " Zeichen der Datei " +
                context.importFileName +
                "\ngibt es im Windows-Zeichensatz nicht;\nsie wurden ersetzt.",
            MessageKind::warning);
        // Set back so that the next file of a series reports just its own replacements.
        context.replacedCharacters = 0;
    }
    context.db.turboMode = false;
    return !formats.empty() && !context.nothingFound;
}

}  // namespace topfland
