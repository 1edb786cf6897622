/*
 * Tests a fixed table of measuring units and the functions that match text against it. The table
 * is built once per test; each row pairs a short code with a name, and row 0 is the blank unit.
 * One function rewrites a code in place and fetches its name, one converts a quantity together
 * with its code, and the others only tell whether a text is a unit or which row it belongs to.
 * They differ in how much padding, punctuation and spelling they accept, so their cases cannot be
 * swapped.
 */
#include "core/units/unit_table.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/common/fixed_text.h"
#include "support/fake_platform.h"

namespace topfland {
namespace {

class UnitTableTest : public ::testing::Test {
  protected:
    // GoogleTest makes a new fixture object for each test, so a table overwritten in one test does
    // not reach the next.
    void SetUp() override { buildUnitTable(table); }
    UnitTable table;
    testing::FakeInteraction ui;
};

TEST_F(UnitTableTest, HoldsSixtyRowsAndZeroedSpareSlots) {
    EXPECT_EQ(table.count, 60);
    EXPECT_EQ(fieldText(table.rows[0].code), " ");
    EXPECT_EQ(fieldText(table.rows[0].name), " ");
    EXPECT_EQ(fieldText(table.rows[27].name), "Stück");
    EXPECT_EQ(fieldText(table.rows[41].name), "groß");
    EXPECT_EQ(fieldText(table.rows[59].code), "qt");
    // Whole slots are compared byte by byte, so leftovers behind a terminator would show up too.
    const UnitEntry zero{};
    for (int i = 60; i < kUnitSlots; ++i) {
        EXPECT_EQ(std::memcmp(&table.rows[i], &zero, sizeof zero), 0) << i;
    }
}

TEST_F(UnitTableTest, RebuildingClearsWhateverWasThere) {
    // This also dirties the slots above the 60 rows; row 70 is checked below because filling the
    // rows alone would not clear it.
    std::memset(&table, 'x', sizeof table);
    buildUnitTable(table);
    EXPECT_EQ(table.count, 60);
    EXPECT_EQ(table.rows[70].code[0], 0);
}

// Case, outer blanks and a final point do not matter, and several spellings share a code: EL and
// TB both give tb. Two blanks select the blank row, but a single blank ends as an empty code
// without a name. zz and 9 are emptied with a warning, while bx is kept without a name or a
// message.
TEST_F(UnitTableTest, NormalizeUnitCode) {
    struct Case {
        const char* code;
        const char* expectedCode;
        const char* expectedName;  // "~" = the name buffer is left alone
        bool message;
    } cases[] = {
        {"TB", "tb", "Essl.", false},  {"EL", "tb", "Essl.", false},
        {"tl", "ts", "Teel.", false},  {"g ", "g", "g", false},
        {"gr", "g", "g", false},       {"Pr", "pn", "Prise", false},
        {"p", "pk", "Pack.", false},   {"St", "x", "pro Rezept", false},
        {"s", "sl", "Scheib.", false}, {"bd", "bn", "Bund", false},
        {"b", "cn", "Dose", false},    {"ta", "c", "Tasse/n", false},
        {"  ", " ", " ", false},       {" x", "x", "pro Rezept", false},
        {" ", "", "~", false},         {"bx", "bx", "~", false},
        {"zz", "", "~", true},         {"9", "", "~", true},
        {"", "", "~", false},          {"l.", "l", "Ltr.", false},
        {"t.", "c", "Tasse/n", false}, {"d", "cn", "Dose", false},
        {"kg", "kg", "kg", false},
    };
    for (const Case& c : cases) {
        // The zeroed fourth byte ends the string, since strncpy adds no terminator when it copies
        // three characters.
        char code[4] = {};
        std::strncpy(code, c.code, 3);
        char name[20] = "~";
        ui.messages.clear();
        normalizeUnitCode(table, ui, "Apfelkuchen", code, name);
        EXPECT_STREQ(code, c.expectedCode) << "code '" << c.code << "'";
        EXPECT_STREQ(name, c.expectedName) << "code '" << c.code << "'";
        EXPECT_EQ(ui.messages.size(), c.message ? 1u : 0u) << "code '" << c.code << "'";
    }
}

// The warning shows the code after it was put into small letters, so ZZ appears as zz.
TEST_F(UnitTableTest, UnplaceableCodeNamesItAndTheRecipe) {
    char code[4] = "ZZ";
    char name[20] = "";
    normalizeUnitCode(table, ui, "Linsensuppe", code, name);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "Die Einheit:\rzz\nim Rezept:\nLinsensuppe\rkonnte nicht konvertiert werden.");
    EXPECT_EQ(ui.messages[0].kind, MessageKind::warning);
}

// The factors are round: 2 LB become 900 g at 450 each, and 3 ga become 12 l at 4 each. Spoon and
// cup codes keep their quantity, though El is still rewritten to tb. With a quantity of 0 even the
// code stays, as lb shows.
TEST_F(UnitTableTest, ConvertImportedUnit) {
    struct Case {
        double quantity;
        const char* code;
        double expectedQuantity;
        const char* expectedCode;
    } cases[] = {
        {1, "qt", 1, "l"},   {2, "pt", 1, "l"},   {0, "lb", 0, "lb"},  {5, "cl", 50, "ml"},
        {2, "LB", 900, "g"}, {1, "oz", 30, "g"},  {2, "fl", 60, "ml"}, {3, "ga", 12, "l"},
        {4, "cb", 4, "ml"},  {200, "cg", 2, "g"}, {5, "dl", 0.5, "l"}, {5, "dg", 0.5, "g"},
        {2, "El", 2, "tb"},  {2, "tl", 2, "ts"},  {1, "c", 1, "c"},    {1, "tb", 1, "tb"},
        {1, "in", 1, "in"},  {3, "", 3, ""},
    };
    for (const Case& c : cases) {
        double quantity = c.quantity;
        char code[4] = {};
        std::strncpy(code, c.code, 3);
        convertImportedUnit(quantity, code);
        EXPECT_DOUBLE_EQ(quantity, c.expectedQuantity) << c.code;
        EXPECT_STREQ(code, c.expectedCode) << c.code;
    }
}

// The code must stand at the left of three characters, with blanks behind it: "x  " counts and " x
// " does not. tbs fails although it begins with a known code.
TEST_F(UnitTableTest, MealMasterUnitField) {
    struct Case {
        const char* field;
        bool unit;
    } cases[] = {
        {"tb ", true}, {"   ", true},  {"x  ", true}, {"tbs", false}, {"zz ", false},
        {"TB ", true}, {" x ", false}, {"l  ", true}, {"oz ", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isMealMasterUnitField(table, c.field), c.unit) << c.field;
}

// The final point is not simply dropped: gr. and Pr. count, but kg. does not, although kg does.
// Names from the table, such as Essl. or Stück, are refused.
TEST_F(UnitTableTest, BsUnitToken) {
    struct Case {
        const char* word;
        bool unit;
    } cases[] = {
        {"EL", true},   {"Tl.", true},    {"g", true},       {"gr.", true},   {"x", true},
        {"kg.", false}, {"Essl.", false}, {"Tassen", false}, {"Eier", false}, {"Pr.", true},
        {"oz", true},   {"b", true},      {"q", true},       {"a", false},    {"z", false},
        {"kg", true},   {"Liter", false}, {"Stück", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isBsUnitToken(table, c.word), c.unit) << c.word;
}

// Padding on either side is ignored and a null character ends the text, so the ml column gives row
// 5 despite the letters behind it. A blank column is row 0, a valid answer, while an empty or
// unknown one gives -1; callers have to tell the two apart.
TEST_F(UnitTableTest, RezKonvUnitColumn) {
    struct Case {
        std::string_view column;
        int row;
    } cases[] = {
        {"EL        ", 4},
        {"   Prise  ", 47},
        {"          ", 0},
        {"Becher    ", -1},
        {"Essl.     ", 3},
        {"TL        ", 2},
        {"Liter     ", 11},
        {"g         ", 17},
        {"g", 17},
        {"", -1},
        {std::string_view("ml\0xx     ", 10), 5},
        {"pro Rezept", 33},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findRezKonvUnit(table, c.column), c.row) << "'" << c.column << "'";
    }
}

}  // namespace
}  // namespace topfland
