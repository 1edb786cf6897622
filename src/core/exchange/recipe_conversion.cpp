/*
 * Converts a recipe file by importing it into a database in the work folder and exporting from
 * there in the target format. Recipes whose titles collide on the way in are renamed by the
 * compare answer instead of being left to a user.
 */
#include "core/exchange/recipe_conversion.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <unordered_map>

#include "core/common/fixed_text.h"
#include "core/db/open_database.h"
#include "core/exchange/import_file.h"
#include "core/exchange/meal_master_writer.h"
#include "core/exchange/rezkonv_writer.h"

namespace topfland {

std::optional<ConversionTarget> conversionTargetOf(std::string_view options) {
    // Looked for first, so options that hold both switches give RezKonv. The match is
    // case-sensitive and may lie anywhere in the text.
    if (options.find("/fr") != std::string_view::npos)
        return ConversionTarget::rezKonv;
    if (options.find("/fm") != std::string_view::npos)
        return ConversionTarget::mealMaster;
    return std::nullopt;
}

CompareDialog keepUnderNewTitles() {
    // Held by a shared pointer so that copies of the returned answer go on with the same numbers.
    auto lastNumbers = std::make_shared<std::unordered_map<std::string, int>>();
    return [lastNumbers](std::int32_t, ImportedRecipe imported) {
        std::string title(fieldText(imported.header.title));
        int number = 2;
        const std::size_t open = title.rfind(" (");
        // Takes a number off before giving a new one: "Suppe (2)" becomes "Suppe" with 3 as the
        // next number. "Suppe (rot)" reads as 0 and stays whole, giving "Suppe (rot) (2)".
        if (open != std::string::npos && title.ends_with(')')) {
            const int previous = std::atoi(title.c_str() + open + 2);
            if (previous >= 2) {
                number = previous + 1;
                title.resize(open);
            }
        }
        int& last = (*lastNumbers)[title];
        // A title not met before starts with last = 0, so max(2, 1) gives 2; the next time max(2,
        // 3) gives 3.
        number = std::max(number, last + 1);
        last = number;
        const std::string suffix = " (" + std::to_string(number) + ")";
        // The title is shortened, not the suffix, and one byte stays free for the closing zero.
        title = title.substr(0, sizeof imported.header.title - 1 - suffix.size()) + suffix;
        setFieldText(imported.header.title, title);
        return compareCheckAgain;
    };
}

bool convertRecipeFile(Platform& platform, const std::string& workFolder, const std::string& input,
                       const std::string& output, ConversionTarget target) {
    Database db(platform, workFolder);
    NameTables tables;
    const OpenDatabaseResult opened = openDatabase(db, tables);
    if (!opened.ok) {
        platform.ui.showMessage(opened.message, MessageKind::warning);
        return false;
    }
    UnitTable units;
    buildUnitTable(units);
    Settings settings;
    ImportContext context(db, tables, units, settings);
    context.compare = keepUnderNewTitles();
    context.importFileName = input;
    db.turboMode = true;
    if (!importFile(context))
        return false;
    const bool written =
        target == ConversionTarget::rezKonv
            ? exportRezKonvText(db, units, false, output, kAllMarked)
            : exportMealMaster(db, false, output, kAllMarked, MealMasterForm::complete);
    if (!written)
        platform.ui.showMessage("Die Datei " + output + " lässt sich nicht anlegen.",
                                MessageKind::warning);
    return written;
}

}  // namespace topfland
