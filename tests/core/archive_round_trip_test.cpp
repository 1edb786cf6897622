// A generated archive of 10,000 recipes imported, exported as Meal-Master and as B&S and
// imported again: every field of every recipe is compared. What a format cannot carry is
// named and counted; any other difference fails.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/exchange/bs_reader.h"
#include "core/exchange/bs_writer.h"
#include "core/exchange/meal_master_reader.h"
#include "core/exchange/meal_master_writer.h"
#include "core/exchange/sample_generator.h"
#include "core/units/quantity_text.h"
#include "support/import_fixture.h"

namespace topfland {
namespace {

// Also the index range of the comparison loop, so every import is asserted to hold exactly this
// many recipes before any two are paired.
constexpr int kRecipes = 10000;

// Strings are owned copies of the fixture's fixed-size fields, so a row stays comparable after the
// fixture has read further recipes.
struct Row {
    double quantity = 0;
    double exchangeQuantity = 0;
    std::string code;
    std::string unit;
    std::string text;
    std::string section;
};

struct Recipe {
    RecipeHeader header{};
    std::vector<Row> rows;
    std::string text;
};

// Continuation rows ("- ..." without quantity or heading) joined to the row they continue:
// the formats break long texts differently, the words stay the same.
std::vector<Row> joinedRows(const std::vector<Row>& rows) {
    // A text stored as "Zwiebel, fein gehackt und" and "- in Ringe geschnitten" comes out as one
    // row, however many pieces it was cut into. A continuation keeps nothing but its words; its
    // unit is dropped.
    std::vector<Row> joined;
    for (const Row& row : rows) {
        // A first row that starts with "- " has nothing to continue and is kept as it is. A
        // quantity or a section heading also makes a row stand for itself.
        if (!joined.empty() && row.quantity == 0 && row.section.empty() &&
            row.text.starts_with("- ")) {
            // The two characters "- " go and one blank takes the place of the break, which
            // restores the spacing between the words.
            joined.back().text += " " + row.text.substr(2);
        } else {
            joined.push_back(row);
        }
    }
    return joined;
}

// Results are in index order, and the comparison pairs recipes by that index, so both databases
// must put the same recipe at the same place.
std::vector<Recipe> readAll(testing::ImportFixture& fx) {
    std::vector<Recipe> recipes;
    for (std::int32_t i = 0; i < fx.count(); ++i) {
        Recipe recipe;
        // Must come before row() and text(), which speak of the recipe read last.
        recipe.header = fx.base.read(i);
        for (int r = 0; r < recipe.header.ingredientCount; ++r) {
            const IngredientLine& line = fx.row(r);
            recipe.rows.push_back(
                {line.quantity, line.exchangeQuantity, std::string(fieldText(line.unitCode)),
                 std::string(fieldText(line.unit)), std::string(fieldText(line.text)),
                 std::string(fieldText(line.section))});
        }
        recipe.text = fx.text();
        recipes.push_back(std::move(recipe));
    }
    return recipes;
}

enum class Format { mealMaster, bs };

// Counts what differs for a reason of the format; reports anything else.
class Comparison {
  public:
    explicit Comparison(Format format) : format_(format) {}

    void compare(const Recipe& was, const Recipe& is) {
        // Set first, because fail() puts it before every message about this recipe.
        title_ = std::string(fieldText(was.header.title));
        field("title", fieldText(was.header.title), fieldText(is.header.title), nullptr);
        compareHeader(was.header, is.header);
        const std::vector<Row> wasRows = joinedRows(was.rows);
        const std::vector<Row> isRows = joinedRows(is.rows);
        // Counted only if joining removes the difference: a text cut into two rows before and
        // three now is one joined row both times.
        if (was.rows.size() != is.rows.size() && wasRows.size() == isRows.size())
            ++counts["long row texts broken at other places into continuation rows"];
        // Pairing rows of unequal lists would run past the shorter one, so the recipe is given up
        // here and its text is not compared.
        if (wasRows.size() != isRows.size()) {
            fail("row count", std::to_string(wasRows.size()), std::to_string(isRows.size()));
            return;
        }
        for (std::size_t i = 0; i < wasRows.size(); ++i)
            compareRow(wasRows[i], isRows[i]);
        compareText(was.text, is.text);
    }

    std::map<std::string, int> counts;
    int failures = 0;

