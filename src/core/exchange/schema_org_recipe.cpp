/*
 * Searches a page's JSON data for Recipe objects and turns each into a WebRecipe. schemaOrgRecipes
 * first gathers pointers to the recipes and to the objects named by "@id", then resolves the
 * references in a copy of each recipe and has readSchemaOrgRecipe read its fields. The pointers
 * lead into page.items, which must stay unchanged until the last recipe is read. The field helpers
 * accept the many shapes sites use (text, number, object, list) and give an empty text, an empty
 * list or a fallback when nothing fits.
 */
#include "core/exchange/schema_org_recipe.h"

#include <cmath>
#include <map>
#include <string_view>

#include "core/common/letter_case.h"
#include "core/exchange/html_text.h"
#include "core/exchange/iso_duration.h"
#include "core/exchange/text_helpers.h"
#include "core/exchange/web_picture.h"
#include "core/units/quantity_text.h"

namespace topfland {
namespace {

using nlohmann::json;

// Data nested deeper than this is not searched for recipes or steps.
constexpr int kMaxSearchDepth = 24;

// "https://schema.org/HowToStep" -> "howtostep".
std::string typeName(std::string_view type) {
    // Cutting after the last of these characters treats a full address and a prefixed name alike:
    // "schema:Recipe" also gives "recipe". A name without them stays whole.
    const std::size_t slash = type.find_last_of("/#:");
    if (slash != std::string_view::npos)
        type.remove_prefix(slash + 1);
    std::string name(type);
    for (char& c : name)
        c = static_cast<char>(toLowerAscii(static_cast<unsigned char>(c)));
    return name;
}

// "@type" may be one name or a list such as ["Recipe", "NewsArticle"], where one match is enough.
// wanted must be in lower case, because typeName returns lower case.
bool hasType(const json& item, std::string_view wanted) {
    if (!item.is_object())
        return false;
    const auto type = item.find("@type");
    if (type == item.end())
        return false;
    if (type->is_string())
        return typeName(type->get_ref<const std::string&>()) == wanted;
    if (type->is_array()) {
        for (const json& one : *type) {
            if (one.is_string() && typeName(one.get_ref<const std::string&>()) == wanted)
                return true;
        }
    }
    return false;
}

// An absent member, a JSON null and an item that is no object all give nullptr, so callers need
// one test only. The pointer leads into item and is good only as long as item is unchanged.
const json* member(const json& item, const char* name) {
    if (!item.is_object())
        return nullptr;
    const auto found = item.find(name);
    return found == item.end() || found->is_null() ? nullptr : &*found;
}

// The first of the names the item has: a field's schema.org name, then older ones (the
// data-vocabulary.org names of older microdata pages).
const json* firstMember(const json& item, std::initializer_list<const char*> names) {
    // The first name present decides, even when its value is an empty text or list; only an absent
    // or null member leads on to the next name.
    for (const char* name : names) {
        if (const json* found = member(item, name))
            return found;
    }
    return nullptr;
}

// Whole numbers are written without decimals, 4.0 as "4". The bound of 1e15 keeps the cast within
// the range of long long; everything else goes to formatQuantity.
std::string numberText(double number) {
    if (number == std::floor(number) && std::fabs(number) < 1e15)
        return std::to_string(static_cast<long long>(number));
    return formatQuantity(number);
}

// The text a value stands for: a text, a number, an object's name (or text, or value), the
// first of a list that has one.
std::string plainText(const json& value, int depth = 0) {
    if (depth > kMaxSearchDepth)
        return {};
    if (value.is_string())
        return singleLine(htmlToText(value.get_ref<const std::string&>()));
    if (value.is_number())
        return numberText(value.get<double>());
    if (value.is_object()) {
        // The first of these members that is present gives the result, even an empty one; the
        // later names are not tried after it.
        for (const char* name : {"name", "text", "@value"}) {
            if (const json* inner = member(value, name))
                return plainText(*inner, depth + 1);
        }
        return {};
    }
    if (value.is_array()) {
        // Entries without text are passed over, so ["", "4 Portionen"] gives "4 Portionen".
        // Callers that want every entry use textList instead.
        for (const json& one : value) {
            std::string text = plainText(one, depth + 1);
            if (!text.empty())
                return text;
        }
    }
    return {};
}

std::string fieldOf(const json& item, const char* name) {
    const json* value = member(item, name);
    return value ? plainText(*value) : std::string();
}

// The texts of a value that may be a list; a text of comma-separated names when split.
std::vector<std::string> textList(const json* value, bool splitCommas) {
    std::vector<std::string> texts;
    if (!value)
        return texts;
    auto take = [&](const std::string& text) {
        if (!splitCommas) {
            if (!text.empty())
                texts.push_back(text);
            return;
        }
        // Pieces that are empty after singleLine are dropped, so "Dessert, , Kuchen" gives two
        // names. Returning true keeps the pieces coming.
        forEachCommaPiece(text, [&](std::string_view piece) {
            std::string name = singleLine(piece);
            if (!name.empty())
                texts.push_back(std::move(name));
            return true;
        });
    };
    // The entries are taken one by one, because plainText on the whole list would stop at the
    // first text. With splitCommas, each entry is split as well.
    if (value->is_array()) {
        for (const json& one : *value)
            take(plainText(one));
    } else {
        take(plainText(*value));
    }
    return texts;
}

// Declared ahead because addStepObject and addSteps call each other for nested lists.
void addSteps(std::vector<WebStep>& steps, const json& value, int depth);

// Calls visit for every line of a text that htmlToText made (it has no empty lines).
template <typename Visit>
void forEachLine(const std::string& text, Visit visit) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        visit(text.substr(start, end - start));
        start = end + 1;
    }
}

