// The recipe editor's model: the shown recipe edited in place (header, rows, text), with
// one ingredient row at a time in the row fields. The dialog hands over what its fields
// hold; everything it does to the recipe happens here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/db/database.h"
#include "core/units/unit_table.h"

namespace topfland {

// What the editor's fields hold when it reads them back.
struct EditorFields {
    std::string title;
    std::string keywords;
    std::string category;
    std::string author;
    std::string date;
    std::string servings;
    std::string instructions;
    // The row fields.
    std::string amount;
    std::string section;
    std::string text;
    int unitRow = -1;  // unit-table row of the selected unit; -1 when none is selected
};

// The amount typed into the row: the decimal number its first 6 characters begin with, 0
// when they begin with none. "1,5" gives 1.5, "1/2" gives 0.5, a range "2-3" its upper end.
double parseAmount(std::string_view text);

// A short section name becomes a heading set off by dashes on both sides, so that it stands
// out in the ingredient list: 1 to 39 characters get (64 - length) / 2 dashes on each side,
// cut to 74 characters. Empty and longer sections stay as they are.
void centreSection(char (&section)[78]);

// A row counts as empty when it has no amount, no unit and no text.
bool isEmptyRow(const IngredientLine& row);
// The number of rows before the first empty one, at most kMaxIngredientRows.
int countRows(const IngredientLine* rows);

enum class ScrollRequest { lineUp, lineDown, pageUp, pageDown, thumbTrack, other };

class RecipeEditor {
  public:
    RecipeEditor(Database& db, const UnitTable& units) : db_(db), units_(units) {}

    // The row shown in the row fields: 0 to ingredientCount, where ingredientCount is the
    // empty slot after the last row.
    int currentRow() const { return currentRow_; }
    int rowCount() const { return db_.currentHeader.ingredientCount; }

    // Counts the rows again and takes the header fields and the text into the recipe.
    void readFields(const EditorFields& fields);
    // readFields, then the row fields into the row shown.
    void takeRowFields(const EditorFields& fields);

    // The row buttons; each answers whether the recipe changed (and the fields need a
    // refill). A full recipe takes no more rows.
    bool append(const EditorFields& fields);
    bool insert(const EditorFields& fields);
    bool remove(const EditorFields& fields);
    // Takes the row fields, then moves to another row. The slot after the last row, looked
    // at or accepted with nothing typed into it, stays the slot and adds no row.
    void scroll(ScrollRequest request, int thumb, const EditorFields& fields);

    // Takes everything into the shown recipe: the cookbook chosen (-1: none), the row, the
    // fields; a recipe naming a picture gets the picture flag.
    void accept(const EditorFields& fields, int cookbook);
    // Throws away every change: the recipe is read again from the database.
    void cancel();

  private:
    void setCurrentRow(int row);
    // takeRowFields, but readFields alone while the fields show the slot with nothing typed.
    void takeTypedRowFields(const EditorFields& fields);

    Database& db_;
    const UnitTable& units_;
    int currentRow_ = 0;
};

// The amount field of a row: the amount in "%g" form, empty when there is none.
std::string amountFieldText(double amount);
// The row number shown above the row fields: "#1" for the first row.
std::string rowNumberText(int currentRow);
// The lines of the list below the row fields: the rows after currentRow up to the empty
// slot (while the recipe has room for one); while currentRow is the slot itself, nothing
// follows, and the list holds the rows before it instead, so that a recipe being typed
// row by row stays in sight. Each line is section mark, amount, unit and text separated by
// tabs.
std::vector<std::string> rowListLines(const Database& db, int currentRow);

}  // namespace topfland
