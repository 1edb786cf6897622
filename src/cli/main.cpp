// topfland-cli: import, export, list and show recipes of a Topfland database from a shell,
// with the same core calls the program makes.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/settings.h"
#include "cli/console_platform.h"
#include "cli/console_text.h"
#include "cli/duplicate_commands.h"
#include "cli/servings_commands.h"
#include "core/common/fixed_text.h"
#include "core/db/database_lock.h"
#include "core/common/letter_case.h"
#include "core/db/maintenance.h"
#include "core/db/name_tables.h"
#include "core/db/open_recovered_database.h"
#include "core/db/rebuild_index.h"
#include "core/db/record_store.h"
#include "core/db/title_index.h"
#include "core/exchange/code_page.h"
#include "core/exchange/exchange_formats.h"
#include "core/exchange/import_file.h"
#include "core/exchange/recipe_conversion.h"
#include "core/units/quantity_text.h"
#include "core/exchange/sample_generator.h"
#include "core/speech/spoken_recipe.h"
#include "core/search/search_run.h"
#include "core/units/unit_table.h"

namespace topfland::cli {
namespace {

// run() prints this to stdout for --help and to stderr after a wrong call. The export keys come
// from the format table's own function, so the text follows the formats that exist.
std::string usage() {
    return "Aufruf: topfland-cli [--db ORDNER] BEFEHL ...\n"
           "  import [--same-title=skip|keep] [--author NAME] [--dos|--windows|--utf8] "
           "[--no-turbo]\n"
           "         DATEI...   (ohne Angabe erkennt es den Zeichensatz jeder Datei selbst)\n"
           "  export --format " +
           commandLineExportKeys() +
           " [--all] DATEI\n"
           "  list\n"
           "  show TITEL\n"
           "  speak TITEL\n"
           "  test\n"
           "  reorganize\n"
           "  rebuild-index\n"
           "  search [--all-fields] [--category RUBRIK] [--min-rating N] TEXT...\n"
           "  duplicates [--all]   (die Paare ohne Zutaten-Unterschied, ohne --all die "
           "markierten)\n"
           "  generate --format mm|rk|bs --count N [--seed S] DATEI\n" +
           kServingsUsage;
}

// The commands that work on a database; generate does not open one.
constexpr const char* kDatabaseCommands[] = {"import", "export", "list",          "show",
                                             "speak",  "test",   "reorganize",    "rebuild-index",
                                             "search", "scale",  "shopping-list", "duplicates"};

// What parse() collects; the initial values stand for options that were not given. The author and
// category are already Windows-1252, while the folder and the arguments stay as the shell passed
// them, so a command converts an argument itself when it is a title or a search word and not a
// file name.
struct Options {
    bool help = false;
    // Ends with a slash: parse() turns "data" into "data/", and the default has one already.
    std::string folder = "./";
    std::string command;
    std::vector<std::string> arguments;
    // Shared by export and generate, which accept different keys and check them separately.
    std::string format;
    std::string sameTitle = "skip";
    std::string author;
    // Forced by --dos, --windows or --utf8; otherwise each file's bytes decide.
    std::optional<SourceCharset> charset;
    bool turbo = true;
    bool all = false;
    bool allFields = false;
    std::string category;
    // Kept as text because the search request takes the rating as text.
    std::string minRating;
    int count = 1000;
    unsigned seed = 1;
};

// Whether the command has the arguments it needs; checked before any file is touched.
bool callIsWhole(const Options& options) {
    const std::size_t given = options.arguments.size();
    if (options.command == "import")
        return given > 0;
    // runExport relies on this check: it uses the format pointer and the first argument without
    // testing them again.
    if (options.command == "export")
        return given == 1 && commandLineExportFormat(options.format) != nullptr;
    if (options.command == "show" || options.command == "speak")
        return given == 1;
    // The remaining database commands pass with any number of arguments.
    return true;
}

// Moves i onto the value, so the loop in parse() goes on behind it: for "--db x list" i goes from
// 1 to 2, and the next round reads "list". At the last word it returns false and leaves i and the
// value unchanged. The following word is taken whatever it looks like.
bool takeValue(int& i, int argc, char** argv, std::string& value) {
    if (i + 1 >= argc)
        return false;
    value = argv[++i];
    return true;
}

// Options may stand before or after the command. The first word that matches no option is the
// command and later ones are its arguments, in the order given. False means a wrong call, for
// which run() prints the usage.
bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string value;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--db") {
            if (!takeValue(i, argc, argv, options.folder) || options.folder.empty())
                return false;
            // Runs only for a folder that is not empty, as the test above has returned for an
            // empty one.
            if (!options.folder.ends_with('/'))
                options.folder += '/';
        } else if (arg == "--format") {
            if (!takeValue(i, argc, argv, options.format))
                return false;
        } else if (arg.starts_with("--same-title=")) {
            // 13 is the length of "--same-title=", so "--same-title=keep" leaves "keep".
            options.sameTitle = arg.substr(13);
            if (options.sameTitle != "skip" && options.sameTitle != "keep")
                return false;
        } else if (arg == "--author") {
            if (!takeValue(i, argc, argv, value))
                return false;
            // Converted here because the import compares and stores Windows-1252 text.
            options.author = fromConsole(value);
        } else if (arg == "--count") {
            if (!takeValue(i, argc, argv, value))
                return false;
            // A word that does not start with a number gives 0; a negative count is refused later,
            // in runGenerate.
            options.count = std::atoi(value.c_str());
        } else if (arg == "--seed") {
            if (!takeValue(i, argc, argv, value))
                return false;
            options.seed = static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 10));
        } else if (arg == "--dos") {
            // The three charset options set the same field, so the last one on the line decides.
            options.charset = SourceCharset::dos;
        } else if (arg == "--windows") {
            options.charset = SourceCharset::windows;
        } else if (arg == "--utf8") {
            options.charset = SourceCharset::utf8;
        } else if (arg == "--no-turbo") {
            options.turbo = false;
        } else if (arg == "--all-fields") {
            options.allFields = true;
        } else if (arg == "--category") {
            if (!takeValue(i, argc, argv, value))
                return false;
            options.category = fromConsole(value);
        } else if (arg == "--min-rating") {
            if (!takeValue(i, argc, argv, options.minRating))
                return false;
        } else if (arg == "--all") {
            options.all = true;
        } else if (options.command.empty()) {
            options.command = arg;
        } else {
            options.arguments.push_back(arg);
        }
    }
    // Comes before the check of the command, so --help needs no command beside it.
    if (options.help)
        return true;
    const bool known = std::find(std::begin(kDatabaseCommands), std::end(kDatabaseCommands),
                                 options.command) != std::end(kDatabaseCommands);
    // generate is let through here because runGenerate checks its format and arguments itself.
    return options.command == "generate" || (known && callIsWhole(options));
}

