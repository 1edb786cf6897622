// One shopping list of several recipes, each for its own number of servings: the same
// ingredient in units of one kind added up (g and kg, ml and l, TL, EL and Tasse, no unit and
// "Stück"; a count rounded up to whole ones), other units of it listed beside, an ingredient
// without an amount once, headings left out, the lines grouped by kind and sorted within a group.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/db/recipe_record.h"
#include "core/shopping/ingredient_groups.h"
#include "core/units/unit_table.h"

namespace topfland {

struct ShoppingGroup {
    std::string name;
    std::vector<std::string> lines;  // "500 g Mehl", "100 g + 3 Zwiebeln", "Salz"
};

class ShoppingList {
  public:
    ShoppingList(const UnitTable& units, const IngredientGroups& groups)
        : units_(units), groups_(groups) {}

    // Adds the rows of one recipe, their amounts multiplied by factor.
    void addRecipe(const IngredientLine* rows, int count, double factor);

    // The list as it stands, groups in the order of IngredientGroups, empty ones left out.
    std::vector<ShoppingGroup> groups() const;

  private:
    struct Amount {
        std::string code;  // the first code of its kind that came in
        double base;       // in the kind's base unit, or in code for a unit of its own
    };
    struct Item {
        std::string firstName, singularName, pluralName;
        std::vector<Amount> amounts;
        std::unordered_map<std::string, std::string> unitNames;  // code -> the recipes' name
    };
    void addRow(const IngredientLine& row, double factor);
    std::string lineOf(const Item& item) const;
    std::string nameFor(const Item& item) const;

    const UnitTable& units_;
    const IngredientGroups& groups_;
    std::unordered_map<std::string, std::size_t> byKey_;  // singular, lower case A-Z
    std::vector<Item> items_;
};

// The heading "Einkaufsliste", then each group's name with its lines below, indented, CR LF
// at every line's end. have holds a tick per line, in the order of the groups' lines; a
// ticked line ("habe ich schon") is left out, and so is a group left without lines.
std::string shoppingListText(const std::vector<ShoppingGroup>& groups,
                             const std::vector<bool>& have = {});

}  // namespace topfland
