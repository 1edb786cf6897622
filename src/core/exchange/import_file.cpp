#include "core/exchange/import_file.h"

#include "core/common/letter_case.h"
#include "core/exchange/bs_reader.h"
#include "core/exchange/meal_master_reader.h"
#include "core/exchange/rezkonv_reader.h"
#include "core/exchange/schema_org_reader.h"

namespace topfland {

std::string formatSample(Database& db, const std::string& fileName) {
    std::string sample;
    OpenStatus status;
    auto file = openShared(db.platform.files, fileName, OpenMode::readOnly, status);
    if (!file)
        return sample;
    // Read as text: CR LF counts as one character, and Ctrl-Z or a NUL ends the sample.
    std::string bytes(2 * kFormatSampleLength + 1, '\0');
    bytes.resize(file->read(bytes.data(), bytes.size()));
    for (std::size_t i = 0; i < bytes.size() && sample.size() < kFormatSampleLength; ++i) {
        const char c = bytes[i];
        if (c == '\0' || c == '\x1a')
            break;
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        sample += static_cast<char>(toUpperAscii(static_cast<unsigned char>(c)));
    }
    return sample;
}

namespace {

// The line formats; a file may hold RezKonv recipes beside Meal-Master or B&S ones.
bool importTextFormats(ImportContext& context, const std::string& sample) {
    bool found = false;
    if (sample.find("REZKONV") != std::string::npos) {
        if (context.settings.rezkonvForImport && context.converterImport) {
            context.converterImport(context);
        } else {
            importRezKonv(context);
        }
        found = true;
    }
    if (sample.find("#T1") != std::string::npos) {
        importBs(context);
        found = true;
    } else if (sample.find("MEAL-MASTER") != std::string::npos) {
        importMealMaster(context);
        found = true;
    }
    return found;
}

}  // namespace

bool importFile(ImportContext& context) {
    const std::string sample = formatSample(context.db, context.importFileName);
    bool found = false;
    bool read = true;
    if (isWebPageSample(sample)) {
        // A page may quote any of the other formats' marks.
        read = importSchemaOrg(context);
        found = true;
    } else {
        found = importTextFormats(context, sample);
    }
    if (!found) {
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
        context.replacedCharacters = 0;
    }
    context.db.turboMode = false;
    return found && read;
}

}  // namespace topfland