// Imports the files one after another through a single context, so the author and the rule for
// same titles hold for all of them. A file that fails sets the exit code to 1, but the next one is
// still tried.
int runImport(Database& db, NameTables& tables, const Options& options) {
    UnitTable units;
    buildUnitTable(units);
    Settings settings;
    ImportContext context(db, tables, units, settings);
    context.defaultAuthor = options.author;
    // With "keep" the compare step is replaced by one that answers without a user; with "skip" the
    // context keeps the behaviour it was built with.
    if (options.sameTitle == "keep") {
        context.compare = keepUnderNewTitles();
        context.compareWaitsForUser = false;
    }
    int result = 0;
    for (const std::string& file : options.arguments) {
        // As the import dialog does: the index fresh from its file, no picture, then turbo.
        loadIndex(db);
        context.importAborted = false;
        db.currentPicturePath.fill(0);
        db.turboMode = options.turbo;
        context.importFileName = file;
        // A charset forced on the command line holds for every file. Otherwise it is recognised
        // anew for each, from the context alone, which is why the file name has to be set first.
        useCharset(context, options.charset ? *options.charset : recogniseImportCharset(context));
        if (!importFile(context))
            result = 1;
        static_cast<ConsoleInteraction&>(db.platform.ui).endProgress();
        if (context.writeFailed)
            result = 1;
        // An abort ends the whole run of files, not just the current one.
        if (context.importAborted)
            break;
    }
    // What is on disk now, not what this run holds in memory.
    db.turboMode = false;
    loadIndex(db);
    // lastEntry is the position of the last entry, -1 for an empty database, so one more is the
    // number of recipes.
    std::printf("%d Rezepte in der Datenbank\n", db.lastEntry + 1);
    return result;
}

// The RezKonv export writes its file's name in capitals, as the converter has always been
// given it; the file then goes to the name the user gave.
void keepTheGivenName(FileSystem& files, const std::string& file) {
    // Only the part after the last slash is put in capitals: "out/a.rk" becomes "out/A.RK".
    // Without a slash find_last_of returns npos, and adding 1 wraps it to 0, so the whole string
    // is the name.
    const std::size_t name = file.find_last_of('/') + 1;
    const std::string capitals = file.substr(0, name) + upperCased(file.substr(name));
    if (capitals != file && !files.exists(file) && files.exists(capitals))
        files.rename(capitals, file);
}