// A text of three lines becomes three steps, so instructions given as a single text are still
// divided.
void addStepText(std::vector<WebStep>& steps, const std::string& html) {
    forEachLine(htmlToText(html), [&](std::string line) { steps.push_back({std::move(line)}); });
}

void addStepObject(std::vector<WebStep>& steps, const json& step, int depth) {
    const json* list = member(step, "itemListElement");
    // A section is known by its type or by its shape: a list and no text of its own. A step that
    // only holds a list of directions is therefore handled as a section too, its name becoming a
    // heading.
    if (hasType(step, "howtosection") || (list && !member(step, "text"))) {
        const std::string name = fieldOf(step, "name");
        // The true marks the entry as a heading, and it goes in before the steps of the list so
        // that it stands above them.
        if (!name.empty())
            steps.push_back({name, true});
        if (list)
            addSteps(steps, *list, depth + 1);
        return;
    }
    // The first member that is a string is used, so "name" serves only when there is no such
    // "text". Unlike in plainText, a member of another kind is passed over.
    for (const char* name : {"text", "name", "description"}) {
        const json* text = member(step, name);
        if (text && text->is_string()) {
            addStepText(steps, text->get_ref<const std::string&>());
            return;
        }
    }
}

// depth grows with each list and section entered, and anything below kMaxSearchDepth is left out,
// which bounds the recursion on deeply nested data. Numbers, booleans and null add no step.
void addSteps(std::vector<WebStep>& steps, const json& value, int depth) {
    if (depth > kMaxSearchDepth)
        return;
    if (value.is_string()) {
        addStepText(steps, value.get_ref<const std::string&>());
    } else if (value.is_array()) {
        for (const json& one : value)
            addSteps(steps, one, depth + 1);
    } else if (value.is_object()) {
        addStepObject(steps, value, depth);
    }
}

std::vector<std::string> ingredientLines(const json& recipe) {
    const json* value = firstMember(recipe, {"recipeIngredient", "ingredients", "ingredient"});
    std::vector<std::string> lines;
    if (!value)
        return lines;
    // A string goes through htmlToText directly, because plainText would join its lines into one
    // and the list inside could not be divided any more.
    auto take = [&](const json& one) {
        // One text may hold the whole list, a line per ingredient.
        const std::string text =
            one.is_string() ? htmlToText(one.get_ref<const std::string&>()) : plainText(one);
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos)
                end = text.size();
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
    };
    if (value->is_array()) {
        for (const json& one : *value)
            take(one);
    } else {
        take(*value);
    }
    return lines;
}

// The servings: a number, a text, or a list of both ("4", "4 Portionen"), of which the
// one that says most is taken.
std::string yieldOf(const json& recipe) {
    std::string best;
    // Length measures how much a text says: "4 Portionen" (11 characters) beats "4" (1). Of
    // equally long texts the first stays.
    for (const std::string& text : textList(member(recipe, "recipeYield"), false)) {
        if (text.size() > best.size())
            best = text;
    }
    if (best.empty())
        best = fieldOf(recipe, "yield");
    return best;
}

// Several authors are joined with ", " in the order given. Commas inside one entry are not split,
// so a name that holds one stays whole.
std::string authorOf(const json& recipe) {
    std::string authors;
    for (const std::string& name : textList(member(recipe, "author"), false)) {
        if (!authors.empty())
            authors += ", ";
        authors += name;
    }
    return authors;
}

