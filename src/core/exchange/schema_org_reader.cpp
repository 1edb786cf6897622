/*
 * Reads a whole web page or JSON file, chooses recipes from its schema.org data and stores them
 * one after the other. webRecipesToImport makes the complete choice before anything is stored;
 * storeWebRecipe then takes each recipe through start, header, ingredient rows, preparation
 * paragraphs and finish, all on one RecipeImport and one TextRecipeState per recipe. The page's
 * texts are converted on the way into the import, and the conversions share
 * context.replacedCharacters.
 */
#include "core/exchange/schema_org_reader.h"

#include <algorithm>

#include "core/common/fixed_text.h"
#include "core/exchange/code_page.h"
#include "core/exchange/ingredient_line.h"
#include "core/exchange/schema_org_recipe.h"
#include "core/exchange/text_import.h"
#include "core/exchange/web_page.h"
#include "core/exchange/web_recipe_text.h"

namespace topfland {
namespace {

// Paragraphs are refused once the preparation text holds this much.
constexpr std::size_t kPreparationLimit = 64850;

bool startsAsJson(std::string_view page) {
    // The search set holds blanks, line ends and the three bytes of a UTF-8 byte order mark, so a
    // marked file is still judged by its first real character.
    const std::size_t first = page.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    return first != std::string_view::npos && (page[first] == '{' || page[first] == '[');
}

bool holdsSomething(const WebRecipe& recipe) {
    return !recipe.ingredients.empty() || !recipe.steps.empty();
}

void appendParagraph(RecipeImport& import, std::string_view paragraph) {
    // The 4 stands for two CR LF pairs, one before and one after the paragraph. With 64746
    // characters held, a paragraph of 100 gives 64850 and is refused; a shorter one after it may
    // still fit.
    if (import.textLength() + paragraph.size() + 4 >= kPreparationLimit) {
        import.dropLine();
        return;
    }
    // The paragraph before already ended its own line, so this second CR LF leaves an empty line
    // between the two.
    if (import.textLength() > 0)
        import.appendText("\r\n");
    import.appendText(paragraph);
    import.appendText("\r\n");
}

void takeIngredient(RecipeImport& import, TextRecipeState& state, std::string_view line) {
    ImportContext& context = import.context();
    const ParsedIngredient parsed =
        parseIngredientLine(context.units, line, &context.replacedCharacters);
    // Only a line with neither text nor amount is skipped; an amount without text still makes a
    // row.
    if (parsed.text.empty() && parsed.quantity == 0)
        return;
    IngredientLine& row = import.row();
    row.exchangeQuantity = row.quantity = parsed.quantity;
    setFieldText(row.unitCode, parsed.unitCode);
    setFieldText(row.unit, parsed.unitName);
    takeRowText(import, state, parsed.text);
}

std::string windowsText(ImportContext& context, std::string_view utf8) {
    return utf8ToWindows(utf8, &context.replacedCharacters);
}

void takeHeader(RecipeImport& import, const WebRecipe& recipe) {
    ImportContext& context = import.context();
    RecipeHeader& header = import.header();
    setFieldText(header.title, windowsText(context, recipe.name));
    for (std::size_t i = 0; i < recipe.categories.size(); ++i) {
        const std::string name = windowsText(context, recipe.categories[i]);
        // The header has one category field, so further categories become keywords, ahead of the
        // recipe's own: "Dessert" and "Italienisch" give category "Dessert" and keyword
        // "Italienisch".
        if (i == 0)
            setFieldText(header.category, name);
        else
            import.appendKeyword(name);
    }
    for (const std::string& keyword : recipe.keywords)
        import.appendKeyword(windowsText(context, keyword));
    setFieldText(header.servings, windowsText(context, recipe.yield));
    setFieldText(header.author, windowsText(context, recipe.author));
    // dateOf builds this from digits and dots or leaves it empty, so it needs no conversion.
    setFieldText(header.date, recipe.date);
    header.rating = static_cast<std::uint8_t>(recipe.rating);
}

}  // namespace

bool isWebPageSample(std::string_view sample) {
    if (startsAsJson(sample))
        return true;
    const std::size_t first = sample.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    // The marks are in capitals because the sample comes upper-cased. A leading '<' alone is not
    // enough, as other markup files begin with it too.
    return first != std::string_view::npos && sample[first] == '<' &&
           (sample.find("<HTML") != std::string_view::npos ||
            sample.find("<!DOCTYPE HTML") != std::string_view::npos ||
            sample.find("<SCRIPT") != std::string_view::npos ||
            sample.find("ITEMSCOPE") != std::string_view::npos);
}

std::vector<WebRecipe> webRecipesToImport(std::string_view page) {
    std::vector<WebRecipe> recipes = schemaOrgRecipes(readWebPage(page));
    std::vector<WebRecipe> chosen;
    if (startsAsJson(page)) {
        for (WebRecipe& recipe : recipes) {
            if (holdsSomething(recipe))
                chosen.push_back(std::move(recipe));
        }
        // Recipes are moved out of the list only when chosen, and then the function returns here.
        // Otherwise the list is still whole for the search below, which lets a JSON file with
        // nothing but a named recipe through.
        if (!chosen.empty())
            return chosen;
    }
    // Of equal recipes the first wins; an empty list gives end(), which the next test must rule
    // out before best is read.
    const auto best = std::max_element(
        recipes.begin(), recipes.end(),
        [](const WebRecipe& a, const WebRecipe& b) { return recipeContent(a) < recipeContent(b); });
    if (best != recipes.end() && (holdsSomething(*best) || !best->name.empty()))
        chosen.push_back(std::move(*best));
    return chosen;
}

bool storeWebRecipe(RecipeImport& import, const WebRecipe& recipe) {
    TextRecipeState state;
    startTextRecipe(import, state);
    takeHeader(import, recipe);
    for (const std::string& line : recipe.ingredients)
        takeIngredient(import, state, line);
    for (const std::string& paragraph :
         preparationParagraphs(recipe, &import.context().replacedCharacters))
        appendParagraph(import, paragraph);
    return finishTextRecipe(import, state);
}

void importSchemaOrg(ImportContext& context) {
    Interaction& ui = context.db.platform.ui;
    RecipeImport import(context);
    std::string page;
    if (!import.openWhole(page, kMaxWebPageSize)) {
        context.nothingFound = true;
        return;
    }
    const std::vector<WebRecipe> recipes = webRecipesToImport(page);
    if (recipes.empty()) {
        ui.showMessage(std::string(kNoWebRecipeMessage), MessageKind::plain);
        // There is no return here: the loop has nothing to do, and the import is still closed.
        context.nothingFound = true;
    }
    for (const WebRecipe& recipe : recipes) {
        // tick is asked before each recipe, so a stop takes effect before the next one is begun.
        if (!import.tick() || !storeWebRecipe(import, recipe))
            break;
    }
    import.close();
}

}  // namespace topfland
