// Finding the schema.org Recipe objects in a page's data and reading them into WebRecipe:
// at top level, in lists, in "@graph" (a list, or an object with numeric keys), under
// "mainEntity", "itemListElement"[].item or a review's "itemReviewed"; "@type" as a text or
// a list, in any case and with or without the schema.org address before it.
#pragma once

#include <nlohmann/json.hpp>

#include <vector>

#include "core/exchange/web_page.h"
#include "core/exchange/web_recipe.h"

namespace topfland {

// Every Recipe object of the page, in the order of the page.
std::vector<WebRecipe> schemaOrgRecipes(const WebPageData& page);

// A recipe's amount of content: its ingredients, steps and fields, weighed by their text.
std::size_t recipeContent(const WebRecipe& recipe);

// One Recipe object read; the page's canonical address stands in for a missing "url".
WebRecipe readSchemaOrgRecipe(const nlohmann::json& recipe, const std::string& pageUrl);

}  // namespace topfland
