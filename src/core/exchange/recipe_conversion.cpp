#include "core/exchange/recipe_conversion.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/exchange/import_file.h"
#include "core/exchange/recipe_destination.h"
#include "core/exchange/meal_master_writer.h"
#include "core/exchange/rezkonv_writer.h"

namespace topfland {

std::optional<ConversionTarget> conversionTargetOf(std::string_view options) {
    if (options.find("/fr") != std::string_view::npos)
        return ConversionTarget::rezKonv;
    if (options.find("/fm") != std::string_view::npos)
        return ConversionTarget::mealMaster;
    return std::nullopt;
}

CompareDialog keepUnderNewTitles() {
    auto lastNumbers = std::make_shared<std::unordered_map<std::string, int>>();
    return [lastNumbers](std::int32_t, ImportedRecipe imported) {
        std::string title(fieldText(imported.header.title));
        int number = 2;
        const std::size_t open = title.rfind(" (");
        if (open != std::string::npos && title.ends_with(')')) {
            const int previous = std::atoi(title.c_str() + open + 2);
            if (previous >= 2) {
                number = previous + 1;
                title.resize(open);
            }
        }
        int& last = (*lastNumbers)[title];
        number = std::max(number, last + 1);
        last = number;
        const std::string suffix = " (" + std::to_string(number) + ")";
        title = title.substr(0, sizeof imported.header.title - 1 - suffix.size()) + suffix;
        setFieldText(imported.header.title, title);
        return compareCheckAgain;
    };
}

namespace {

struct CollectedRecipe {
    RecipeHeader header;
    std::vector<IngredientLine> rows;
    std::string text;
};

// Takes every recipe as the reader finished it, in the order of the file: a converter
// changes no title and sorts nothing, and a title that comes twice comes out twice.
class CollectedRecipes : public RecipeDestination {
  public:
    void begin(ImportContext&) override {}
    void end(ImportContext&) override {}
    ImportOutcome store(ImportContext&, ImportedRecipe recipe) override {
        const auto count = static_cast<std::ptrdiff_t>(
            std::clamp(int{recipe.header.ingredientCount}, 0, kMaxIngredientRows));
        recipes.push_back({recipe.header,
                           std::vector<IngredientLine>(recipe.rows, recipe.rows + count),
                           recipe.text});
        return ImportOutcome::stored;
    }
    void collectNames(ImportContext&, const RecipeHeader&) override {}

    std::vector<CollectedRecipe> recipes;
};

bool writeWholeFile(FileSystem& files, const std::string& name, const std::string& text) {
    OpenStatus status;
    auto file = openShared(files, name, OpenMode::create, status);
    return file && writeExactly(*file, text.data(), text.size());
}

}  // namespace

bool convertRecipeFile(Platform& platform, const std::string& input, const std::string& output,
                       ConversionTarget target) {
    Database db(platform);
    NameTables tables;
    UnitTable units;
    buildUnitTable(units);
    Settings settings;
    ImportContext context(db, tables, units, settings);
    CollectedRecipes collected;
    context.destination = &collected;
    context.importFileName = input;
    if (!importFile(context))
        return false;
    std::string text;
    for (const CollectedRecipe& recipe : collected.recipes) {
        if (target == ConversionTarget::rezKonv) {
            appendRezKonvBlock(text, units, recipe.header, recipe.rows.data(), recipe.text.c_str());
        } else {
            appendMealMasterBlock(text, recipe.header, recipe.rows.data(), recipe.text.c_str(),
                                  MealMasterForm::complete);
        }
    }
    const bool written = writeWholeFile(platform.files, output, text);
    if (!written)
        platform.ui.showMessage("Die Datei " + output + " lässt sich nicht anlegen.",
                                MessageKind::warning);
    return written;
}

std::vector<std::string> commandLineWords(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    bool inWord = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (c == ' ' && !quoted) {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(word);
    return words;
}

ProgramEnd InProcessConverter::runAndWait(const std::string& commandLine, ShowMode) {
    const std::vector<std::string> words = commandLineWords(commandLine);
    std::string options;
    for (std::size_t i = 3; i < words.size(); ++i)
        options += words[i] + " ";
    const auto target = conversionTargetOf(options);
    if (words.size() >= 3 && target)
        convertRecipeFile(platform_, words[1], words[2], *target);
    return ProgramEnd::ended;
}

}  // namespace topfland
