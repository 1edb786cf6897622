// Command "Rezept vorlesen": the agent character reads the shown recipe aloud.
#pragma once

#include "core/db/recipe_record.h"

namespace topfland {

class AgentLibrary;
class Shell;

// Hands the recipe to the agent, one speech call per item, in the order they are spoken.
void readRecipeAloud(AgentLibrary& agent, const char* preparation, const IngredientLine* rows,
                     const RecipeHeader& header);

// Shows the character and reads the shown recipe from its start; while the character still
// reads, the command stops it instead. Without a character the user is told where to choose
// one, or that the library is missing.
void readShownRecipeAloud(Shell& shell);

}  // namespace topfland
