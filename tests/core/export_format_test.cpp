/*
 * Checks how a dialog filter number selects an export format and how exportMarked writes the
 * marked recipes. The tests judge an export by its file alone: whether it exists and what it
 * holds. Marks are set directly in the index block of a new fixture for each format, once the
 * title lookup has settled which entry belongs to the wanted recipe.
 */
#include "core/exchange/export_format.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/db/title_index.h"
#include "support/import_fixture.h"

namespace topfland {
namespace {

TEST(ExportFormat, SaveDialogFilterChoosesTheFormat) {
    // Numbers start at 1 in the order Meal-Master, RezKonv, B&S; the numbers next to that range, 0
    // and 4, give none.
    const std::pair<int, ExportFormat> cases[] = {
        {1, ExportFormat::mealMaster}, {2, ExportFormat::rezKonv}, {3, ExportFormat::bs},
        {4, ExportFormat::none},       {0, ExportFormat::none},
    };
    for (const auto& [filter, format] : cases)
        EXPECT_EQ(exportFormatOfFilter(filter), format) << filter;
}

TEST(ExportFormat, WritesTheMarkedRecipesOnly) {
    struct Case {
        ExportFormat format;
        const char* marker;  // a line that only a written recipe has
    } cases[] = {{ExportFormat::mealMaster, "Title: Gezeigt"}, {ExportFormat::bs, "#T1 Gezeigt"}};
    for (const Case& c : cases) {
        testing::ImportFixture fx;
        fx.base.add("Gezeigt");
        fx.base.add("Nicht markiert");
        const std::string file = fx.base.folder.file("AUS.TXT");

        // findTitle reads the index afresh: the marks are set after it.
        std::int32_t position = 0;
        RecipeHeader wanted = testing::recipeHeader("Gezeigt");
        ASSERT_TRUE(findTitle(fx.base.db, wanted, position));
        for (auto& entry : fx.base.db.indexBlock)
            entry.flags &= ~marked;
        // Without any mark the file is still created, but stays empty.
        exportMarked(fx.base.db, Settings{}, c.format, file);
        EXPECT_TRUE(std::filesystem::exists(file));
        EXPECT_EQ(testing::readTextFile(file), "");

        fx.base.db.indexBlock[position].flags |= marked;
        exportMarked(fx.base.db, Settings{}, c.format, file);
        const std::string text = testing::readTextFile(file);
        EXPECT_NE(text.find(c.marker), std::string::npos) << text;
        EXPECT_EQ(text.find("Nicht markiert"), std::string::npos) << text;
    }
}

TEST(ExportFormat, RezKonvWithoutConverterWritesNothing) {
    testing::ImportFixture fx;
    fx.base.add("Gezeigt");
    const std::string file = fx.base.folder.file("AUS.RK");
    exportMarked(fx.base.db, Settings{}, ExportFormat::rezKonv, file);
    // Neither of the two calls may create the file, so one check after both is enough.
    exportMarked(fx.base.db, Settings{}, ExportFormat::none, file);
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace topfland