double numberOf(const json* value, double fallback) {
    if (!value)
        return fallback;
    if (value->is_number())
        return value->get<double>();
    if (value->is_string()) {
        std::string text = value->get<std::string>();
        // A decimal comma becomes a point before the number is read, so "4,5" counts as 4.5.
        for (char& c : text) {
            if (c == ',')
                c = '.';
        }
        // Without a digit the text gives the caller's fallback, so a word in place of a number is
        // treated like a missing value.
        if (text.find_first_of("0123456789") != std::string::npos)
            return leadingNumber(text);
    }
    return fallback;
}

// ratingValue on its scale (bestRating, worstRating: 5 and 1 unless given) as the school
// grade the program keeps: the best value gives 1, the worst 6.
int gradeOf(const json& recipe) {
    const json* rating = member(recipe, "aggregateRating");
    if (!rating)
        return 0;
    // Of several ratings the first counts. An empty list is kept as it is; member then finds no
    // value in it and the grade becomes 0.
    if (rating->is_array() && !rating->empty())
        rating = &(*rating)[0];
    // The fallback of -1 stands for a missing value, which the test below turns into 0, no grade.
    const double value = numberOf(member(*rating, "ratingValue"), -1);
    const double best = numberOf(member(*rating, "bestRating"), 5);
    const double worst = numberOf(member(*rating, "worstRating"), 1);
    // Demanding best above worst also keeps the division below from dividing by zero.
    if (value < 0 || best <= worst || !std::isfinite(value))
        return 0;
    // The value is first held within worst and best, so share runs from 0 (best) to 1 (worst) and
    // the grade from 1 to 6. For 4.5 on the scale 1 to 5, share is 0.5 / 4 = 0.125, times 5 is
    // 0.625, rounded 1, grade 2. A value of 3 gives 2.5, rounded 3, grade 4.
    const double share = (best - std::min(best, std::max(worst, value))) / (best - worst);
    return 1 + static_cast<int>(std::lround(share * 5));
}

// "2019-03-04T10:00:00+01:00" -> "04.03.2019".
std::string dateOf(const json& recipe) {
    const std::string text = fieldOf(recipe, "datePublished");
    // Tests the length first, so a short text answers false instead of being read past its end.
    auto digits = [&](std::size_t at, std::size_t count) {
        if (text.size() < at + count)
            return false;
        for (std::size_t i = at; i < at + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return false;
        }
        return true;
    };
    // The order matters: each digits call proves the length that the next index needs. After
    // digits(5, 2) the text has at least 7 characters, so text[7] is at worst the terminating
    // null. What follows the day, such as a time, is ignored.
    if (!digits(0, 4) || text[4] != '-' || !digits(5, 2) || text[7] != '-' || !digits(8, 2))
        return {};
    return text.substr(8, 2) + "." + text.substr(5, 2) + "." + text.substr(0, 4);
}

std::string imageOf(const json& recipe) {
    const json* image = firstMember(recipe, {"image", "photo"});
    // Each round goes one level further in: the first entry of a list, or an object's "url", else
    // its "contentUrl". An address may thus lie inside a list of objects; anything else gives
    // nullptr and an empty result. The text is returned as it stands, without htmlToText.
    for (int depth = 0; image && depth < kMaxSearchDepth; ++depth) {
        if (image->is_string())
            return image->get<std::string>();
        if (image->is_array()) {
            image = image->empty() ? nullptr : &(*image)[0];
        } else if (const json* url = member(*image, "url")) {
            image = url;
        } else {
            image = member(*image, "contentUrl");
        }
    }
    return {};
}

int minutesOf(const json& recipe, const char* name) {
    return isoDurationMinutes(fieldOf(recipe, name));
}

// Every object of the page's data that names itself with "@id".
void collectIds(const json& value, std::map<std::string, const json*>& ids, int depth) {
    if (depth > kMaxSearchDepth || (!value.is_object() && !value.is_array()))
        return;
    if (value.is_object()) {
        const auto id = value.find("@id");
        // An object with "@id" alone is a reference and describes nothing, so it must not take the
        // place of the real one. emplace keeps the first object when an id occurs twice.
        if (id != value.end() && id->is_string() && value.size() > 1)
            ids.emplace(id->get<std::string>(), &value);
    }
    // For an object this runs over the values of its members, so named objects inside other named
    // ones are collected too.
    for (const json& inner : value)
        collectIds(inner, ids, depth + 1);
}

// "@id" must be the only member: an object that also has a name carries its own data and is not
// replaced.
bool isReference(const json& value) {
    return value.is_object() && value.size() == 1 && value.contains("@id") &&
           value["@id"].is_string();
}

