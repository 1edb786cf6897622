/*
 * Exchanges RezKonv files by running an external converter and using Meal-Master text as the step
 * between. Export and copy write a temporary Meal-Master file and let the converter turn it into
 * RezKonv text; the import runs it the other way and gives the result to importMealMaster. All
 * three go through runConverter and then wroteOutput, which judges by the end reported and by
 * whether the output file exists. The temporary files are removed again at the end.
 */
#include "core/exchange/rezkonv_converter.h"

#include <algorithm>

#include "core/common/letter_case.h"
#include "core/exchange/meal_master_reader.h"
#include "core/exchange/meal_master_writer.h"

namespace topfland {
namespace {

constexpr const char* kCopySource = "RK_TEMP.MM";
constexpr const char* kCopyTarget = "RK_TEMP.RK";
constexpr const char* kImportTarget = "MM.TMP";
constexpr std::size_t kClipboardLimit = 65000;

// Runs the converter; a converter that does not start is told, as the user would otherwise
// wonder why nothing came out.
ProgramEnd runConverter(Database& db, const Settings& settings, const std::string& arguments,
                        ShowMode show) {
    Programs* programs = db.platform.programs;
    // Without a program service nothing is tried and no message appears; callers see the same
    // result as for a failed start.
    if (!programs)
        return ProgramEnd::notStarted;
    const std::string program = converterProgram(db, settings);
    // The program name comes quoted where needed, but the arguments are taken as they are: callers
    // must quote file names themselves.
    std::string commandLine = program + " " + arguments;
    const ProgramEnd end = programs->runAndWait(commandLine, show);
    if (end == ProgramEnd::notStarted) {
        db.platform.ui.showMessage("Das Umwandlungsprogramm " + program +
                                       " lässt sich nicht starten.\nBitte den Pfad unter "
                                       "„Datei › Einstellen...“ prüfen.",
                                   MessageKind::warning);
    } else if (end == ProgramEnd::cancelled) {
        db.platform.ui.showMessage(std::string("Die Umwandlung wurde mit Esc abgebrochen: ") +
                                       "das Umwandlungsprogramm " + program + " ist beendet.",
                                   MessageKind::information);
    }
    return end;
}

// A converter that ended without writing its output is told too: the user would otherwise
// see nothing happen. False then.
bool wroteOutput(Database& db, const Settings& settings, ProgramEnd end,
                 const std::string& output) {
    // An end other than a normal one gives false without a second message, since runConverter has
    // dealt with it. A normal end with the file present gives true; what is left is the normal end
    // without output.
    if (end != ProgramEnd::ended || db.platform.files.exists(output))
        return end == ProgramEnd::ended;
    db.platform.ui.showMessage("Das Umwandlungsprogramm " + converterProgram(db, settings) +
                                   " hat keine Datei " + output +
                                   " geschrieben.\nBitte das Programm und die Aufrufoptionen "
                                   "unter \"Einstellungen\" prüfen.",
                               MessageKind::warning);
    return false;
}

ShowMode exportShowMode(const Settings& settings) {
    return settings.rezkonvHidden ? ShowMode::hidden : ShowMode::shown;
}

// A file that cannot be opened gives an empty text, just as an empty file does. copyRezKonvText
// relies on this when the converter has written nothing.
std::string readWholeFile(FileSystem& files, const std::string& name) {
    OpenStatus status;
    const auto file = files.open(name, OpenMode::readOnly, status);
    std::string text;
    if (!file)
        return text;
    char block[4096];
    std::size_t got;
    while ((got = file->read(block, sizeof block)) > 0)
        text.append(block, got);
    return text;
}

}  // namespace

std::string commandLineArgument(std::string_view name) {
    // Quotes a name with a blank, so that it stays one argument: Meine Rezepte.MM becomes "Meine
    // Rezepte.MM". A name that starts with a quote is taken as quoted already and not wrapped
    // again.
    if (name.find(' ') == std::string_view::npos || name.starts_with('"'))
        return std::string(name);
    return "\"" + std::string(name) + "\"";
}

std::string converterProgram(Database& db, const Settings& settings) {
    std::string path(settings.rezkonvPath);
    // A quoted path is used as it stands, since the quotes are not part of a file name that could
    // be looked up. If the program is neither there nor in the program folder, the path from the
    // settings is kept, so that the message names what the user entered.
    if (!path.starts_with('"') && !db.platform.files.exists(path)) {
        const std::string beside = db.programFolder + "REZKONV.EXE";
        if (db.platform.files.exists(beside))
            path = beside;
    }
    return commandLineArgument(path);
}

// Keeps the converter's text from the RezKonv header line on and drops whatever stands before it;
// without a header line the result is empty. Line ends come out as CR LF whether the input had LF
// or CR LF, and a last line without one gets it too.
std::string takeConverterOutput(std::string_view converted) {
    std::string text;
    bool headerSeen = false;
    std::size_t start = 0;
    while (start < converted.size()) {
        std::size_t end = converted.find('\n', start);
        if (end == std::string_view::npos)
            end = converted.size();
        // A copy, because the line end and the last word of a header are taken off it.
        std::string line(converted.substr(start, end - start));
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Both signs are needed: a row of equals signs alone may be a mere ruler, and the name may
        // also turn up in running text. The name is compared in capitals, so its spelling does not
        // matter.
        if (line.find("=========") != std::string::npos &&
            upperCased(line).find("REZKONV") != std::string::npos) {
            // The last word goes; the blank before it stays, and the program's name follows.
            while (line.size() > 10 && line.back() != ' ')
                line.pop_back();
            // Assigned, not appended, so a further header line starts the text over. A header
            // "========== REZKONV-Rezept ABC" loses "ABC" and gets this ending instead; if it has
            // no blank at all, its first 10 characters stay.
            text = line + "(Topfland, V3.62) ==========\r\n";
            headerSeen = true;
        } else if (headerSeen) {
            text += line + "\r\n";
        }
        // Stops reading once there is enough; the resize below then cuts to the exact limit, which
        // may fall inside a line.
        if (text.size() >= kClipboardLimit)
            break;
    }
    text.resize(std::min(text.size(), kClipboardLimit));
    return text;
}

std::string copyRezKonvText(Database& db, const Settings& settings) {
    FileSystem& files = db.platform.files;
    // Leftovers of an earlier run go first: an old target file would otherwise pass for the output
    // of this one.
    files.remove(kCopySource);
    files.remove(kCopyTarget);
    exportMealMaster(db, false, kCopySource, db.currentPos, MealMasterForm::complete);
    const ProgramEnd end = runConverter(
        db, settings,
        std::string(kCopySource) + " " + kCopyTarget + " " + settings.rezkonvExportOptions,
        exportShowMode(settings));
    // Called for its message; the result is not needed, as a missing file gives an empty text
    // below.
    wroteOutput(db, settings, end, kCopyTarget);
    std::string text = takeConverterOutput(readWholeFile(files, kCopyTarget));
    files.remove(kCopySource);
    files.remove(kCopyTarget);
    return text;
}

void importRezKonvThroughConverter(ImportContext& context) {
    Database& db = context.db;
    // An old result must be gone before the run, or wroteOutput would find it and it would be
    // imported again.
    db.platform.files.remove(kImportTarget);
    const ShowMode show = context.settings.rezkonvHidden ? ShowMode::minimized : ShowMode::shown;
    const ProgramEnd end =
        runConverter(db, context.settings,
                     commandLineArgument(context.importFileName) + " " + kImportTarget + " " +
                         context.settings.rezkonvImportOptions,
                     show);
    if (wroteOutput(db, context.settings, end, kImportTarget)) {
        const std::string original = context.importFileName;
        // importMealMaster takes the file name from the context, so the name is switched for the
        // call and put back afterwards for the caller.
        context.importFileName = kImportTarget;
        importMealMaster(context);
        context.importFileName = original;
    }
    db.platform.files.remove(kImportTarget);
}

// Returns true when the converter has ended normally and the file is there. The length check
// guarantees at least four characters, so the ending can be taken off below.
bool exportRezKonv(Database& db, const Settings& settings, const std::string& fileName) {
    // The name as the user typed it; only its ending is compared without regard to case.
    if (fileName.size() <= 3 || !upperCased(fileName).ends_with("RK")) {
        db.platform.ui.showMessage(
            "Eine RezKonv-Datei muss auf \"RK\" enden (zum Beispiel "
            "REZEPTE.RK).\nIn " +
                fileName + " wurde nichts exportiert.",
            MessageKind::warning);
        return false;
    }
    // Same folder and name with another ending: REZEPTE.RK gives REZEPTE.$_.
    const std::string temporary = fileName.substr(0, fileName.size() - 2) + "$_";
    bool converted = false;
    // With showProgress on, so Esc can stop this step; the recipes written up to then still go to
    // the converter.
    if (exportMealMaster(db, true, temporary, kAllMarked, MealMasterForm::complete)) {
        // Whole names however long: a name cut short would send the converter elsewhere.
        const ProgramEnd end =
            runConverter(db, settings,
                         commandLineArgument(temporary) + " " + commandLineArgument(fileName) +
                             " " + settings.rezkonvExportOptions,
                         exportShowMode(settings));
        converted = wroteOutput(db, settings, end, fileName);
        // What a converter ended halfway wrote is no RezKonv file.
        if (end == ProgramEnd::cancelled)
            db.platform.files.remove(fileName);
    }
    // Runs on every way out after the name check, whether or not the converter came to run.
    db.platform.files.remove(temporary);
    return converted;
}

}  // namespace topfland