  private:
    void fail(const std::string& what, std::string_view was, std::string_view is) {
        // The counter goes up for every failure, but only the first 20 are printed. The test still
        // sees the full number, without thousands of lines from one repeated difference.
        if (++failures <= 20)
            ADD_FAILURE() << title_ << ": " << what << " was «" << was << "», is «" << is << "»";
    }

    // Equal, or differs for the named reason (reason nullptr: must be equal).
    void field(const std::string& what, std::string_view was, std::string_view is,
               const char* reason, bool allowed = true) {
        // Equality is tested first, so a reason is counted only where something really changed. A
        // reason whose condition does not hold fails just like no reason at all.
        if (was == is)
            return;
        if (reason && allowed) {
            ++counts[reason];
            return;
        }
        fail(what, was, is);
    }

    void compareHeader(const RecipeHeader& was, const RecipeHeader& is) {
        const std::string_view servings = fieldText(was.servings);
        if (format_ == Format::mealMaster) {
            // Only this one replacement is excused: "4" coming back as "1 Portion" has a leading
            // number and fails.
            field("servings", servings, fieldText(is.servings),
                  "servings without a leading number written as \"1 Portion\"",
                  leadingInteger(servings) == 0 && fieldText(is.servings) == "1 Portion");
            // The category list holds 62 characters and five names.
            const std::string wasList =
                std::string(fieldText(was.category)) + "," + std::string(fieldText(was.keywords));
            // Category and keywords are compared as one list, "Kuchen" and "Backen" as
            // "Kuchen,Backen", so it does not matter which of the two fields a name comes back in.
            const std::string isList =
                std::string(fieldText(is.category)) + "," + std::string(fieldText(is.keywords));
            // A list that starts with a comma had no category. Differences are then counted
            // whatever the length, as they are for lists of more than 62 characters.
            field("category and keywords", wasList, isList,
                  "category list cut to 62 characters and five names",
                  wasList.size() > 62 || wasList.starts_with(","));
            if (was.rating != is.rating)
                fail("rating", std::to_string(was.rating), std::to_string(is.rating));
        } else {
            const int number = leadingInteger(servings);
            // The expected value is worked out here: "4 Portionen" must come back as "4", and
            // servings without a positive number as "1".
            field("servings", servings, fieldText(is.servings),
                  "B&S keeps the number of servings only",
                  fieldText(is.servings) == (number > 0 ? std::to_string(number) : "1"));
            field("category", fieldText(was.category), fieldText(is.category), nullptr);
            field("keywords", fieldText(was.keywords), fieldText(is.keywords),
                  "B&S reads keywords only up to 80 characters",
                  fieldText(was.keywords).size() >= 80);
            // A rating may be lost, which gives 0, but must not turn into another one.
            if (was.rating != is.rating) {
                if (is.rating == 0)
                    ++counts["B&S has no rating"];
                else
                    fail("rating", std::to_string(was.rating), std::to_string(is.rating));
            }
        }
        field("author", fieldText(was.author), fieldText(is.author), nullptr);
        field("date", fieldText(was.date), fieldText(is.date), nullptr);
    }

    void compareRow(const Row& was, const Row& is) {
        if (was.quantity != is.quantity || was.exchangeQuantity != is.exchangeQuantity) {
            // The written form: four significant digits (whole numbers above 100) in
            // Meal-Master, six in B&S.
            const double digits = format_ == Format::mealMaster ? 5e-4 : 5e-6;
            // The tolerance grows with the quantity but not below that for 1. For 2.33333333,
            // Meal-Master may be off by about 0.0012, so 2.333 passes. 250.5 written as 250 is off
            // by 0.5 where 0.125 is allowed, hence the separate test for cut decimals.
            const bool rounded =
                std::fabs(was.quantity - is.quantity) <= digits * std::max(1.0, was.quantity) ||
                (format_ == Format::mealMaster && was.quantity > 100 &&
                 is.quantity == std::trunc(was.quantity));
            // The exchange quantity read back is held against the quantity beside it: after an
            // import both must be the same number.
            if (rounded && is.quantity == is.exchangeQuantity)
                ++counts["quantity rounded to the digits the format writes"];
            else
                fail("quantity of " + was.text, std::to_string(was.quantity),
                     std::to_string(is.quantity));
        }
        // The blank code " " and the empty one both mean a row without a unit.
        const bool noUnit = was.code == " " || was.code.empty();
        // The order of the branches matters: a unit lost for want of a quantity is counted here,
        // while one that survived goes on to the strict comparison in the last branch.
        if (format_ == Format::bs && was.quantity == 0 && !noUnit && is.code.empty()) {
            ++counts["B&S writes no unit for a row without quantity"];
        } else if (format_ == Format::bs && noUnit) {
            field("unit code", was.code, is.code, "B&S has no blank unit code", is.code.empty());
            field("unit", was.unit, is.unit, "B&S has no blank unit code", is.unit.empty());
        } else {
            // Meal-Master rows always end up here, so even the blank code " " must come back
            // unchanged.
            field("unit code of " + was.text, was.code, is.code, nullptr);
            field("unit of " + was.text, was.unit, is.unit, nullptr);
        }
        // Can be strict because both sides went through joinedRows().
        field("row text", was.text, is.text, nullptr);
        field("section", was.section, is.section, nullptr);
    }

