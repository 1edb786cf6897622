// The unit vocabulary shared by the exchange formats: Meal-Master unit codes and the German
// unit names shown to the user, with the recognisers the readers use on ingredient lines.
#pragma once

#include <cstdint>
#include <string_view>

#include "seam/interaction.h"

namespace topfland {

#pragma pack(push, 1)
struct UnitEntry {
    char code[4];   // lower case, one or two letters, or a single blank for "no unit"
    char name[20];  // as shown to the user
};
#pragma pack(pop)
static_assert(sizeof(UnitEntry) == 24);

inline constexpr int kUnitSlots = 100;

// Rows are searched front to back and the first match wins, so where a code occurs in
// several rows the earliest one supplies the name a reader assigns.
struct UnitTable {
    UnitEntry rows[kUnitSlots];
    std::int32_t count;
};

// Zeroes all slots and fills the 60 rows of the vocabulary.
void buildUnitTable(UnitTable& table);

// Index of the first row whose code equals code exactly, or -1.
int findUnitCode(const UnitTable& table, std::string_view code);

// Brings a unit code as it arrives from a file (up to two characters, any case) to a code
// of the table and puts the row's name into name (at least 20 bytes). A code no rule can
// place is reported, naming recipeTitle, and cleared; name then keeps what it held.
void normalizeUnitCode(const UnitTable& table, Interaction& ui, const char* recipeTitle, char* code,
                       char* name);

// Turns US and metric-prefixed units into the ones the program keeps (2 lb -> 900 g).
// code is lower-cased in place; nothing happens for an empty code or a quantity of 0.
void convertImportedUnit(double& quantity, char* code);

// p points at the two unit columns of a Meal-Master ingredient line and the separator
// column after them (three readable characters).
bool isMealMasterUnitField(const UnitTable& table, const char* p);

// The Meal-Master codes told apart by their case alone, "t" (teaspoon) and "T"
// (tablespoon), in the same three columns: the table's code for them ("ts", "tb"), or
// nullptr for any other field.
const char* mealMasterSpoonCode(const char* p);

// Whether a blank-free word of a B&S ingredient line names a unit.
bool isBsUnitToken(const UnitTable& table, std::string_view word);

// The row whose name stands in a RezKonv unit column (up to 10 characters; a shorter view
// counts as ending there), or -1.
int findRezKonvUnit(const UnitTable& table, std::string_view column);

}  // namespace topfland
