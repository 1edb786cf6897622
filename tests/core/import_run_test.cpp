/*
 * Checks runImport, which imports either one file or a series NAME.001, NAME.002 and so on, and
 * the texts around it. The series tests write numbered files into the fixture's folder, run the
 * import and compare the recipe count, the names reported to the callback and the tally. Tests
 * that run twice on one fixture show what must start afresh with each import and what the database
 * keeps.
 */
#include "core/exchange/import_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/db/title_index.h"
#include "support/import_fixture.h"

namespace topfland {
namespace {

using testing::crlfLines;

// The smallest recipe these tests need: a start line, a title and an end line.
std::string mealMaster(const char* title) {
    return crlfLines(
        {"MMMMM----- Meal-Master -----", std::string("      Title: ") + title, "MMMMM"});
}

// One fixture with the names its runs have reported. shownNames is not emptied between runs, so a
// second run adds to the first one's names.
struct SeriesRun {
    testing::ImportFixture fx;
    std::vector<std::string> shownNames;

    // Writes NAME.nnn for every number given, each with one recipe.
    void writeSeries(const std::vector<std::pair<int, const char*>>& files) {
        for (const auto& [number, title] : files)
            testing::writeWholeFile(fx.base.folder.file("REZEPTE") + suffix(number),
                                    mealMaster(title));
    }
    // An empty name leaves the extension alone: number 2 gives ".002".
    static std::string suffix(int number) { return seriesFileName("", number); }
    void run(bool turbo = true) {
        fx.context.importFileName = fx.base.folder.file("REZEPTE");
        runImport(fx.context, turbo, [&](const std::string& name) { shownNames.push_back(name); });
    }
};

TEST(ImportRun, SeriesFileNames) {
    EXPECT_EQ(seriesFileName("REZEPTE", 1), "REZEPTE.001");
    EXPECT_EQ(seriesFileName("REZEPTE", 998), "REZEPTE.998");
    // The name is cut to 80 characters before the number is added, so the extension stays whole.
    EXPECT_EQ(seriesFileName(std::string(100, 'A'), 12), std::string(80, 'A') + ".012");
}

// Number 3 is missing, so the file with number 4 is not reached. Running out of numbers is the
// normal end of a series and brings no message.
TEST(ImportRun, SeriesEndsAtTheFirstMissingNumber) {
    SeriesRun s;
    s.writeSeries({{1, "Erstes"}, {2, "Zweites"}, {4, "Viertes"}});
    s.run();
    EXPECT_EQ(s.fx.count(), 2);
    EXPECT_EQ(s.shownNames, (std::vector<std::string>{s.fx.base.folder.file("REZEPTE.001"),
                                                      s.fx.base.folder.file("REZEPTE.002")}));
    EXPECT_TRUE(s.fx.ui.messages.empty());
    // The index on disk holds both, and nothing is left suspended in memory.
    EXPECT_FALSE(s.fx.base.db.turboMode);
    // Empties the index in memory, so that the count below can only come from the file.
    s.fx.base.db.lastEntry = -1;
    ASSERT_TRUE(loadIndex(s.fx.base.db));
    EXPECT_EQ(s.fx.count(), 2);
}

TEST(ImportRun, SeriesWithoutItsFirstFileImportsNothingSilently) {
    SeriesRun s;
    s.writeSeries({{2, "Zweites"}});
    s.run();
    EXPECT_EQ(s.fx.count(), 0);
    EXPECT_TRUE(s.shownNames.empty());
    EXPECT_TRUE(s.fx.ui.messages.empty());
    EXPECT_FALSE(s.fx.base.db.turboMode);
}

// The first run stops at the known title in file 1 and does not reach file 2. The second run on
// the same context must not still count as ended: it skips file 1's recipe and stores file 2's,
// and its two names bring shownNames from one to three.
TEST(ImportRun, EndingTheImportStopsTheSeriesButNotTheNextImport) {
    SeriesRun s;
    s.fx.base.add("Erstes");
    s.writeSeries({{1, "Erstes"}, {2, "Zweites"}});
    s.fx.context.compare = [](std::int32_t, ImportedRecipe) { return int{compareAbortImport}; };
    s.run();
    EXPECT_EQ(s.fx.count(), 1);
    EXPECT_EQ(s.shownNames.size(), 1u);

    s.fx.context.compare = [](std::int32_t, ImportedRecipe) { return int{compareSkip}; };
    s.run();
    EXPECT_EQ(s.fx.count(), 2);
    EXPECT_EQ(s.shownNames.size(), 3u);
}

// Three recipes are read: "Neu" and "Sehr lang" are stored, "Schon da" is skipped as a duplicate.
// The tally runs on from the first file to the second.
TEST(ImportRun, CountsWhatTheImportDidAcrossASeries) {
    SeriesRun s;
    s.fx.base.add("Schon da");
    // 1,000 lines of 70 characters: the text takes what fits, the rest is dropped.
    std::string longRecipe =
        crlfLines({"MMMMM----- Meal-Master -----", "      Title: Sehr lang", ""});
    for (int line = 0; line < 1000; ++line)
        longRecipe += std::string(70, 'x') + "\r\n";
    longRecipe += "MMMMM\r\n";
    testing::writeWholeFile(s.fx.base.folder.file("REZEPTE.001"),
                            mealMaster("Neu") + mealMaster("Schon da"));
    testing::writeWholeFile(s.fx.base.folder.file("REZEPTE.002"), longRecipe);
    s.fx.context.settings.ignoreSameTitles = 1;
    s.run();
    const ImportTally& tally = s.fx.context.tally;
    EXPECT_EQ(tally.read, 3);
    EXPECT_EQ(tally.stored, 2);
    EXPECT_EQ(tally.skippedDuplicates, 1);
    // How many lines fit depends on the room for the text, so the test asks only that some were
    // dropped and some kept.
    EXPECT_GT(tally.unreadableLines, 0);
    EXPECT_LT(tally.unreadableLines, 1000);

    // The next import counts from nothing.
    s.fx.writeImportFile(mealMaster("Noch eins"));
    runImport(s.fx.context, true, nullptr);
    EXPECT_EQ(s.fx.context.tally.read, 1);
    EXPECT_EQ(s.fx.context.tally.unreadableLines, 0);
}

// The numbers of a tally stand in the order read, stored, skipped, dropped. Exactly 1 takes the
// singular, "Rezept" or "Zeile", while 0 takes the plural.
TEST(ImportRun, SummaryTextNamesTheDroppedLinesOnlyWhenThereAreAny) {
    const struct {
        ImportTally tally;
        const char* text;
    } cases[] = {
        {{0, 0, 0, 0}, "Import: 0 Rezepte gelesen, 0 gespeichert, 0 als Dubletten übersprungen"},
        {{1, 1, 0, 0}, "Import: 1 Rezept gelesen, 1 gespeichert, 0 als Dubletten übersprungen"},
        {{1051, 1000, 51, 1},
         "Import: 1051 Rezepte gelesen, 1000 gespeichert, 51 als Dubletten übersprungen, "
         "1 Zeile nicht übernommen"},
        {{3, 2, 1, 17},
         "Import: 3 Rezepte gelesen, 2 gespeichert, 1 als Dubletten übersprungen, "
         "17 Zeilen nicht übernommen"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(importSummaryText(c.tally), c.text);
}

TEST(ImportRun, OneFileReloadsTheIndexAndStoresNoPicture) {
    testing::ImportFixture fx;
    fx.writeImportFile(mealMaster("Neu"));
    // Another instance stored a recipe after this one read the index.
    fx.base.add("Von nebenan");
    // Makes the index in memory stale. Without a reload before storing, "Von nebenan" would be
    // missing from the count of 2.
    fx.base.db.lastEntry = -1;
    const char picture[] = "C:\\BILD.JPG";
    // A path left from an earlier recipe must not give the imported one a picture.
    std::copy(std::begin(picture), std::end(picture), fx.base.db.currentPicturePath.begin());

    runImport(fx.context, true, nullptr);
    ASSERT_EQ(fx.count(), 2);
    for (std::int32_t i = 0; i <= fx.base.db.lastEntry; ++i)
        EXPECT_FALSE(fx.base.db.indexBlock[i].flags & hasPicture);
    EXPECT_FALSE(fx.base.db.turboMode);
}

TEST(ImportRun, UnknownFormatIsReportedAndChangesNothing) {
    testing::ImportFixture fx;
    fx.base.add("Alt");
    for (const char* content : {"", "Nur ein Brief an die Tante.\r\n"}) {
        // Each round must bring its own single message, so the one before is dropped first.
        fx.ui.messages.clear();
        fx.writeImportFile(content);
        runImport(fx.context, true, nullptr);
        EXPECT_EQ(fx.count(), 1);
        ASSERT_EQ(fx.ui.messages.size(), 1u);
        EXPECT_EQ(fx.ui.messages[0].text, "Kein bekanntes Importformat\noder die Datei " +
                                              fx.context.importFileName + "\nexistiert nicht.");
        EXPECT_FALSE(fx.base.db.turboMode);
    }
}

}  // namespace
}  // namespace topfland