    // The words and signs of a text, without the line breaks and blanks between them.
    static std::string words(const std::string& text) {
        // "in Ringe\r\nschneiden" and "in Ringe schneiden" both become "inRingeschneiden". Blanks
        // inside a line count for nothing either, so "ab c" equals "a bc".
        std::string result;
        for (const char c : text) {
            if (c != '\r' && c != '\n' && c != ' ')
                result += c;
        }
        return result;
    }

    void compareText(const std::string& was, const std::string& is) {
        if (was == is)
            return;
        // Tested before the words, which would match here too and put the difference under the
        // wrong reason.
        if (format_ == Format::bs && is == was + "\r\n") {
            ++counts["B&S text ends with a line end"];
            return;
        }
        if (words(was) == words(is)) {
            ++counts["text lines broken at other places (the writer's or reader's width)"];
            return;
        }
        fail("text", was, is);
    }

    Format format_;
    std::string title_;
};

TEST(ArchiveRoundTrip, TenThousandRecipesThroughMealMasterAndBs) {
    testing::ImportFixture source;
    // Set for the source only. The targets go without it, so an author found there must have come
    // through the exported file.
    source.context.defaultAuthor = "Importeur";
    source.writeImportFile(generateSampleFile(SampleFormat::mealMaster, kRecipes, 22));
    source.base.db.turboMode = true;
    importMealMaster(source.context);
    ASSERT_EQ(source.count(), kRecipes);
    EXPECT_TRUE(source.ui.messages.empty());
    // The reference is the first import, not the generated file: what the reader already changed
    // on the way in does not show as a difference.
    const std::vector<Recipe> imported = readAll(source);

    for (const Format format : {Format::mealMaster, Format::bs}) {
        const char* name = format == Format::mealMaster ? "Meal-Master" : "B&S";
        // A new fixture for each format, so the second import does not meet the recipes of the
        // first.
        testing::ImportFixture target;
        // The file lies in the source's folder: the export writes it there and the target imports
        // it from the same path.
        target.context.importFileName =
            source.base.folder.file(format == Format::mealMaster ? "ALLE.MM" : "ALLE.TXT");
        if (format == Format::mealMaster) {
            // A failed export ends the test here, before an import from a file that may not be
            // there.
            ASSERT_TRUE(
                exportMealMaster(source.base.db, false, target.context.importFileName, kAllMarked));
            target.base.db.turboMode = true;
            importMealMaster(target.context);
        } else {
            ASSERT_TRUE(exportBs(source.base.db, target.context.importFileName));
            target.base.db.turboMode = true;
            importBs(target.context);
        }
        ASSERT_EQ(target.count(), kRecipes) << name;
        EXPECT_TRUE(target.ui.messages.empty()) << name;
        const std::vector<Recipe> back = readAll(target);
        Comparison comparison(format);
        for (int i = 0; i < kRecipes; ++i)
            comparison.compare(imported[static_cast<std::size_t>(i)],
                               back[static_cast<std::size_t>(i)]);
        // Takes in the failures beyond the 20 printed ones.
        EXPECT_EQ(comparison.failures, 0) << name;
        std::cout << name << ": what the format cannot carry, in recipes or rows:\n";
        for (const auto& [reason, count] : comparison.counts)
            std::cout << "  " << count << "  " << reason << "\n";
    }
}

}  // namespace
}  // namespace topfland
