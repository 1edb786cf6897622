// Writing recipes as B&S text: one tagged field per line.
#pragma once

#include <string>
#include <string_view>

#include "core/db/database.h"

namespace topfland {

// Appends one field as B&S lines to out: titles, categories and section headings as one
// line, keywords one line per comma-separated piece, texts one line per non-empty line.
void writeBsTag(std::string& out, std::string_view tag, std::string_view value);

// Appends the lines of one recipe.
void appendBsRecipe(std::string& out, const RecipeHeader& header, const IngredientLine* rows,
                    const char* text);

// Writes every marked recipe to fileName, created or emptied; the percentage goes to the
// progress display and Esc stops after the recipes written so far. False when the file
// cannot be created.
bool exportBs(Database& db, const std::string& fileName);

}  // namespace topfland
