/*
 * Recipe rows become one shopping list: amounts are scaled, rows naming the same ingredient are
 * merged, and the result is sorted into groups and printed as text. The word forms and the group
 * table are tested first, because merging "Zwiebel" with "Zwiebeln" and placing the result depend
 * on them. The list tests then use fixed rows, and the last tests take recipes from a database. A
 * ShoppingList needs a built unit table, which both fixtures prepare in SetUp.
 */
#include "core/shopping/shopping_list.h"

#include <gtest/gtest.h>

#include "core/common/fixed_text.h"
#include "core/shopping/plural_forms.h"
#include "core/shopping/recipes_to_buy_for.h"
#include "support/recipe_generator.h"
#include "support/test_database.h"

namespace topfland {
namespace {

// Only the end of the text changes, or a vowel inside its last word: "rote Zwiebeln" keeps its
// "rote", and compounds such as "Bratäpfel" follow their last part.
TEST(PluralForms, SingularAndPluralOfIngredients) {
    struct Case {
        const char* plural;
        const char* singular;
    } cases[] = {
        {"Eier", "Ei"},
        {"Hühnereier", "Hühnerei"},
        {"Zwiebeln", "Zwiebel"},
        {"rote Zwiebeln", "rote Zwiebel"},
        {"Frühlingszwiebeln", "Frühlingszwiebel"},
        {"Kartoffeln", "Kartoffel"},
        {"Tomaten", "Tomate"},
        {"Bohnen", "Bohne"},
        {"Möhren", "Möhre"},
        {"Zitronen", "Zitrone"},
        {"Kirschen", "Kirsche"},
        {"Äpfel", "Apfel"},
        {"Bratäpfel", "Bratapfel"},
        {"Haselnüsse", "Haselnuss"},
        {"Lorbeerblätter", "Lorbeerblatt"},
        {"Knoblauchzehen", "Knoblauchzehe"},
        {"Champignons", "Champignon"},
        {"Pilze", "Pilz"},
        {"Eigelbe", "Eigelb"},
        {"Pinienkerne", "Pinienkern"},
    };
    for (const Case& c : cases) {
        // Each pair is checked in both directions, so a rule added for one form must not spoil the
        // way back.
        EXPECT_EQ(singularForm(c.plural), c.singular) << c.plural;
        EXPECT_EQ(pluralForm(c.singular), c.plural) << c.singular;
    }
    // Singular already, and words the ending rule must leave alone.
    for (const char* word : {"Mehl", "Zucker", "Butter", "Milch", "Salz", "Kuchen", "Schinken",
                             "Hähnchen", "Radieschen", "Reis", "Mais", "Zucchini"})
        EXPECT_EQ(singularForm(word), word) << word;
}

// Built-in words are looked up first, then the user's lines are added to the same object; the
// order matters because the later checks expect changed answers.
TEST(IngredientGroups, BuiltInTableAndTheUsersFile) {
    IngredientGroups groups;
    EXPECT_EQ(groups.groupOf("Frühlingszwiebel"), "Obst und Gemüse");
    EXPECT_EQ(groups.groupOf("Paprikapulver"), "Gewürze");  // the longer word wins
    EXPECT_EQ(groups.groupOf("Paprika"), "Obst und Gemüse");
    EXPECT_EQ(groups.groupOf("Tofu"), "Sonstiges");
    const std::vector<int> bad = groups.addUserWords(
        "; meine Wörter\r\nTofu = Kühlregal\r\n\r\nPaprikapulver=Obst und "
        "Gemüse\r\nunsinn\r\n=x\n");
    EXPECT_EQ(bad, (std::vector<int>{5, 6}));
    // The user's "Tofu" is found inside a longer word and regardless of case.
    EXPECT_EQ(groups.groupOf("Räuchertofu"), "Kühlregal");
    EXPECT_EQ(groups.groupOf("Paprikapulver"), "Obst und Gemüse");
    EXPECT_EQ(groups.order().back(), "Sonstiges");
    // A group the user introduces is placed before "Sonstiges", which stays last.
    EXPECT_EQ(groups.order()[groups.order().size() - 2], "Kühlregal");
}

// A quantity of 0 stands for a row without an amount, such as plain "Salz". The amount goes into
// both quantity fields so that they agree whichever one is read.
IngredientLine row(const char* text, double quantity = 0, const char* code = "",
                   const char* unit = "") {
    IngredientLine line{};
    line.quantity = quantity;
    line.exchangeQuantity = quantity;
    setFieldText(line.text, text);
    setFieldText(line.unitCode, code);
    setFieldText(line.unit, unit);
    return line;
}

class ShoppingListTest : public ::testing::Test {
  protected:
    // Has to run before listOf, which hands the table to the list.
    void SetUp() override { buildUnitTable(units); }

