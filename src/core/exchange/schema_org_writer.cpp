/*
 * Turns stored recipes into schema.org Recipe objects and writes them as one JSON array. For each
 * recipe, storedWebRecipe trims the record's texts, converts them to UTF-8 and gathers them in a
 * WebRecipe; schemaOrgJson then maps that onto JSON properties, leaving out empty texts and
 * negative durations. exportSchemaOrg runs both steps on each recipe that exportRecipes hands
 * over, keeps the objects in memory and writes the file in one go at the end. The two steps share
 * nothing but the WebRecipe.
 */
#include "core/exchange/schema_org_writer.h"

#include <cstring>

#include "core/common/fixed_text.h"
#include "core/db/record_store.h"
#include "core/exchange/code_page.h"
#include "core/exchange/export_loop.h"
#include "core/exchange/iso_duration.h"
#include "core/exchange/text_helpers.h"
#include "core/exchange/web_recipe_text.h"
#include "core/units/quantity_text.h"

namespace topfland {
namespace {

using nlohmann::json;

// Ratings go out on the usual scale of 1 to 5 stars; the grade 1 is 5 stars, 6 is 1 star.
constexpr double kBestRating = 5;
constexpr double kWorstRating = 1;

std::string utf8Field(std::string_view text) {
    // Only the view shrinks, nothing is copied. A field of blanks alone ends up empty, which the
    // callers take as a missing value.
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return windowsToUtf8(text);
}

// For a char array this overload is a better match than the string_view one, so a record field
// goes through fieldText first.
template <std::size_t N>
std::string utf8Field(const char (&field)[N]) {
    return utf8Field(fieldText(field));
}

// "Teig" out of a heading centred between dashes ("-----Teig-----").
std::string sectionName(const IngredientLine& row) {
    std::string_view name = fieldText(row.section);
    const std::size_t first = name.find_first_not_of("- ");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = name.find_last_not_of("- ");
    return utf8Field(name.substr(first, last - first + 1));
}

// takeRowText in the text import cuts a long row into such rows, with "- " in front of the text.
bool isContinuation(const IngredientLine& row) {
    return row.exchangeQuantity == 0 && std::strncmp(row.text, "- ", 2) == 0;
}

std::string ingredientText(const IngredientLine& row) {
    std::string line;
    if (row.exchangeQuantity != 0)
        line = formatQuantity(row.exchangeQuantity);
    const std::string unit = utf8Field(row.unit);
    const std::string code = utf8Field(row.unitCode);
    // A unit is written only when its name and its code are both filled; with one of them alone,
    // the line goes on without a unit.
    if (!unit.empty() && !code.empty()) {
        if (!line.empty())
            line += ' ';
        line += unit;
    }
    const std::string text = utf8Field(row.text);
    if (!text.empty()) {
        if (!line.empty())
            line += ' ';
        line += text;
    }
    return line;
}

std::vector<std::string> ingredientLines(const IngredientLine* rows, int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        const IngredientLine& row = rows[i];
        const std::string section = sectionName(row);
        if (!section.empty())
            lines.push_back(section + ":");
        // The text rejoins the line it was cut from, without its "- ": "Mehl, fein" and "-
        // gesiebt" give "Mehl, fein gesiebt". With no line before it, the row falls through and
        // becomes a line of its own, "- " included.
        if (isContinuation(row) && !lines.empty()) {
            lines.back() += ' ';
            lines.back() += utf8Field(std::string_view(row.text + 2));
            continue;
        }
        std::string line = ingredientText(row);
        if (!line.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

// "04.03.2019" -> "2019-03-04"; nothing for a date of another shape.
std::string isoDate(std::string_view date) {
    if (date.size() != 10 || date[2] != '.' || date[5] != '.')
        return {};
    return std::string(date.substr(6, 4)) + "-" + std::string(date.substr(3, 2)) + "-" +
           std::string(date.substr(0, 2));
}

std::vector<std::string> commaList(std::string_view text) {
    std::vector<std::string> names;
    forEachCommaPiece(text, [&](std::string_view piece) {
        std::string name = utf8Field(piece);
        // forEachCommaPiece skips empty pieces but not blank ones, so "Kuchen, ,Obst" needs this
        // check to give two names. Answering true keeps the loop going.
        if (!name.empty())
            names.push_back(std::move(name));
        return true;
    });
    return names;
}

json instructionsJson(const std::vector<WebStep>& steps) {
    json instructions = json::array();
    json* section = nullptr;
    for (const WebStep& step : steps) {
        if (step.heading) {
            instructions.push_back({{"@type", "HowToSection"},
                                    {"name", step.text},
                                    {"itemListElement", json::array()}});
            // The pointer stays valid because, once it is set, steps go into the section's own
            // list; instructions itself grows only with the next heading, and the pointer is then
            // taken anew. Steps before the first heading stay at top level.
            section = &instructions.back()["itemListElement"];
            continue;
        }
        json howToStep = {{"@type", "HowToStep"}, {"text", step.text}};
        (section ? *section : instructions).push_back(std::move(howToStep));
    }
    return instructions;
}

void putText(json& object, const char* name, const std::string& text) {
    if (!text.empty())
        object[name] = text;
}

void putDuration(json& object, const char* name, int minutes) {
    // A negative number means unknown; 0 minutes is a value and is written.
    if (minutes >= 0)
        object[name] = isoDuration(minutes);
}

}  // namespace

// rows must hold at least header.ingredientCount entries; a negative count is taken as none. The
// date keeps its stored form, because schemaOrgJson converts it.
WebRecipe storedWebRecipe(const RecipeHeader& header, const IngredientLine* rows,
                          const char* text) {
    WebRecipe recipe;
    recipe.name = utf8Field(header.title);
    const std::string category = utf8Field(header.category);
    if (!category.empty())
        recipe.categories.push_back(category);
    recipe.keywords = commaList(fieldText(header.keywords));
    recipe.yield = utf8Field(header.servings);
    recipe.author = utf8Field(header.author);
    recipe.date = std::string(fieldText(header.date));
    // 0 stands for no grade: a stored value above 6 becomes 0, and schemaOrgJson then leaves out
    // the rating.
    recipe.rating = header.rating <= 6 ? header.rating : 0;
    recipe.ingredients = ingredientLines(rows, std::max(0, header.ingredientCount));
    readPreparationText(text, recipe);
    return recipe;
}

json schemaOrgJson(const WebRecipe& recipe) {
    json object = {{"@context", "https://schema.org"}, {"@type", "Recipe"}};
    putText(object, "name", recipe.name);
    // Only the first category goes out, as a plain text rather than a list.
    if (!recipe.categories.empty())
        object["recipeCategory"] = recipe.categories.front();
    std::string keywords;
    for (const std::string& keyword : recipe.keywords)
        keywords += (keywords.empty() ? "" : ", ") + keyword;
    putText(object, "keywords", keywords);
    putText(object, "recipeYield", recipe.yield);
    if (!recipe.author.empty())
        object["author"] = {{"@type", "Person"}, {"name", recipe.author}};
    putText(object, "datePublished", isoDate(recipe.date));
    if (recipe.rating >= 1) {
        // The five steps between the grades spread over four stars: grade 3 gives 5 - 2 * 4 / 5 =
        // 3.4 stars, grade 6 gives 5 - 5 * 4 / 5 = 1.
        const double value = kBestRating - (recipe.rating - 1) * (kBestRating - kWorstRating) / 5;
        object["aggregateRating"] = {{"@type", "AggregateRating"},
                                     {"ratingValue", value},
                                     {"bestRating", kBestRating},
                                     {"worstRating", kWorstRating}};
    }
    putText(object, "url", recipe.url);
    putText(object, "image", recipe.image);
    putDuration(object, "prepTime", recipe.prepMinutes);
    putDuration(object, "cookTime", recipe.cookMinutes);
    putDuration(object, "totalTime", recipe.totalMinutes);
    // Unlike the properties above, the ingredients and instructions are written even when empty,
    // as [].
    object["recipeIngredient"] = recipe.ingredients;
    object["recipeInstructions"] = instructionsJson(recipe.steps);
    return object;
}

// Bytes that are not valid UTF-8 go out as the replacement character; by default dump would throw
// on them and the export would end there.
bool exportSchemaOrg(Database& db, bool showProgress, const std::string& fileName,
                     std::int32_t which) {
    // Starting as an array rather than null makes an export without recipes come out as [].
    json recipes = json::array();
    // The callback leaves its string parameter alone and collects the objects in recipes instead,
    // since the array's brackets and commas belong to the whole file and not to one recipe.
    const bool read = exportRecipes(
        db, showProgress, fileName, which, [&recipes](std::string&, const RecipeCopy& recipe) {
            recipes.push_back(schemaOrgJson(
                storedWebRecipe(recipe.header, recipe.rows.data(), recipe.text.data())));
        });
    if (!read)
        return false;
    // The array is whole only once every recipe is read; then it replaces the empty file.
    const std::string text = recipes.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    OpenStatus status;
    auto file = openShared(db.platform.files, fileName, OpenMode::create, status);
    return file && writeExactly(*file, text.data(), text.size());
}

}  // namespace topfland
