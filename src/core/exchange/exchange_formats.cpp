/*
 * Keeps one constant table of the exchange formats and derives from it the dialog filters, the
 * command-line keys and the choice of readers for a file. Each row binds a format's labels and
 * patterns to the functions that recognise, read, write and copy it, so callers reach a reader or
 * writer through the row's pointers. Two orders live side by side: row order drives the dialogs
 * and the key list, while recognitionRank drives recognition. The lookups hand out pointers,
 * references or a span into the table itself, which is never changed and lasts as long as the
 * program.
 */
#include "core/exchange/exchange_formats.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "core/exchange/bs_markers.h"
#include "core/exchange/bs_reader.h"
#include "core/exchange/bs_writer.h"
#include "core/exchange/meal_master_markers.h"
#include "core/exchange/meal_master_reader.h"
#include "core/exchange/meal_master_writer.h"
#include "core/exchange/rezkonv_converter.h"
#include "core/exchange/rezkonv_markers.h"
#include "core/exchange/rezkonv_reader.h"
#include "core/exchange/schema_org_reader.h"
#include "core/exchange/schema_org_writer.h"

namespace topfland {
namespace {

constexpr std::string_view kAllFilesLabel = "Alle Dateien";
constexpr std::string_view kAllFilesPattern = "*.*";

// The search is case-sensitive and the sample arrives upper-cased, so a word with lower-case
// letters would never be found.
bool holds(std::string_view sample, std::string_view word) {
    return sample.find(word) != std::string_view::npos;
}

// The settings may send RezKonv files through the external converter instead.
void readRezKonv(ImportContext& context) {
    // Both conditions are needed: with the setting on but no converterImport present, the built-in
    // reader takes the file.
    if (context.settings.rezkonvForImport && context.converterImport) {
        context.converterImport(context);
    } else {
        importRezKonv(context);
    }
}

// The Meal-Master block stays the copy when the converter yields nothing.
std::string copyRezKonvOrMealMaster(Database& db, const Settings& settings) {
    std::string mealMaster = copyMealMasterText(db);
    std::string rezKonv = copyRezKonvText(db, settings);
    return rezKonv.empty() ? mealMaster : rezKonv;
}

// Row order is part of the behaviour: formatOfSaveFilter turns a filter number straight into a row
// index, so moving a row moves its filter too. A copy of nullptr marks a format without a copy
// command, and callers must test for it before calling.
const std::array kFormats{
    ExchangeFormat{
        .key = "mm",
        .name = "Meal-Master",
        .saveLabel = "Meal-Master Format",
        .savePattern = "*.mm",
        .typedNameExtension = ".txt",
        .openPatterns = "*.mm;*.mmf",
        .recognises = [](std::string_view sample) { return holds(sample, kMealMasterSampleWord); },
        .recognitionRank = 2,
        .endsRecognition = true,
        .read = importMealMaster,
        .write =
            [](Database& db, const Settings&, const std::string& fileName) {
                return exportMealMaster(db, true, fileName, kAllMarked);
            },
        .copy = [](Database& db, const Settings&) { return copyMealMasterText(db); },
        .commandLineExport = true,
    },
    ExchangeFormat{
        .key = "rk",
        .name = "RezKonv",
        .saveLabel = "REZKONV Format",
        .savePattern = "*.rk",
        .typedNameExtension = ".rk",
        .openPatterns = "*.rk",
        .recognises = [](std::string_view sample) { return holds(sample, kRezKonvSampleWord); },
        .recognitionRank = 0,
        .endsRecognition = false,
        .read = readRezKonv,
        .write = [](Database& db, const Settings& settings,
                    const std::string& fileName) { return exportRezKonv(db, settings, fileName); },
        .copy = copyRezKonvOrMealMaster,
        .commandLineExport = true,
    },
    ExchangeFormat{
        .key = "bs",
        .name = "B&S",
        .saveLabel = "B&S Format",
        .savePattern = "*.txt",
        .typedNameExtension = ".txt",
        .openPatterns = "*.txt",
        .recognises = [](std::string_view sample) { return holds(sample, kBsSampleTag); },
        .recognitionRank = 1,
        .endsRecognition = true,
        .read = importBs,
        .write = [](Database& db, const Settings&,
                    const std::string& fileName) { return exportBs(db, fileName); },
        .copy = nullptr,
        .commandLineExport = true,
    },
    ExchangeFormat{
        .key = "json",
        .name = "schema.org",
        .saveLabel = "schema.org JSON (*.json)",
        .savePattern = "*.json",
        .typedNameExtension = ".txt",
        .openPatterns = "*.html;*.htm;*.json",
        .recognises = isWebPageSample,
        // A page may quote any of the other formats' marks: it is tried first and alone.
        .recognitionRank = -1,
        .endsRecognition = true,
        .read = importSchemaOrg,
        .write =
            [](Database& db, const Settings&, const std::string& fileName) {
                return exportSchemaOrg(db, true, fileName, kAllMarked);
            },
        .copy = nullptr,
        .commandLineExport = true,
    },
};

// The NULs become part of the string, so the result must be passed on with its full length; read
// as an ordinary C string it would end after the first label.
void appendFilter(std::string& filters, std::string_view label, std::string_view pattern) {
    filters += label;
    filters += '\0';
    filters += pattern;
    filters += '\0';
}

}  // namespace

std::span<const ExchangeFormat> exchangeFormats() {
    return kFormats;
}

const ExchangeFormat& exchangeFormat(std::string_view key) {
    const auto* found = std::ranges::find(kFormats, key, &ExchangeFormat::key);
    // The assert disappears in builds with NDEBUG, so a key that may be unknown belongs in
    // commandLineExportFormat, which answers with null.
    assert(found != kFormats.end());
    return *found;
}

const ExchangeFormat* commandLineExportFormat(std::string_view key) {
    for (const ExchangeFormat& format : kFormats) {
        if (format.key == key && format.commandLineExport)
            return &format;
    }
    return nullptr;
}

std::string commandLineExportKeys() {
    std::string keys;
    for (const ExchangeFormat& format : kFormats) {
        if (!format.commandLineExport)
            continue;
        // Testing the text so far, not the row number, keeps a leading '|' away even if the first
        // rows are not exported.
        if (!keys.empty())
            keys += '|';
        keys += format.key;
    }
    return keys;
}

std::vector<const ExchangeFormat*> recognisedFormats(std::string_view sample) {
    std::vector<const ExchangeFormat*> byRank;
    byRank.reserve(kFormats.size());
    for (const ExchangeFormat& format : kFormats)
        byRank.push_back(&format);
    // Sorts pointers, leaving the table in dialog order. The ranks give json, rk, bs, mm. The sort
    // is not stable, so two formats with equal ranks would have no guaranteed order.
    std::ranges::sort(byRank, {}, &ExchangeFormat::recognitionRank);
    std::vector<const ExchangeFormat*> found;
    for (const ExchangeFormat* format : byRank) {
        if (!format->recognises(sample))
            continue;
        found.push_back(format);
        // The ending format is itself kept, as it was added just before. A sample holding both the
        // RezKonv and the Meal-Master word, but no web page or B&S mark, yields rk and then mm.
        if (format->endsRecognition)
            break;
    }
    return found;
}

std::string openDialogFilters() {
    std::string label;
    std::string patterns;
    for (std::size_t i = 0; i < kFormats.size(); ++i) {
        if (i > 0) {
            // The last name is joined with " oder ", earlier ones with a comma: the four rows give
            // "Meal-Master,RezKonv,B&S oder schema.org".
            label += i + 1 == kFormats.size() ? " oder " : ",";
            patterns += ';';
        }
        label += kFormats[i].name;
        patterns += kFormats[i].openPatterns;
    }
    std::string filters;
    appendFilter(filters, label + " Format", patterns);
    appendFilter(filters, kAllFilesLabel, kAllFilesPattern);
    return filters;
}

std::string saveDialogFilters() {
    std::string filters;
    for (const ExchangeFormat& format : kFormats)
        appendFilter(filters, format.saveLabel, format.savePattern);
    // Must stay last: with four formats it is filter 5, just past the range formatOfSaveFilter
    // maps to rows.
    appendFilter(filters, kAllFilesLabel, kAllFilesPattern);
    return filters;
}

const ExchangeFormat* formatOfSaveFilter(int filterIndex) {
    // Checked before the cast, since 0 would otherwise wrap to a huge index. Filter 1 gives row 0
    // (mm), 4 gives row 3 (json), and 5 gives null.
    if (filterIndex < 1 || filterIndex > static_cast<int>(kFormats.size()))
        return nullptr;
    return &kFormats[static_cast<std::size_t>(filterIndex - 1)];
}

}  // namespace topfland
