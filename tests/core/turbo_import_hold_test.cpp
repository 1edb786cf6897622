// A turbo import keeps its new entries in memory until its next checkpoint, their records
// in the TOPFLAND.DAT it holds open. Another instance's reorganisation would replace that
// file and copy only what the index names, so it waits while the import runs: it gives up
// after its wait and says why, or it runs while the import waits for the user, after the
// import has merged its entries. Either way no recipe is lost.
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

TEST(TurboImportHold, AReorganisationBesideATurboImportLosesNoRecipe) {
    const struct Case {
        const char* name;
        bool importWaitsForTheUser;
        bool reorganised;
    } cases[] = {
        {"while the import stores, the reorganisation gives up", false, false},
        {"while the import asks the user, the reorganisation runs", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase importer;
        importer.add("Alt", 0, "alt");
        importer.db.checkpointPolicy = {.stores = 0, .milliseconds = 0};
        importer.db.turboMode = true;
        importer.add("Vorher 1", 0, "v1");
        importer.add("Vorher 2", 0, "v2");
        if (c.importWaitsForTheUser)
            pauseTurboIndex(importer.db);

        testing::FakePlatform otherPlatform;
        Database other(otherPlatform.platform, importer.folder.path());
        // The import holds the lock for as long as it runs: how long the other waits
        // changes nothing.
        other.lock.waitMilliseconds = 20;
        NameTables otherTables;
        ASSERT_TRUE(openDatabase(other, otherTables).ok);
        EXPECT_EQ(reorganizeDatabase(other, otherTables).replaced, c.reorganised);
        if (!c.reorganised) {
            // The question whether to reorganise, then why it is not done.
            ASSERT_EQ(otherPlatform.ui.messages.size(), 2u);
            EXPECT_EQ(
                otherPlatform.ui.messages[1].text.rfind("Ein anderes Topfland liest gerade ein", 0),
                0u);
        }

        importer.add("Nachher 1", 0, "n1");
        EXPECT_TRUE(finishTurboIndex(importer.db));
        importer.db.turboMode = false;
        EXPECT_TRUE(importer.fake.ui.messages.empty());
        EXPECT_EQ(titlesAndTexts(importer),
                  (std::vector<std::string>{"Alt / alt", "Nachher 1 / n1", "Vorher 1 / v1",
                                            "Vorher 2 / v2"}));
    }
}

}  // namespace
}  // namespace topfland
