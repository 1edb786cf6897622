// What the Meal-Master and the RezKonv reader share beyond the line reading: the field lines
// that begin with a colon, the preparation text lines, and finishing a recipe.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/exchange/recipe_import.h"

namespace topfland {

struct TextRecipeState {
    bool inRecipe = false;
    bool lastWasIngredient = false;  // the last ingredient-shaped line became a row
    // A row or a line of text has been read: "Categories:", "Yield:" and the like are no
    // longer header fields but text (until the next title line).
    bool headerDone = false;
    // A section heading is waiting for the row it belongs to.
    bool headingWaiting = false;
    // Columns by which this recipe's ingredient block stands right of where it belongs;
    // -1 until a row shows it.
    int indent = -1;
    // A line of text after the rows ended the ingredient block: the set-in is undone no more.
    bool blockEnded = false;
    // Right-hand ingredients of a two-column block, read once the block ends.
    std::vector<std::string> rightColumn;
};

// Handles one line (already converted from the DOS code page); false ends the import.
using TextLineHandler =
    std::function<bool(RecipeImport& import, TextRecipeState& state, std::string& line)>;

// Runs a whole import of ImportContext::importFileName with the given line grammar.
void runTextImport(ImportContext& context, const TextLineHandler& handleLine);

// The ":Stichwort", ":Note", ":Erfasser", ":Fingerprint", ":Datum" and ":Letzte Aender."
// lines; true when the line was one of them and is used up.
bool handleColonField(RecipeImport& import, const std::string& line);

// The line begins with one of the colon fields above that count only at the start of a line
// (":Stichwort      : " counts anywhere): a writer sets such a line of the text in by a
// blank, which the readers take off again.
bool startsWithColonField(std::string_view line);

// The text a reader keeps of a line of preparation text: the line without up to two leading
// blanks, or without kTextSetIn, which writers put in front where blanks would make a line
// look like a row.
std::string_view textAsRead(std::string_view line);

// A non-breaking space and a blank: other programs show it as a set-in by two, the readers
// take it off as they take off two blanks.
inline constexpr std::string_view kTextSetIn = "\xA0 ";

// The line a writer writes for a line of text so that its reader takes the line back as
// that same text (takenAsText tells whether the reader reads a written line as text): the
// line itself, or set in by one or two blanks, or by kTextSetIn. A line that no set-in
// saves (one holding a field marker such as "  Title: ") is written as the reader would
// have it least changed.
std::string textLineForReader(std::string_view textLine,
                              const std::function<bool(const std::string&)>& takenAsText);

// A line of preparation text: wrapped and appended, or dropped with a beep when the text is
// full. The line is used up: it is wrapped in place.
void appendPreparationLine(RecipeImport& import, std::string& line);

// A line of preparation text inside a recipe body: a heading still waiting for its row goes
// into the text first, and a line that is not blank ends the header. The line is used up.
void takePreparationLine(RecipeImport& import, TextRecipeState& state, std::string& line);

// A section heading for the next row. A heading that is still waiting (two headings in a
// row) is kept as a line of the preparation text.
void takeSectionHeading(RecipeImport& import, TextRecipeState& state, std::string_view heading);

// Puts text into the row being built and moves on; text longer than the row's field goes on
// in continuation rows ("- " and the rest, with noUnit as their unit code and name), so
// that nothing is cut.
void takeRowText(RecipeImport& import, TextRecipeState& state, std::string_view text,
                 std::string_view noUnit = "");

// The row text field holds this many characters.
inline constexpr std::size_t kRowTextLength = sizeof(IngredientLine::text) - 1;

// A "Categories:" or "Kategorien:" value: the first comma-separated piece is the category,
// the others (leading blanks removed) are appended to the keywords.
void takeCategoryList(RecipeImport& import, std::string_view value);

// Starts a recipe at a header line (a recipe begun before is dropped).
void startTextRecipe(RecipeImport& import, TextRecipeState& state);

// Finishes the recipe at its end marker: completes and stores it (or skips it), collects
// its names and starts afresh. False when the user ended the import in the compare dialog.
bool finishTextRecipe(RecipeImport& import, TextRecipeState& state);

// The text after the first occurrence of marker, or nothing.
bool valueAfter(std::string_view line, std::string_view marker, std::string_view& value);
bool startsWith(std::string_view line, std::string_view prefix);
// Converts a line to upper case in place (A-Z only).
void toUpperInPlace(std::string& line);

}  // namespace topfland