    // Only the pancakes' factor varies. The salad is written for 2 and wanted for 1, hence its
    // fixed 0.5; the soup is taken as written.
    std::string listOf(double pancakeFactor) {
        ShoppingList list(units, groups);
        // std::size counts the declared array length, so the bounds of the three arrays below must
        // match their rows; a bound too large would add empty rows to the list.
        list.addRecipe(pancakes, std::size(pancakes), pancakeFactor);
        list.addRecipe(soup, std::size(soup), 1);
        list.addRecipe(salad, std::size(salad), 0.5);
        return shoppingListText(list.groups());
    }

    UnitTable units;
    IngredientGroups groups;
    // For 4.
    IngredientLine pancakes[7] = {
        row("--- Teig ---"),
        row("Mehl", 250, "g", "g"),
        row("Milch", 0.5, "l", "l"),
        row("Eier", 3),
        row("Zucker", 2, "tb", "EL"),
        row("Salz"),
        row("Butter zum Braten", 20, "g", "g"),
    };
    // For 4.
    IngredientLine soup[6] = {
        row("Zwiebeln, gewürfelt", 2),
        row("Kartoffeln", 1, "kg", "kg"),
        row("Sahne", 200, "ml", "ml"),
        row("Salz", 1, "ts", "TL"),
        row("Pfeffer"),
        row("Zwiebel", 50, "g", "g"),
    };
    // For 2, wanted for 1.
    IngredientLine salad[6] = {
        row("Zwiebel", 1),
        row("Tomaten", 4),
        row("Ei", 2, "ea", "Stück"),
        row("Zucker", 1, "ts", "TL"),
        row("Salz"),
        row("Milch", 10, "cl", "cl"),
    };
};

// Milk shows the merging across units: 0.5 l plus half of 10 cl is 550 ml. Onions show rounding up
// to whole pieces: 2 plus half of 1 is 2.5, printed as 3, while the 50 g stay separate because
// weight and pieces cannot be added. Eggs join with and without the unit "Stück", 3 + 1. The
// heading "--- Teig ---" and the note "gewürfelt" do not appear, and salt without an amount adds
// nothing to the 1 TL.
TEST_F(ShoppingListTest, ThreeRecipesMakeOneList) {
    EXPECT_EQ(listOf(1),
              "Einkaufsliste\r\n"
              "\r\nObst und Gemüse\r\n"
              "  1 kg Kartoffeln\r\n"
              "  2 Tomaten\r\n"
              "  50 g + 3 Zwiebeln\r\n"
              "\r\nMilchprodukte\r\n"
              "  20 g Butter zum Braten\r\n"
              "  4 Eier\r\n"
              "  550 ml Milch\r\n"
              "  200 ml Sahne\r\n"
              "\r\nBacken\r\n"
              "  250 g Mehl\r\n"
              "  2 1/4 EL Zucker\r\n"
              "\r\nGewürze\r\n"
              "  Pfeffer\r\n"
              "  1 TL Salz\r\n");
}

TEST_F(ShoppingListTest, ServingsPerRecipeScaleTheirShare) {
    const std::string list = listOf(2);  // pancakes for 8
    EXPECT_NE(list.find("  500 g Mehl\r\n"), std::string::npos) << list;
    // Twice 0.5 l plus 50 ml is 1.05 l, which is now shown in litres and rounded to one decimal.
    EXPECT_NE(list.find("  1,1 l Milch\r\n"), std::string::npos) << list;
    // Twice 3 from the pancakes plus 1 from the salad, whose share does not grow.
    EXPECT_NE(list.find("  7 Eier\r\n"), std::string::npos) << list;
    EXPECT_NE(list.find("  40 g Butter zum Braten\r\n"), std::string::npos) << list;
    EXPECT_NE(list.find("  4 1/4 EL Zucker\r\n"), std::string::npos) << list;
}

TEST_F(ShoppingListTest, TickedLinesAndEmptiedGroupsAreLeftOut) {
    ShoppingList list(units, groups);
    list.addRecipe(salad, std::size(salad), 1);
    const std::vector<ShoppingGroup> shown = list.groups();
    // Both assertions stop the test early: shown[0] needs a group to exist, and the flags below
    // only make sense if the lines stand in the expected order.
    ASSERT_EQ(shown.size(), 4u);
    // Lines within a group are sorted by ingredient and not by amount, and one piece takes the
    // singular.
    ASSERT_EQ(shown[0].lines, (std::vector<std::string>{"4 Tomaten", "1 Zwiebel"}));
    // Tomaten, Zwiebel | Eier, Milch | Zucker | Salz: all but the Eier are at home.
    EXPECT_EQ(shoppingListText(shown, {true, true, false, true, true, true}),
              "Einkaufsliste\r\n\r\nMilchprodukte\r\n  2 Eier\r\n");
}

}  // namespace
}  // namespace topfland

