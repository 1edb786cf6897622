// Command "Rezept vorlesen": the agent character reads the shown recipe aloud.
#pragma once

#include "core/db/recipe_record.h"

namespace topfland {

class AgentLibrary;
class Shell;

// Hands the recipe to the agent, one speech call per item, in the order they are spoken.
void readRecipeAloud(AgentLibrary& agent, const char* preparation, const IngredientLine* rows,
                     const RecipeHeader& header);

// Shows the character and reads the shown recipe; without a character the user is told
// where to choose one.
void readShownRecipeAloud(Shell& shell);

}  // namespace topfland