// The recipe with its members that only point elsewhere ({"@id": ...}, as the graphs of
// many sites give the author and the picture) replaced by what they point at.
json withReferencesResolved(const json& recipe, const std::map<std::string, const json*>& ids) {
    // The work is done on a copy because ids points into the page's data; changing the original
    // could alter or destroy objects that other references still need.
    json resolved = recipe;
    auto resolve = [&](json& value) {
        if (!isReference(value))
            return;
        // A reference whose target is not on the page stays as it is; the field helpers find no
        // text in it and leave the field empty.
        const auto found = ids.find(value["@id"].get<std::string>());
        if (found != ids.end())
            value = *found->second;
    };
    // Only the recipe's members and the entries of its lists are resolved, one step deep.
    // References inside an inserted object stay, so objects that point at each other cannot make
    // this run without end.
    for (json& member : resolved) {
        resolve(member);
        if (member.is_array()) {
            for (json& one : member)
                resolve(one);
        }
    }
    return resolved;
}

void findRecipes(const json& value, std::vector<const json*>& found, int depth) {
    if (depth > kMaxSearchDepth)
        return;
    // The search stops at a recipe, so one nested inside another is not collected separately.
    if (hasType(value, "recipe")) {
        found.push_back(&value);
        return;
    }
    // Whatever holds the recipe ("@graph", "mainEntity", "itemListElement", "item",
    // "itemReviewed", a list, an object with numeric keys) is searched alike.
    if (value.is_object() || value.is_array()) {
        for (const json& inner : value)
            findRecipes(inner, found, depth + 1);
    }
}

}  // namespace

WebRecipe readSchemaOrgRecipe(const json& recipe, const std::string& pageUrl) {
    WebRecipe result;
    result.name = fieldOf(recipe, "name");
    if (result.name.empty())
        result.name = fieldOf(recipe, "headline");
    // Categories come before cuisines because the first entry becomes the recipe's category when
    // it is stored and the rest become keywords.
    result.categories = textList(member(recipe, "recipeCategory"), true);
    for (std::string& cuisine : textList(member(recipe, "recipeCuisine"), true))
        result.categories.push_back(std::move(cuisine));
    result.keywords = textList(member(recipe, "keywords"), true);
    result.yield = yieldOf(recipe);
    result.author = authorOf(recipe);
    result.date = dateOf(recipe);
    result.url = fieldOf(recipe, "url");
    // The recipe's own address goes first; the page's address is only the substitute.
    if (result.url.empty())
        result.url = pageUrl;
    // A picture named relative to the page, made whole against the page's address.
    result.image = imageOf(recipe);
    // An empty answer leaves the picture's address as the page gave it.
    if (std::string whole = resolvedAddress(pageUrl, result.image); !whole.empty())
        result.image = std::move(whole);
    result.rating = gradeOf(recipe);
    result.prepMinutes = minutesOf(recipe, "prepTime");
    result.cookMinutes = minutesOf(recipe, "cookTime");
    result.totalMinutes = minutesOf(recipe, "totalTime");
    result.ingredients = ingredientLines(recipe);
    if (const json* instructions = firstMember(recipe, {"recipeInstructions", "instructions"}))
        addSteps(result.steps, *instructions, 0);
    return result;
}

// The measure by which one recipe is picked from a page. The 20 added for each ingredient and step
// gives weight to the number of entries as well as their length: name "Kuchen" (6), yield "4" (1)
// and the ingredient "200 g Mehl" (10 + 20) make 37.
std::size_t recipeContent(const WebRecipe& recipe) {
    std::size_t content = recipe.name.size() + recipe.yield.size();
    for (const std::string& line : recipe.ingredients)
        content += line.size() + 20;
    for (const WebStep& step : recipe.steps)
        content += step.text.size() + 20;
    return content;
}

std::vector<WebRecipe> schemaOrgRecipes(const WebPageData& page) {
    std::vector<const json*> found;
    std::map<std::string, const json*> ids;
    // All items are gone through before a recipe is read, since a reference in one item may point
    // at an object in a later one.
    for (const json& item : page.items) {
        findRecipes(item, found, 0);
        collectIds(item, ids, 0);
    }
    std::vector<WebRecipe> recipes;
    recipes.reserve(found.size());
    for (const json* recipe : found)
        recipes.push_back(
            readSchemaOrgRecipe(withReferencesResolved(*recipe, ids), page.canonicalUrl));
    return recipes;
}

}  // namespace topfland