namespace topfland {
namespace {

class RecipesToBuyForTest : public ::testing::Test {
  protected:
    void SetUp() override {
        buildUnitTable(units);
        for (const char* title : {"Brot", "Kuchen", "Suppe"}) {
            testing::TestRecipe recipe = testing::makeRecipe(title, {{"Mehl", 500, "g"}});
            setFieldText(recipe.rows[0].unitCode, "g");
            // Only "Suppe" starts with S, so it alone is stored without servings.
            setFieldText(recipe.header.servings, title[0] == 'S' ? "" : "2 Stück");
            testing::storeTestRecipe(t.db, recipe);
        }
    }
    testing::TestDatabase t;
    UnitTable units;
    IngredientGroups groups;
};

TEST_F(RecipesToBuyForTest, EachRecipeCountsForItsServings) {
    // Recipes come back in the order they were stored here, which is why index 2 is the soup.
    std::vector<RecipeToBuyFor> recipes = markedRecipesToBuyFor(t.db);
    ASSERT_EQ(recipes.size(), 3u);
    EXPECT_EQ(recipes[2].title, "Suppe");
    EXPECT_FALSE(recipes[2].servings.has_value());
    for (RecipeToBuyFor& recipe : recipes)
        recipe.wanted = 3;  // the soup names no servings: it counts as written
    ShoppingList list(units, groups);
    EXPECT_TRUE(addRecipesToList(t.db, recipes, list));
    // Bread and cake are for 2 and wanted for 3, so each needs 500 g * 3 / 2 = 750 g. With the
    // soup's unscaled 500 g that makes 2000 g, shown as 2 kg.
    EXPECT_EQ(list.groups()[0].lines, (std::vector<std::string>{"2 kg Mehl"}));
}

TEST_F(RecipesToBuyForTest, EscStopsTheReading) {
    // The cancel comes at the first tick, after one recipe has been added.
    t.fake.ui.cancelAtTick = 1;
    ShoppingList list(units, groups);
    // A false result does not mean an empty list: what was added before the stop remains, here the
    // 500 g of one recipe, so a caller has to look at the result before using the list.
    EXPECT_FALSE(addRecipesToList(t.db, markedRecipesToBuyFor(t.db), list));
    EXPECT_EQ(list.groups()[0].lines, (std::vector<std::string>{"500 g Mehl"}));
}

}  // namespace
}  // namespace topfland