int runExport(Database& db, const Options& options) {
    const ExchangeFormat* format = commandLineExportFormat(options.format);
    loadIndex(db);
    if (options.all) {
        // Only the copy in memory is marked; the export writes nothing back to the index.
        for (std::int32_t i = 0; i <= db.lastEntry; ++i)
            db.indexBlock[i].flags |= marked;
    }
    const std::string& file = options.arguments[0];
    auto& ui = static_cast<ConsoleInteraction&>(db.platform.ui);
    // The counter runs for the whole program and may already hold warnings from opening the
    // database, so only the difference tells about this export.
    const int warningsBefore = ui.warnings();
    // RezKonv goes through the converter, as in the program: here in this process.
    InProcessConverter converter(db.platform);
    // The converter lives only in this function while the database outlives it, so the pointer is
    // cleared again right after the export.
    db.platform.programs = &converter;
    const bool written = format->write(db, Settings{}, file);
    db.platform.programs = nullptr;
    keepTheGivenName(db.platform.files, file);
    ui.endProgress();
    if (!written) {
        std::fprintf(stderr, "%s kann nicht geschrieben werden.\n", file.c_str());
        return 1;
    }
    // Recipes left out because they are damaged: the file is written, but not whole.
    return ui.warnings() > warningsBefore ? 1 : 0;
}

// Exits with 1 when a recipe could not be read or was damaged: the list is not whole.
int runList(Database& db) {
    // The count is taken before loadIndex, so a warning shown while the index loads also makes the
    // exit code 1.
    auto& ui = static_cast<ConsoleInteraction&>(db.platform.ui);
    const int warningsBefore = ui.warnings();
    loadIndex(db);
    for (std::int32_t i = 0; i <= db.lastEntry; ++i) {
        RecipeHeader header{};
        if (!readRecipe(db, header, db.currentRows.data(), i, ReadMode::headerOnly)) {
            // Entries 0 to i - 1 have been printed by now, so i is also the number of recipes
            // listed.
            std::fprintf(stderr, "Die Liste bricht nach %d von %d Rezepten ab.\n", i,
                         db.lastEntry + 1);
            return 1;
        }
        // Position, cookbook number and title, separated by tabs. The cookbook comes from
        // db.currentEntry, which belongs to the recipe read last, so the line has to be printed
        // before the next read.
        std::printf("%d\t%u\t%s\n", i, db.currentEntry.cookbook,
                    toConsole(fieldText(header.title)).c_str());
    }
    return ui.warnings() > warningsBefore ? 1 : 0;
}

// Takes Windows-1252 text; an empty field prints no line at all, not even its label.
void printField(const char* label, std::string_view value) {
    if (!value.empty())
        std::printf("%s: %s\n", label, toConsole(value).c_str());
}

// Reads the recipe titled as the one argument says: header, rows in db.currentRows, text
// in db.recordBuffer. 0, 1 when there is none.
int readTitledRecipe(Database& db, const Options& options, RecipeHeader& header) {
    // The title is put into a header of its own because findTitle compares headers, and it is
    // converted first because stored titles are Windows-1252.
    RecipeHeader wanted{};
    setFieldText(wanted.title, fromConsole(options.arguments[0]));
    std::int32_t position = 0;
    // The title is looked up in the index, so this has to come before findTitle.
    loadIndex(db);
    if (!findTitle(db, wanted, position)) {
        std::fprintf(stderr, "Kein Rezept mit diesem Titel.\n");
        return 1;
    }
    readRecipe(db, header, db.currentRows.data(), position, ReadMode::wholeRecord);
    return 0;
}

// What the agent says for the recipe, one item a line, so it can be piped to a speech
// program.
int runSpeak(Database& db, const Options& options) {
    RecipeHeader header{};
    if (const int result = readTitledRecipe(db, options, header); result != 0)
        return result;
    // The rows and the text are passed straight from the database's buffers, which hold this
    // recipe only until another one is read.
    for (const std::string& item :
         spokenRecipeItems(header, db.currentRows.data(), db.recordBuffer.data()))
        std::printf("%s\n", toConsole(item).c_str());
    return 0;
}

