/*
 * Checks that a generated sample file depends on format, count and seed alone, and that an import
 * of it stores all 60 recipes without a message.
 */
#include "core/exchange/sample_generator.h"

#include <gtest/gtest.h>

#include "core/exchange/import_file.h"
#include "support/import_fixture.h"

namespace topfland {
namespace {

TEST(SampleGenerator, SameSeedSameFileAndEveryRecipeImports) {
    for (SampleFormat format :
         {SampleFormat::mealMaster, SampleFormat::rezKonv, SampleFormat::bs}) {
        const std::string file = generateSampleFile(format, 60, 3);
        EXPECT_EQ(file, generateSampleFile(format, 60, 3));
        EXPECT_NE(file, generateSampleFile(format, 60, 4));
        // A fresh fixture for each format, so that the 60 counts recipes of this format alone.
        testing::ImportFixture fx;
        fx.writeImportFile(file);
        ASSERT_TRUE(importFile(fx.context));
        EXPECT_EQ(fx.count(), 60) << static_cast<int>(format);
        EXPECT_TRUE(fx.ui.messages.empty()) << static_cast<int>(format);
        EXPECT_GT(fx.base.tables.lastCategory, 0);
    }
}

}  // namespace
}  // namespace topfland
