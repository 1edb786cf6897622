/*
 * Tests the recipe editor's model without a window: the fields as typed go in as plain strings,
 * and the database's current header, rows and text buffer show the result. The row on show is an
 * index that can also point at the slot, the empty place after the last row. Scrolling, adding,
 * deleting and accepting take the typed fields over as they go, so a test passes the fields
 * belonging to the row then shown. The free functions for amounts, headings and row counts are
 * checked by themselves.
 */
#include "core/edit/recipe_editor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "support/ingredient_row.h"
#include "core/db/title_index.h"
#include "support/test_database.h"

namespace topfland {
namespace {

using testing::TestDatabase;

// Reading stops at the first character that no longer fits: "2 Bund" gives 2, and "2e" without an
// exponent gives 2 as well. A zero denominator is ignored, so "3/0" is 3. A leading hyphen is a
// sign, a later one marks a range: "-3" is minus three, "2-3" is 3.
TEST(EditorAmount, TakesTheNumberTheFieldBeginsWithDecimalCommaAndFractionsIncluded) {
    struct Case {
        const char* typed;
        double amount;
    } cases[] = {
        {"1,5", 1.5},
        {"0.5", 0.5},
        {"1/2", 0.5},
        {"1 1/2", 1.5},
        {"3/0", 3},
        {" 2", 2},
        {"abc", 0},
        {"", 0},
        {"-3", -3},
        {"+4", 4},
        {".5", 0.5},
        {",25", 0.25},
        {"1e2", 100},
        {"2e", 2},
        {"2 Bund", 2},
        {"1234567", 123456},  // 6 characters count
        // Ranges count with their upper end.
        {"2-3", 3},
        {"1,5-2", 2},
        {"1 - 2", 2},
        {"2-", 2},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(parseAmount(c.typed), c.amount) << c.typed;
}

std::string centred(const std::string& section) {
    char field[78];
    setFieldText(field, section);
    centreSection(field);
    return std::string(fieldText(field));
}

// Names of up to 39 characters get (64 - length) / 2 dashes on each side, rounded down. "Teig"
// gets 30 and fills 64; an odd length such as 39 gets 12 and ends at 63. From 40 on, and when
// empty, the text is left as it is.
TEST(EditorSection, ShortSectionsBecomeHeadingsBetweenDashes) {
    EXPECT_EQ(centred("Teig"), std::string(30, '-') + "Teig" + std::string(30, '-'));
    EXPECT_EQ(centred("Füllung"), std::string(28, '-') + "Füllung" + std::string(28, '-'));
    // 28 + 7 + 28 is 63 only if "ü" is a single byte. In UTF-8 the name would have 8 bytes and the
    // heading 64.
    EXPECT_EQ(centred("Füllung").size(), 63u);
    const std::string longest(39, 'x');
    EXPECT_EQ(centred(longest), std::string(12, '-') + longest + std::string(12, '-'));
    // An already set-off heading is padded again: the editor cannot tell it from a name.
    EXPECT_EQ(centred("---Teig---"), std::string(27, '-') + "---Teig---" + std::string(27, '-'));
    const std::string tooLong(40, 'y');
    EXPECT_EQ(centred(tooLong), tooLong);
    EXPECT_EQ(centred(""), "");
}

using testing::row;

TEST(EditorRows, TheFirstEmptyRowEndsTheRecipe) {
    std::vector<IngredientLine> rows(kMaxIngredientRows);
    EXPECT_EQ(countRows(rows.data()), 0);
    rows[0] = row(2, "El", "Zucker");
    rows[1] = row(0, " ", "");  // the blank unit makes an empty-looking row count
    rows[2] = row(0, "", "", "Teig");
    setFieldText(rows[2].unitCode, "tb");
    rows[2].exchangeQuantity = 3;  // section, code and exchange copy do not count
    // Stands behind the first empty row, so it is not counted.
    rows[3] = row(1, "", "Mehl");
    EXPECT_TRUE(isEmptyRow(rows[2]));
    EXPECT_EQ(countRows(rows.data()), 2);

    for (IngredientLine& line : rows)
        line = row(1, "", "x");
    // A full array has no empty row to stop at; counting must end at the limit.
    EXPECT_EQ(countRows(rows.data()), kMaxIngredientRows);
}

// The editor working on a recipe of five rows "row 1".."row 5" with amounts 1..5.
class EditorModel : public ::testing::Test {
  protected:
    // Brings the database into the state the editor works on: the stored recipe is read and its
    // header made the current one. The current position is set too, so that the shown recipe is
    // known by its place.
    EditorModel() {
        buildUnitTable(units);
        t.add("Apfelkuchen", 5, "Backen.");
        t.db.currentHeader = t.read(0);
        t.db.currentPos = 0;
    }

    // The fields as the dialog would show them for this row, so passing them back leaves the row's
    // amount and text unchanged. Unit row 0 is the blank unit.
    EditorFields fieldsOfRow(int index) const {
        EditorFields fields;
        fields.title = "Apfelkuchen";
        fields.instructions = "Backen.";
        const IngredientLine& line = t.db.currentRows[index];
        fields.amount = amountFieldText(line.quantity);
        fields.text = std::string(fieldText(line.text));
        fields.section = std::string(fieldText(line.section));
        fields.unitRow = 0;
        return fields;
    }

    std::string textOf(int index) const {
        return std::string(fieldText(t.db.currentRows[index].text));
    }

    TestDatabase t;
    UnitTable units{};
    // Members are built in the order of their declaration, so the database and the unit table have
    // to stand above the editor that is constructed from them.
    RecipeEditor editor{t.db, units};
};

TEST_F(EditorModel, TakesTheRowFieldsIntoTheShownRow) {
    EditorFields fields = fieldsOfRow(0);
    fields.amount = "0.5";
    fields.unitRow = 4;  // "tb", "El"
    fields.text = std::string(60, 'z');
    fields.section = "Teig";
    editor.takeRowFields(fields);
    // A reference into the current rows, so the checks after the second call below see the new
    // values.
    const IngredientLine& line = t.db.currentRows[0];
    EXPECT_EQ(line.quantity, 0.5);
    EXPECT_EQ(line.exchangeQuantity, 0.5);
    EXPECT_EQ(fieldText(line.unitCode), "tb");
    EXPECT_EQ(fieldText(line.unit), "El");
    EXPECT_EQ(fieldText(line.text), std::string(49, 'z'));
    EXPECT_EQ(fieldText(line.section).size(), 64u);
    // With -1 as the shown row the list begins at the first row. The leading "-" marks a row with
    // a section, and 0.5 is listed as "1/2".
    EXPECT_EQ(rowListLines(t.db, -1).front(), "-\t1/2\tEl\t" + std::string(49, 'z'));

    fields.amount = "1,5";
    // No unit selected: the code and name from the call before must be cleared, not kept.
    fields.unitRow = -1;
    editor.takeRowFields(fields);
    EXPECT_EQ(line.quantity, 1.5);
    EXPECT_EQ(fieldText(line.unitCode), "");
    EXPECT_EQ(fieldText(line.unit), "");
}

TEST_F(EditorModel, ReadsTheHeaderFieldsCutToTheirFields) {
    EditorFields fields = fieldsOfRow(0);
    fields.title = std::string(80, 't');
    fields.keywords = "Kuchen,Obst";
    fields.category = std::string(45, 'c');
    fields.date = "01.02.2026xyz";
    fields.author = "Anna";
    fields.servings = "12 Stück";
    fields.instructions = "Eine Stunde backen.";
    editor.readFields(fields);
    const RecipeHeader& header = t.db.currentHeader;
    // Each value is cut to the room in its field: 67 characters for the title, 39 for the
    // category, 11 for the date.
    EXPECT_EQ(fieldText(header.title), std::string(67, 't'));
    EXPECT_EQ(fieldText(header.keywords), "Kuchen,Obst");
    EXPECT_EQ(fieldText(header.category), std::string(39, 'c'));
    EXPECT_EQ(fieldText(header.date), "01.02.2026x");
    EXPECT_EQ(fieldText(header.author), "Anna");
    EXPECT_EQ(fieldText(header.servings), "12 Stück");
    // The count is not typed anywhere; it is taken from the rows at each read.
    EXPECT_EQ(int{header.ingredientCount}, 5);
    EXPECT_STREQ(t.db.recordBuffer.data(), "Eine Stunde backen.");
}

TEST_F(EditorModel, AppendedEmptyRowCountsAndTheFieldsMoveToTheNewSlot) {
    EditorFields empty = fieldsOfRow(0);
    empty.amount.clear();
    empty.text.clear();
    empty.section.clear();
    // The typed fields fill the new sixth row, not the one shown, and the editor moves on to index
    // 6, the slot behind it. The blank unit written into the row is what makes it count although
    // it is otherwise empty.
    ASSERT_TRUE(editor.append(empty));
    EXPECT_EQ(editor.rowCount(), 6);
    EXPECT_EQ(editor.currentRow(), 6);
    EXPECT_EQ(fieldText(t.db.currentRows[5].unit), " ");
    EXPECT_EQ(textOf(0), "row 1");  // the row shown before is left as it was
}

TEST_F(EditorModel, InsertInTheMiddleGivesSixRowsAndNoExtraLine) {
    editor.scroll(ScrollRequest::lineDown, 0, fieldsOfRow(0));
    editor.scroll(ScrollRequest::lineDown, 0, fieldsOfRow(1));
    ASSERT_EQ(editor.currentRow(), 2);
    EditorFields fields = fieldsOfRow(2);
    fields.amount = "250";
    fields.unitRow = 17;  // "g"
    fields.text = "Mehl";
    // The fields become a new row at the shown index 2, the old "row 3" moves down to 3 with its
    // amount intact, and the position stays.
    ASSERT_TRUE(editor.insert(fields));
    EXPECT_EQ(editor.rowCount(), 6);
    const std::vector<std::string> expected = {"row 1", "row 2", "Mehl", "row 3", "row 4", "row 5"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(textOf(i), expected[i]) << i;
    // Rows 4 to 6 and the empty slot follow the row shown.
    EXPECT_EQ(
        rowListLines(t.db, editor.currentRow()),
        (std::vector<std::string>{"\t3\t\trow 3", "\t4\t\trow 4", "\t5\t\trow 5", "\t \t\t"}));
}

TEST_F(EditorModel, DeleteKeepsTheTypedHeaderAndMovesUp) {
    editor.scroll(ScrollRequest::lineDown, 0, fieldsOfRow(0));
    EditorFields fields = fieldsOfRow(1);
    fields.title = "Zwetschgenkuchen";
    fields.servings = "4";
    fields.instructions = "Anders backen.";
    // Index 1 goes, the rows below close up and the last place is emptied, so the first empty row
    // still marks the end. The header and text typed so far are taken over as well; otherwise
    // deleting a row would lose them.
    ASSERT_TRUE(editor.remove(fields));
    EXPECT_EQ(editor.rowCount(), 4);
    EXPECT_EQ(editor.currentRow(), 0);
    EXPECT_EQ(textOf(1), "row 3");
    EXPECT_TRUE(isEmptyRow(t.db.currentRows[4]));
    EXPECT_EQ(fieldText(t.db.currentHeader.title), "Zwetschgenkuchen");
    EXPECT_EQ(fieldText(t.db.currentHeader.servings), "4");
    EXPECT_STREQ(t.db.recordBuffer.data(), "Anders backen.");

    // The empty slot cannot be deleted.
    editor.scroll(ScrollRequest::thumbTrack, 4, fieldsOfRow(0));
    ASSERT_EQ(editor.currentRow(), 4);
    EXPECT_FALSE(editor.remove(fieldsOfRow(4)));
}

TEST_F(EditorModel, TheSlotBecomesARowOnlyWithSomethingTypedIntoIt) {
    // Five rows are fewer than a page, so the jump ends at the slot, index 5.
    editor.scroll(ScrollRequest::pageDown, 0, fieldsOfRow(0));
    ASSERT_EQ(editor.currentRow(), 5);
    EditorFields slot = fieldsOfRow(5);  // nothing typed, the blank unit selected
    // A blank in the amount field is not an entry.
    slot.amount = " ";
    editor.scroll(ScrollRequest::lineDown, 0, slot);
    EXPECT_EQ(editor.currentRow(), 5);  // never past the slot
    editor.scroll(ScrollRequest::lineUp, 0, slot);
    EXPECT_EQ(editor.currentRow(), 4);
    EXPECT_EQ(editor.rowCount(), 5) << "looking at the slot adds no row";
    EXPECT_TRUE(isEmptyRow(t.db.currentRows[5]));

    // A thumb position beyond the end is limited to the slot.
    editor.scroll(ScrollRequest::thumbTrack, 900, fieldsOfRow(4));
    EXPECT_EQ(editor.currentRow(), 5);
    slot.section = "Guss";
    editor.scroll(ScrollRequest::lineUp, 0, slot);
    EXPECT_EQ(editor.rowCount(), 6) << "a heading typed into the slot is a row";
    // A section alone does not make a row count, so the editor writes the blank unit into it.
    // Without that, countRows would stop here and the heading would be lost.
    EXPECT_EQ(fieldText(t.db.currentRows[5].unit), " ");
    editor.scroll(ScrollRequest::pageUp, 0, fieldsOfRow(4));
    EXPECT_EQ(editor.currentRow(), 0);
    editor.scroll(ScrollRequest::other, 0, fieldsOfRow(0));
    EXPECT_EQ(editor.currentRow(), 0);

    // Accepted with the new slot shown, the recipe keeps its six rows.
    editor.scroll(ScrollRequest::thumbTrack, 900, fieldsOfRow(0));
    ASSERT_EQ(editor.currentRow(), 6);
    editor.accept(fieldsOfRow(6), -1);
    EXPECT_EQ(editor.rowCount(), 6);
    EXPECT_TRUE(isEmptyRow(t.db.currentRows[6]));
}

TEST_F(EditorModel, EmptyRowInTheMiddleCutsTheRecipeAtTheNextRead) {
    t.db.currentRows[2] = IngredientLine{};
    editor.readFields(fieldsOfRow(0));
    // Rows 4 and 5 still lie in the array, but counting ends at the gap at index 2.
    EXPECT_EQ(editor.rowCount(), 2);
}

TEST_F(EditorModel, FullRecipeTakesNoMoreRows) {
    for (int i = 0; i < kMaxIngredientRows; ++i)
        t.db.currentRows[i] = row(1, "", "x");
    editor.readFields(fieldsOfRow(0));
    ASSERT_EQ(editor.rowCount(), kMaxIngredientRows);
    // With every place taken there is no slot either, so adding is refused at both the end and the
    // middle.
    EXPECT_FALSE(editor.append(fieldsOfRow(0)));
    EXPECT_FALSE(editor.insert(fieldsOfRow(0)));
    // Without a slot the last row is as far as the fields go, and it is not listed twice.
    editor.scroll(ScrollRequest::thumbTrack, kMaxIngredientRows, fieldsOfRow(0));
    EXPECT_EQ(editor.currentRow(), kMaxIngredientRows - 1);
    EXPECT_TRUE(rowListLines(t.db, editor.currentRow()).empty());
    ASSERT_TRUE(editor.remove(fieldsOfRow(0)));
    EXPECT_EQ(editor.rowCount(), kMaxIngredientRows - 1);
}

TEST_F(EditorModel, AcceptTakesCookbookRowAndPictureFlag) {
    t.db.currentEntry.flags = 0;
    // The picture flag follows from the path: with a path set, accept turns on the flag that was
    // cleared above.
    std::strcpy(t.db.currentPicturePath.data(), "bilder\\kuchen.jpg");
    EditorFields fields = fieldsOfRow(0);
    fields.text = "Äpfel";
    editor.accept(fields, 7);
    EXPECT_EQ(int{t.db.currentEntry.cookbook}, 7);
    EXPECT_TRUE(t.db.currentEntry.flags & hasPicture);
    EXPECT_EQ(textOf(0), "Äpfel");

    editor.accept(fields, -1);  // no cookbook chosen: the entry keeps its own
    EXPECT_EQ(int{t.db.currentEntry.cookbook}, 7);
}

TEST_F(EditorModel, CancelReadsTheStoredRecipeAgain) {
    EditorFields fields = fieldsOfRow(0);
    fields.title = "Anders";
    // Changes both the title and the rows in memory. Cancel has to bring back all of it, the count
    // of 5 and the instructions included.
    editor.remove(fields);
    editor.cancel();
    EXPECT_EQ(fieldText(t.db.currentHeader.title), "Apfelkuchen");
    EXPECT_EQ(int{t.db.currentHeader.ingredientCount}, 5);
    EXPECT_EQ(textOf(0), "row 1");
    EXPECT_STREQ(t.db.recordBuffer.data(), "Backen.");
}

TEST(EditorRefill, AmountFieldAndRowNumber) {
    // Zero shows as an empty field, not "0". The field uses a decimal point, which parseAmount
    // reads back, while the row list shows fractions.
    EXPECT_EQ(amountFieldText(0), "");
    EXPECT_EQ(amountFieldText(0.5), "0.5");
    EXPECT_EQ(amountFieldText(250), "250");
    // Row numbers are shown from 1, indexes count from 0.
    EXPECT_EQ(rowNumberText(0), "#1");
    EXPECT_EQ(rowNumberText(41), "#42");
}

}  // namespace
}  // namespace topfland