int runShow(Database& db, const Options& options) {
    RecipeHeader header{};
    if (const int result = readTitledRecipe(db, options, header); result != 0)
        return result;
    printField("Titel", fieldText(header.title));
    printField("Rubrik", fieldText(header.category));
    printField("Stichworte", fieldText(header.keywords));
    printField("Portionen", fieldText(header.servings));
    printField("Datum", fieldText(header.date));
    printField("Bearbeitung", fieldText(header.author));
    // A rating of 0 stands for none and is left out.
    if (header.rating != 0)
        std::printf("Note: %d\n", header.rating);
    std::printf("\n");
    // The count comes from the stored record, so it is clamped to the size of the row array; a
    // negative one prints no rows.
    for (int i = 0; i < std::clamp(int{header.ingredientCount}, 0, kMaxIngredientRows); ++i) {
        const IngredientLine& row = db.currentRows[i];
        // A row that carries a section name starts that section, so the name gets a line of its
        // own above the row.
        if (row.section[0] != 0)
            std::printf("%s\n", toConsole(fieldText(row.section)).c_str());
        // A quantity of 0 means that none was given: the column stays blank, still seven
        // characters wide, so that units and texts line up.
        const std::string quantity = row.quantity != 0 ? formatQuantity(row.quantity) : "";
        std::printf("%7s %-10s %s\n", quantity.c_str(), toConsole(fieldText(row.unit)).c_str(),
                    toConsole(fieldText(row.text)).c_str());
    }
    std::string text = toConsole(db.recordBuffer.data());
    // Carriage returns in the stored text are dropped, leaving plain line feeds for the console.
    std::erase(text, '\r');
    std::printf("\n%s\n", text.c_str());
    return 0;
}

// The maintenance test: every entry against its record, and the order of the index. Exits
// with 1 when it found a problem.
int runTest(Database& db) {
    auto& ui = static_cast<ConsoleInteraction&>(db.platform.ui);
    loadIndex(db);
    // Taken after loadIndex, so only warnings from the test itself count: one more than before
    // gives exit code 0, two more give 1.
    const int before = ui.warnings();
    testDatabase(db);
    ui.endProgress();
    // "Test beendet !" is the one warning of a clean test.
    return ui.warnings() - before > 1 ? 1 : 0;
}

int runReorganize(Database& db, NameTables& tables) {
    auto& ui = static_cast<ConsoleInteraction&>(db.platform.ui);
    loadIndex(db);
    // Giving the command is the answer to the question the program asks first.
    ui.confirmDestructive = true;
    const ReorganizeResult result = reorganizeDatabase(db, tables);
    ui.endProgress();
    // Not replaced has two meanings, told apart by the index: with no entries there was nothing to
    // do and the exit code is 0, with entries the reorganisation did not happen and it is 1.
    if (!result.replaced) {
        if (db.lastEntry < 0)
            return 0;  // an empty database has nothing to reorganise
        std::fprintf(stderr, "Die Datenbank wurde nicht reorganisiert.\n");
        return 1;
    }
    std::printf("%d Rezepte in der Datenbank\n", db.lastEntry + 1);
    return 0;
}

// The index is not loaded first, unlike in the other commands, since it is the very thing being
// built anew. The report goes to stdout when the index was written and to stderr when not.
int runRebuildIndex(Database& db) {
    const RebuildResult result = rebuildIndex(db);
    static_cast<ConsoleInteraction&>(db.platform.ui).endProgress();
    const std::string report = toConsole(rebuildReport(result));
    std::fprintf(result.written ? stdout : stderr, "%s\n", report.c_str());
    return result.written ? 0 : 1;
}

// Searches all cookbooks as the search dialog does, and marks the hits in the index.
int runSearchCommand(Database& db, const Options& options) {
    SearchRequest request;
    // Joins the words with single blanks, so that Rote Bete without quotes searches for the same
    // text as "Rote Bete" with them. Each word is converted here; the category already was in
    // parse().
    for (const std::string& word : options.arguments)
        request.text += (request.text.empty() ? "" : " ") + fromConsole(word);
    request.category = options.category;
    request.ratingText = options.minRating;
    request.allFields = options.allFields;
    // -1 selects no single cookbook but all of them.
    request.cookbook = -1;
    const SearchCriteria criteria = takeCriteria(request);
    // The callback prints each title as it is found; the summary follows when the search is over.
    const SearchOutcome outcome = runSearch(db, criteria, [](std::int32_t, std::string_view title) {
        std::printf("%s\n", toConsole(title).c_str());
    });
    static_cast<ConsoleInteraction&>(db.platform.ui).endProgress();
    std::printf("%s\n", toConsole(searchResultLine(outcome)).c_str());
    // A search without hits still counts as a success, so the exit code stays 0.
    if (outcome.hits == 0)
        std::printf("%s\n", toConsole(kNoRecipeFound).c_str());
    return 0;
}

