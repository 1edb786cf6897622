// A turbo import's checkpoint reads back the records it is about to name in the index.
// Another instance's reorganisation replaces TOPFLAND.DAT meanwhile: the recipes stored
// before that (not yet in the index, so not copied) are lost with one warning, and the index
// names none of them (a later record may lie where one of them was); the recipes stored
// afterwards stay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/db/maintenance.h"
#include "core/db/open_database.h"
#include "core/db/turbo_index.h"
#include "support/maintenance_fixture.h"

namespace topfland {
namespace {

using testing::TestDatabase;

std::vector<std::string> titlesAndTexts(TestDatabase& t) {
    std::vector<std::string> recipes;
    for (const testing::RecipeSnapshot& recipe : testing::allRecipes(t))
        recipes.push_back(recipe.title + " / " + recipe.text);
    return recipes;
}

TEST(TurboCheckpoint, RecipesStoredBeforeAnotherInstanceReorganisedAreDroppedWithAWarning) {
    struct Case {
        const char* name;
        int storesAfterwards;
        std::vector<std::string> recipes;  // what the index names at the end
    } cases[] = {
        {"the import ends right after the reorganisation", 0, {"Alt / alt"}},
        {"the import stores two more recipes",
         2,
         {"Alt / alt", "Nachher 1 / n1", "Nachher 2 / n2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase importer;
        importer.add("Alt", 0, "alt");
        importer.db.checkpointPolicy = {.stores = 0, .milliseconds = 0};
        importer.db.turboMode = true;
        importer.add("Vorher 1", 0, "v1");
        importer.add("Vorher 2", 0, "v2");

        testing::FakePlatform otherPlatform;
        Database other(otherPlatform.platform, importer.folder.path());
        NameTables otherTables;
        ASSERT_TRUE(openDatabase(other, otherTables).ok);
        ASSERT_TRUE(reorganizeDatabase(other, otherTables).replaced);

        for (int i = 1; i <= c.storesAfterwards; ++i) {
            const std::string number = std::to_string(i);
            importer.add("Nachher " + number, 0, "n" + number);
        }
        EXPECT_TRUE(finishTurboIndex(importer.db));
        importer.db.turboMode = false;

        ASSERT_EQ(importer.fake.ui.messages.size(), 1u);
        EXPECT_EQ(importer.fake.ui.messages[0].text.rfind("2 eingelesene Rezepte sind verloren", 0),
                  0u);
        EXPECT_EQ(titlesAndTexts(importer), c.recipes);
    }
}

}  // namespace
}  // namespace topfland
