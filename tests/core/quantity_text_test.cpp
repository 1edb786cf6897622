/*
 * Tests both directions between quantities and text: formatting a number in short or fixed-width
 * form, and reading numbers, fractions and quantity columns back. The readers never fail outright.
 * They return what they could make of the text, and the two that take a FakeInteraction report a
 * bad fraction through it, so those tests check value and message count together.
 */
#include "core/units/quantity_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "support/fake_platform.h"

namespace topfland {
namespace {

// Only some fractions get the slash form: 0.3333 is close enough to 1/3, while 0.6671 is too far
// from 2/3, and 0.75 stays decimal. Other values keep four significant digits, so 12.3456 gives
// "12.35". From 100 on the decimals are cut, not rounded: 100.9 gives "100".
TEST(QuantityText, ShortForm) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0.5, "1/2"},      {0.3333, "1/3"},
        {2.0 / 3, "2/3"},  {0.6671, "0.6671"},
        {0.25, "1/4"},     {0.125, "1/8"},
        {0.375, "3/8"},    {0.75, "0.75"},
        {0.999, "0.999"},  {1, "1"},
        {1.5, "1.5"},      {100, "100"},
        {100.9, "100"},    {250.75, "250"},
        {0, "0"},          {12.3456, "12.35"},
        {0.499, "0.499"},  {0.501, "0.501"},
        {-2, "-2"},        {2147483647.0, "2147483647"},
        {1e300, "1e+300"}, {std::numeric_limits<double>::infinity(), "inf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatQuantity(c.value), c.text) << c.value;
}

// The short form is padded on the left to seven characters. A longer number such as 1234567890 is
// kept whole and widens the field.
TEST(QuantityText, FixedForm) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0.5, "    1/2"},  {2, "      2"},     {1.5, "    1.5"},
        {1000, "   1000"}, {0.125, "    1/8"}, {250.5, "    250"},
        {0, "      0"},    {0.75, "   0.75"},  {1234567890, "1234567890"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatQuantityFixed(c.value), c.text) << c.value;
}

// Reads as much of the start as forms a decimal number and ignores the rest: "1e" gives 1 and
// "0x10" gives 0. Without a number, or when the value is too large for a double, the result is 0.
TEST(QuantityText, LeadingNumber) {
    struct Case {
        std::string text;
        double value;
    } cases[] = {
        {"2 EL", 2},
        {"  -1.5x", -1.5},
        {"+3", 3},
        {".5", 0.5},
        {"1.", 1},
        {"1e3g", 1000},
        {"1e", 1},
        {"ca.", 0},
        {"", 0},
        {".", 0},
        {"nan", 0},
        {"inf", 0},
        {"0x10", 0},
        {"1/2", 1},
        {"1e999", 0},
        {"1" + std::string(299, '0'), 1e299},
        {"9" + std::string(400, '9'), 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << c.text;
}

// Only the first eight characters count, so "1234567890" gives 12345678. The words in them are
// added up, 1 and 1/2 making 1.5, and a word without a number adds 0. A zero character ends the
// field, which is why that case passes its length explicitly.
TEST(QuantityText, QuantityColumns) {
    struct Case {
        std::string_view line;
        double value;
        int messages;
    } cases[] = {
        {"      2 EL Zucker", 2, 0}, {"  1 1/2 EL", 1.5, 0},
        {"  ca. 3 ", 3, 0},          {"  1/0   ", 1, 1},
        {"    1/3", 1.0 / 3, 0},     {"", 0, 0},
        {"  1/   x", 1, 1},          {"  0/0   ", 0, 0},
        {"1234567890", 12345678, 0}, {std::string_view("  2\0 3  ", 8), 2, 0},
    };
    for (const Case& c : cases) {
        testing::FakeInteraction ui;
        EXPECT_DOUBLE_EQ(parseQuantityField(ui, c.line), c.value) << c.line;
        EXPECT_EQ(static_cast<int>(ui.messages.size()), c.messages) << c.line;
    }
}

TEST(QuantityText, BadFractionNamesTheWord) {
    testing::FakeInteraction ui;
    parseQuantityField(ui, "  1/0   ");
    ASSERT_EQ(ui.messages.size(), 1u);
    // The message quotes just the faulty word, without the blanks around it.
    EXPECT_EQ(ui.messages[0].text, "Fehlerhaft formatierte Zutatenzeile:\n1/0");
}

// A missing, zero, negative or 0.5 denominator gives one message and the numerator as the value:
// "2/-4" yields 2. A word without a slash is read as a plain number.
TEST(QuantityText, Fractions) {
    struct Case {
        const char* word;
        double value;
        int messages;
    } cases[] = {
        {"1/2", 0.5, 0}, {"3/4", 0.75, 0}, {"1/0", 1, 1}, {"5/", 5, 1},
        {"1/0.5", 1, 1}, {"2/-4", 2, 1},   {"x/2", 0, 0}, {"3", 3, 0},
    };
    for (const Case& c : cases) {
        testing::FakeInteraction ui;
        EXPECT_DOUBLE_EQ(parseFraction(ui, c.word), c.value) << c.word;
        EXPECT_EQ(static_cast<int>(ui.messages.size()), c.messages) << c.word;
    }
}

}  // namespace
}  // namespace topfland