int runGenerate(const Options& options) {
    SampleFormat format;
    if (options.format == "mm") {
        format = SampleFormat::mealMaster;
    } else if (options.format == "rk") {
        format = SampleFormat::rezKonv;
    } else if (options.format == "bs") {
        format = SampleFormat::bs;
    } else {
        return 2;
    }
    // The format and the arguments are checked before the file is opened, because opening it for
    // writing empties a file that is already there.
    if (options.arguments.size() != 1 || options.count < 0)
        return 2;
    std::FILE* out = std::fopen(options.arguments[0].c_str(), "wb");
    if (!out) {
        std::fprintf(stderr, "%s kann nicht geschrieben werden.\n", options.arguments[0].c_str());
        return 1;
    }
    SampleGenerator generator(format, options.seed);
    std::string text;
    bool written = true;
    for (int i = 0; i < options.count && written; ++i) {
        // appendRecipe adds to the string, so it is emptied for each recipe; otherwise earlier
        // recipes would be written again.
        text.clear();
        generator.appendRecipe(text);
        written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    }
    // Buffered output may fail only when it reaches the disk, so the flush counts as part of
    // writing. It stands first in the condition so that it runs even after a failed write.
    written = std::fflush(out) == 0 && written;
    // fclose also stands first, so the file is closed whether or not the writing succeeded.
    if (std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "%s kann nicht ganz geschrieben werden.\n",
                     options.arguments[0].c_str());
        return 1;
    }
    return 0;
}

// Takes the call through its stages: parse, help, generate, then the folder, the opening and the
// lock of the database, and last the command. Exit code 0 means success, 1 a failure while working
// and 2 a wrong call.
int run(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fputs(usage().c_str(), stderr);
        return 2;
    }
    if (options.help) {
        std::fputs(usage().c_str(), stdout);
        return 0;
    }
    if (options.command == "generate")
        return runGenerate(options);
    std::error_code error;
    // The overload with an error code reports a folder that cannot be examined as false instead of
    // throwing.
    if (!std::filesystem::is_directory(options.folder, error)) {
        std::fprintf(stderr, "Der Ordner %s ist nicht da.\n", options.folder.c_str());
        return 1;
    }
    // Declared before the database, which works through its files and messages, so that it is
    // destroyed after it.
    ConsolePlatform console;
    Database db(console.platform, options.folder);
    NameTables tables;
    const OpenDatabaseResult opened = openRecoveredDatabase(db, tables);
    if (!opened.ok) {
        std::fprintf(stderr, "%s\n", toConsole(opened.message).c_str());
        return 1;
    }
    // What the command reads, it reads from one database: no reorganisation in between.
    const bool reads = options.command != "import" && options.command != "reorganize" &&
                       options.command != "rebuild-index" && options.command != "search";
    // Held until run() returns, so it covers the whole command. The four commands left out change
    // the database or its index, search by marking its hits, and get an empty lock here.
    const auto lock = reads ? lockDatabase(db, DatabaseAccess::read) : DatabaseLock{};
    // An empty lock tests as false, so it is an error only for a command that asked for one.
    if (reads && !lock)
        return 1;
    int result = 2;
    if (options.command == "import") {
        result = runImport(db, tables, options);
    } else if (options.command == "export") {
        result = runExport(db, options);
    } else if (options.command == "list") {
        result = runList(db);
    } else if (options.command == "show") {
        result = runShow(db, options);
    } else if (options.command == "speak") {
        result = runSpeak(db, options);
    } else if (options.command == "test") {
        result = runTest(db);
    } else if (options.command == "reorganize") {
        result = runReorganize(db, tables);
    } else if (options.command == "rebuild-index") {
        result = runRebuildIndex(db);
    } else if (options.command == "search") {
        result = runSearchCommand(db, options);
    } else if (options.command == "scale") {
        result = runScale(db, options.arguments);
    } else if (options.command == "duplicates") {
        result = runDuplicates(db, options.all);
    } else if (options.command == "shopping-list") {
        result = runShoppingList(db, options.arguments);
    }
    // 2 is also the initial value, so a command without a branch above would end here with the
    // usage too.
    if (result == 2)
        std::fputs(usage().c_str(), stderr);
    return result;
}

}  // namespace
}  // namespace topfland::cli

int main(int argc, char** argv) {
    return topfland::cli::run(argc, argv);
}
