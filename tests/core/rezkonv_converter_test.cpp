// RezKonv through the converter: the command lines the program starts, the temporary files
// it leaves behind (none), the clipboard text it takes from the converter's output, and the
// conversion our own converter makes, checked against the program's direct readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/db/record_store.h"
#include "core/db/title_index.h"
#include "core/exchange/import_file.h"
#include "core/exchange/recipe_conversion.h"
#include "core/exchange/rezkonv_converter.h"
#include "core/exchange/rezkonv_writer.h"
#include "core/exchange/sample_generator.h"
#include "support/fake_converter.h"
#include "support/import_fixture.h"

namespace topfland {
namespace {

namespace fs = std::filesystem;
using testing::ConverterFixture;
using testing::ImportFixture;

// Row text as both paths keep it: a continuation row's "-" may be followed by a blank.
std::string rowText(const IngredientLine& row) {
    std::string text(fieldText(row.text));
    // Drops only the blank after the dash: "- gut gekühlt" becomes "-gut gekühlt", and a row
    // already in the second form passes unchanged. Without this, rows that mean the same would
    // count as different.
    if (text.starts_with("- "))
        text.erase(1, 1);
    return text;
}

// throughMealMaster: the rows came through Meal-Master text, which carries unit codes but
// not the unit names or a blank code, so only quantities and texts are compared.
void expectSameRecipes(Database& expected, Database& actual, const std::string& what,
                       bool throughMealMaster = false) {
    // A failed ASSERT leaves only this helper, not the calling test. lastEntry is the index of the
    // last recipe, so the loop below includes it, and equal values keep it from asking the second
    // database for an entry that is not there.
    ASSERT_EQ(expected.lastEntry, actual.lastEntry) << what;
    std::vector<IngredientLine> rows(kMaxIngredientRows + 1);
    for (std::int32_t i = 0; i <= expected.lastEntry; ++i) {
        RecipeHeader a{}, b{};
        // One read fills the header, the row array and recordBuffer together. Text and rows are
        // copied at once, so the first recipe's values stay put while the second is read.
        readRecipe(expected, a, expected.currentRows.data(), i, ReadMode::wholeRecord);
        const std::string textA = expected.recordBuffer.data();
        std::copy(expected.currentRows.begin(), expected.currentRows.end(), rows.begin());
        readRecipe(actual, b, actual.currentRows.data(), i, ReadMode::wholeRecord);
        const std::string textB = actual.recordBuffer.data();
        const std::string where = what + ", " + std::string(fieldText(a.title));
        // A different title means the databases are out of step at this index, and comparing
        // further fields would only add noise. The fields after it use EXPECT, so one run can show
        // several differences.
        ASSERT_EQ(fieldText(a.title), fieldText(b.title)) << where;
        EXPECT_EQ(fieldText(a.category), fieldText(b.category)) << where;
        EXPECT_EQ(fieldText(a.keywords), fieldText(b.keywords)) << where;
        EXPECT_EQ(fieldText(a.servings), fieldText(b.servings)) << where;
        EXPECT_EQ(fieldText(a.author), fieldText(b.author)) << where;
        EXPECT_EQ(fieldText(a.date), fieldText(b.date)) << where;
        EXPECT_EQ(a.rating, b.rating) << where;
        EXPECT_EQ(textA, textB) << where;
        // The row loop indexes both arrays with a's count, so the counts must agree before it
        // starts. int{} makes a failure print a number, where a character type would be printed as
        // a character.
        ASSERT_EQ(int{a.ingredientCount}, int{b.ingredientCount}) << where;
        for (int r = 0; r < a.ingredientCount; ++r) {
            const IngredientLine& x = rows[r];
            const IngredientLine& y = actual.currentRows[r];
            EXPECT_DOUBLE_EQ(x.quantity, y.quantity) << where << " row " << r;
            EXPECT_EQ(rowText(x), rowText(y)) << where << " row " << r;
            if (throughMealMaster)
                continue;
            EXPECT_EQ(fieldText(x.unitCode), fieldText(y.unitCode)) << where << " row " << r;
            EXPECT_EQ(fieldText(x.unit), fieldText(y.unit)) << where << " row " << r;
            EXPECT_EQ(fieldText(x.section), fieldText(y.section)) << where << " row " << r;
        }
    }
}

// Recipes in the shapes users keep: units the table knows, sections, continuation rows,
// fractions, umlauts.
const std::string kRezKonvRecipes = testing::crlfLines({
    "========== REZKONV-Rezept - RezkonvSuite v1.4",
    "",
    "  Titel: Linsensuppe",
    "Kategorien: Suppe, Eintopf",
    "  Menge: 4 Personen",
    "",
    "    250 g          Linsen",
    "    1,5 Liter      Wasser",
    "      1 Becher     Sahne",
    "                   -gut gekühlt",
    "",
    "Alles kochen.",
    "",
    ":Erfasser       : Oma Erna",
    "=====",
    "",
    "========== REZKONV-Rezept - RezkonvSuite v1.4",
    "",
    "  Titel: Apfelkuchen",
    "Kategorien: Kuchen",
    "  Menge: 12 Stück",
    "",
    "=====Teig=====",
    "    250 g          Mehl",
    "    125 g          Butter",
    "=====Belag=====",
    "      1 kg         Äpfel",
    "",
    "Teig kneten, belegen, backen.",
    "=====",
    "",
    "========== REZKONV-Rezept - RezkonvSuite v1.4",
    "",
    "  Titel: Brot",
    "Kategorien: Backen",
    "  Menge: 1 Laib",
    "",
    "    500 g          Mehl",
    "      1 Prise      Salz",
    "",
    "Backen.",
    "=====",
});

// Source of the round trip: a heading line, a quantity without a unit, a blank line between
// ingredients and the unit codes ts and tb, which have to survive two conversions.
const std::string kMealMasterRecipes = testing::crlfLines({
    "MMMMM----- Meal-Master -----",
    "      Title: Zwiebelkuchen",
    " Categories: Backen, Herzhaft",
    "      Yield: 4 Portionen",
    "",
    "MMMMM---------------------------Teig-------------------------------",
    "    250 g  Mehl",
    "      1    Würfel Hefe",
    "",
    "    200 g  Schmand",
    "      1 ts Salz",
    "",
    "Den Teig gehen lassen, ausrollen und belegen.",
    "MMMMM",
    "",
    "MMMMM----- Meal-Master -----",
    "      Title: Gurkensalat",
    " Categories: Salat",
    "      Yield: 2 Portionen",
    "",
    "      1    Gurke",
    "      2 tb Essig",
    "",
    "Alles mischen.",
    "MMMMM",
});

// importFile takes nothing but the context, so the file name has to be set there first. The file
// must already exist, as this helper writes none.
void importInto(ImportFixture& fx, const std::string& file) {
    fx.context.importFileName = file;
    fx.base.db.turboMode = true;
    ASSERT_TRUE(importFile(fx.context));
}

TEST(ConverterOutput, KeepsTheTextFromTheHeaderLineOnWithTheProgramsNameInIt) {
    struct Case {
        const char* converted;
        const char* clipboard;
    };
    // In the first case "Vorspann" is dropped and the last word, "v1.4", gives way to the
    // program's name. In the second the header has no blank to cut at, so the cut stops after ten
    // characters, nine equals signs and the "R", and bare "\n" line ends come out as "\r\n". Text
    // without a header line gives an empty string. The last case also shows that a header in small
    // letters is recognised and that "X" from the first block is lost.
    const Case cases[] = {
        {"Vorspann\r\n========== REZKONV-Rezept - RezkonvSuite v1.4\r\n  Titel: Suppe\r\n",
         "========== REZKONV-Rezept - RezkonvSuite (Topfland, V3.62) ==========\r\n  Titel: "
         "Suppe\r\n"},
        // The last word goes, but never below ten characters.
        {"=========REZKONV\nA\n", "=========R(Topfland, V3.62) ==========\r\nA\r\n"},
        {"nur Text\r\nohne Kopfzeile\r\n", ""},
        // A second header line starts the text anew.
        {"========== REZKONV eins\r\nX\r\n========== rezkonv zwei\r\nY\r\n",
         "========== rezkonv (Topfland, V3.62) ==========\r\nY\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(takeConverterOutput(c.converted), c.clipboard) << c.converted;
}

// Creates an empty file, or empties an existing one, which is enough where only the presence of
// the converter counts. The null check comes first because fclose on a null pointer is undefined.
void touch(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
}

TEST(ConverterCommandLine, QuotesNamesWithBlanksAndFallsBackToTheConverterBesideTheProgram) {
    ImportFixture fx;
    Settings settings;
    // Neither the configured converter nor one beside the program: the configured one.
    EXPECT_EQ(converterProgram(fx.base.db, settings), "C:\\REZKONV\\REZKONV.EXE");
    touch(fx.base.folder.file("REZKONV.EXE"));
    EXPECT_EQ(converterProgram(fx.base.db, settings), fx.base.folder.file("REZKONV.EXE"));
    // A configured converter that exists wins, quoted when its path has a blank.
    fs::create_directory(fx.base.folder.file("Mein Konverter"));
    // REZKONV.EXE beside the program still exists here, so this step proves the order of choice
    // and not just that a lone file is found. The folder has to be made before touch, as fopen
    // creates no directories.
    settings.rezkonvPath = fx.base.folder.file("Mein Konverter/RK.EXE");
    touch(settings.rezkonvPath);
    EXPECT_EQ(converterProgram(fx.base.db, settings), "\"" + settings.rezkonvPath + "\"");
    // Without the quotes the converter would see "mit" and "Blank.rk" as two arguments.
    EXPECT_EQ(commandLineArgument("mit Blank.rk"), "\"mit Blank.rk\"");
    EXPECT_EQ(commandLineArgument("OHNE.RK"), "OHNE.RK");
}

TEST(CopyRezKonv, RunsTheConverterOnTheShownRecipeAndRewritesTheHeader) {
    ConverterFixture c;
    c.fx.base.add("Linsensuppe", 2, "Alles kochen.");
    // copyRezKonvText gets no index and works on the recipe last read into the database, so this
    // read has to come before it.
    c.fx.base.read(0);
    const std::string text = copyRezKonvText(c.fx.base.db, c.fx.settings);
    ASSERT_EQ(c.converter.commandLines.size(), 1u);
    // The recipe goes out as Meal-Master text in RK_TEMP.MM, the converter turns that into
    // RK_TEMP.RK, and the returned string is built from the second file.
    EXPECT_EQ(c.converter.commandLines[0],
              "C:\\REZKONV\\REZKONV.EXE RK_TEMP.MM RK_TEMP.RK /fr /Zww /w-");
    EXPECT_EQ(c.converter.shows[0], ShowMode::shown);
    EXPECT_TRUE(text.starts_with("========== REZKONV-Rezept (Topfland, V3.62) ==========\r\n"))
        << text;
    EXPECT_NE(text.find("  Titel: Linsensuppe\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Alles kochen."), std::string::npos) << text;
    EXPECT_FALSE(c.exists("RK_TEMP.MM"));
    EXPECT_FALSE(c.exists("RK_TEMP.RK"));

    // This is the second run in the same fixture, so its window mode is at index 1. The copy hides
    // the window completely, whereas an import with the same setting runs minimized. A cancelled
    // converter yields an empty string, and the temporary input still has to go.
    c.fx.settings.rezkonvHidden = 1;
    c.converter.answer = ProgramEnd::cancelled;
    EXPECT_EQ(copyRezKonvText(c.fx.base.db, c.fx.settings), "");
    EXPECT_EQ(c.converter.shows[1], ShowMode::hidden);
    EXPECT_FALSE(c.exists("RK_TEMP.MM"));
}

// The name keeps the case the user typed.
TEST(ExportRezKonv, GoesThroughTheTemporaryFileWhichIsGoneAfterwards) {
    ConverterFixture c;
    c.fx.base.add("Linsensuppe", 2, "Alles kochen.");
    exportRezKonv(c.fx.base.db, c.fx.settings, "Rezepte-Oma.rk");
    ASSERT_EQ(c.converter.commandLines.size(), 1u);
    // The temporary input takes the target's name with "$_" in place of "rk", so it lies in the
    // same folder as the target.
    EXPECT_EQ(c.converter.commandLines[0],
              "C:\\REZKONV\\REZKONV.EXE Rezepte-Oma.$_ Rezepte-Oma.rk /fr /Zww /w-");
    EXPECT_FALSE(c.exists("Rezepte-Oma.$_"));
    const std::string written = testing::readTextFile(c.fx.base.folder.file("Rezepte-Oma.rk"));
    EXPECT_NE(written.find("  Titel: Linsensuppe"), std::string::npos) << written;
}

// Deep folders give names far beyond 255 characters; the converter gets them whole.
TEST(ExportRezKonv, ALongPathReachesTheConverterWhole) {
    ConverterFixture c;
    c.fx.base.add("Linsensuppe", 2, "Alles kochen.");
    std::string folder;
    // Five levels of 60 letters and a slash make 305 characters. create_directory makes one level
    // per call, so each parent is created before its child. The path is relative to the working
    // directory, while the result is read back through the fixture's folder, so both have to be
    // the same place.
    for (char letter : {'A', 'B', 'C', 'D', 'E'}) {
        folder += std::string(60, letter) + "/";
        fs::create_directory(folder);
    }
    exportRezKonv(c.fx.base.db, c.fx.settings, folder + "rezepte.rk");
    ASSERT_EQ(c.converter.commandLines.size(), 1u);
    EXPECT_EQ(c.converter.commandLines[0], "C:\\REZKONV\\REZKONV.EXE " + folder + "rezepte.$_ " +
                                               folder + "rezepte.rk /fr /Zww /w-");
    EXPECT_FALSE(c.exists(folder + "rezepte.$_"));
    const std::string written = testing::readTextFile(c.fx.base.folder.file(folder + "rezepte.rk"));
    EXPECT_NE(written.find("  Titel: Linsensuppe"), std::string::npos) << written;
}

TEST(ExportRezKonv, ATargetNotEndingInRkExportsNothing) {
    ConverterFixture c;
    c.fx.base.add("Linsensuppe");
    // Three ways to miss the ending: another extension, "rk" without a dot before it, and an
    // extension cut short. Each call has to stop before the converter starts and leave one
    // message.
    for (const char* name : {"rezepte.txt", "rk", "x.r"})
        exportRezKonv(c.fx.base.db, c.fx.settings, name);
    EXPECT_TRUE(c.converter.commandLines.empty());
    EXPECT_FALSE(c.exists("REZEPTE.TXT"));
    // The user hears why.
    ASSERT_EQ(c.fx.ui.messages.size(), 3u);
    EXPECT_NE(c.fx.ui.messages[0].text.find("rezepte.txt wurde nichts exportiert"),
              std::string::npos)
        << c.fx.ui.messages[0].text;
}

// A converter that starts but writes nothing (an exit with an error) is told of in the
// export, the copy and the import.
TEST(ExportRezKonv, AConverterThatWritesNothingIsTold) {
    ConverterFixture c;
    c.fx.base.add("Linsensuppe");
    c.fx.base.read(0);
    c.fx.settings.rezkonvExportOptions = "/Zww";  // no direction: our converter writes nothing
    c.fx.settings.rezkonvImportOptions = "/Zww";
    exportRezKonv(c.fx.base.db, c.fx.settings, "rezepte.rk");
    EXPECT_EQ(copyRezKonvText(c.fx.base.db, c.fx.settings), "");
    c.fx.settings.rezkonvForImport = 1;
    c.fx.context.converterImport = importRezKonvThroughConverter;
    c.fx.writeImportFile(generateSampleFile(SampleFormat::rezKonv, 2, 1));
    importFile(c.fx.context);
    ASSERT_EQ(c.fx.ui.messages.size(), 3u);
    for (const char* output : {"rezepte.rk", "RK_TEMP.RK", "MM.TMP"}) {
        // Export, copy and import each name their own output file, so the messages are searched
        // for that name and their order does not matter.
        const bool told =
            std::any_of(c.fx.ui.messages.begin(), c.fx.ui.messages.end(),
                        [output](const testing::RecordedMessage& message) {
                            return message.text.find(std::string(" hat keine Datei ") + output) !=
                                   std::string::npos;
                        });
        EXPECT_TRUE(told) << output;
    }
}

// The converter changes no title and keeps the order of the file: a recipe that comes
// twice comes out twice, as a direct import sees it.
TEST(RecipeConversion, KeepsTitlesAndOrderAsTheyAre) {
    ImportFixture fx;
    const std::string mm = fx.base.folder.file("DOPPELT.MM");
    const std::string rk = fx.base.folder.file("DOPPELT.RK");
    std::string recipes;
    for (const char* title : {"Zwiebelsuppe", "Apfelkuchen", "Zwiebelsuppe"})
        recipes +=
            testing::crlfLines({"MMMMM----- Meal-Master", std::string("      Title: ") + title,
                                "      1 c  Milch", "MMMMM"});
    testing::writeWholeFile(mm, recipes);
    ASSERT_TRUE(convertRecipeFile(fx.base.fake.platform, mm, rk, ConversionTarget::rezKonv));
    std::vector<std::string> titles;
    for (const std::string& line : testing::splitCrLf(testing::readTextFile(rk))) {
        // The marker "  Titel: " is nine characters long, so substr(9) leaves the bare title.
        // Comparing the whole list then checks order, spelling and the repeated title in one go.
        if (line.starts_with("  Titel: "))
            titles.push_back(line.substr(9));
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Zwiebelsuppe", "Apfelkuchen", "Zwiebelsuppe"}));
}

// The converter's lines reach the clipboard whole, however long.
TEST(ConverterOutput, LongLinesAreNotCut) {
    const std::string longLine(150, 'x');
    EXPECT_EQ(takeConverterOutput("========== REZKONV-Rezept x\r\n" + longLine + "\r\n"),
              "========== REZKONV-Rezept (Topfland, V3.62) ==========\r\n" + longLine + "\r\n");
}

TEST(ExportRezKonv, AConverterThatDoesNotStartIsToldAndLeavesNoFiles) {
    ConverterFixture c;
    c.fx.base.add("Linsensuppe");
    c.converter.answer = ProgramEnd::notStarted;
    exportRezKonv(c.fx.base.db, c.fx.settings, "mit blank.rk");
    // The fake records the command line even though it reports that nothing started, so the
    // quoting can still be checked: each name gets its own pair of quotes, the temporary one
    // included.
    ASSERT_EQ(c.converter.commandLines.size(), 1u);
    EXPECT_EQ(c.converter.commandLines[0],
              "C:\\REZKONV\\REZKONV.EXE \"mit blank.$_\" \"mit blank.rk\" /fr /Zww /w-");
    ASSERT_EQ(c.fx.ui.messages.size(), 1u);
    EXPECT_NE(c.fx.ui.messages[0].text.find("lässt sich nicht starten"), std::string::npos);
    EXPECT_FALSE(c.exists("mit blank.$_"));
    EXPECT_FALSE(c.exists("mit blank.rk"));
}

// The same RezKonv file, read once by the program's own RezKonv reader and once
// through the converter and the Meal-Master reader, gives the same recipes.
TEST(ImportThroughConverter, StoresTheSameRecipesAsTheDirectReader) {
    ImportFixture direct;
    const std::string file = direct.base.folder.file("REZEPTE.RK");
    {
        // Binary mode keeps the CRLF line ends exactly as they are in the string.
        std::FILE* out = std::fopen(file.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        const std::string text = kRezKonvRecipes;
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    }
    importInto(direct, file);
    // Without this count, two empty databases would compare as equal below.
    ASSERT_EQ(direct.count(), 3);

    ConverterFixture c;
    c.fx.settings.rezkonvForImport = 1;
    c.fx.settings.rezkonvHidden = 1;
    c.fx.context.converterImport = importRezKonvThroughConverter;
    importInto(c.fx, file);
    ASSERT_EQ(c.converter.commandLines.size(), 1u);
    // The import runs the other way from the export: the RezKonv file is the input, MM.TMP the
    // output, and the direction option is /fm where the export has /fr.
    EXPECT_EQ(c.converter.commandLines[0],
              "C:\\REZKONV\\REZKONV.EXE " + file + " MM.TMP /fm /Zww /w-");
    EXPECT_EQ(c.converter.shows[0], ShowMode::minimized);
    EXPECT_FALSE(c.exists("MM.TMP"));
    expectSameRecipes(direct.base.db, c.fx.base.db, "through the converter", true);
}

TEST(ImportThroughConverter, EscEndsTheConverterAndImportsNothing) {
    ConverterFixture c;
    c.fx.settings.rezkonvForImport = 1;
    c.fx.context.converterImport = importRezKonvThroughConverter;
    // The answer "cancelled" stands for the user pressing Esc. The import then has to end with no
    // recipe stored, one message and no MM.TMP left behind.
    c.converter.answer = ProgramEnd::cancelled;
    c.fx.writeImportFile(generateSampleFile(SampleFormat::rezKonv, 3, 1));
    importFile(c.fx.context);
    EXPECT_EQ(c.fx.count(), 0);
    ASSERT_EQ(c.fx.ui.messages.size(), 1u);
    EXPECT_NE(c.fx.ui.messages[0].text.find("mit Esc abgebrochen"), std::string::npos);
    EXPECT_FALSE(c.exists("MM.TMP"));
}

// What the converter wrote before it was ended is no RezKonv file: it goes too.
TEST(ExportRezKonv, EscEndsTheConverterAndLeavesNoHalfWrittenFile) {
    ConverterFixture c;
    c.fx.base.add("Linsensuppe", 2, "Alles kochen.");
    c.converter.answer = ProgramEnd::cancelled;
    // The test puts the unfinished target there itself, in place of a converter ended midway. The
    // export has to delete both target and temporary input, and report the failure through its
    // return value as well as the message.
    testing::writeWholeFile(c.fx.base.folder.file("Halb.rk"), "========== REZKONV-Rezept");
    EXPECT_FALSE(exportRezKonv(c.fx.base.db, c.fx.settings, "Halb.rk"));
    EXPECT_FALSE(c.exists("Halb.rk"));
    EXPECT_FALSE(c.exists("Halb.$_"));
    ASSERT_EQ(c.fx.ui.messages.size(), 1u);
    EXPECT_NE(c.fx.ui.messages[0].text.find("mit Esc abgebrochen"), std::string::npos);
}

// Meal-Master to RezKonv and back with our converter keeps every field the program holds,
// in a folder whose name has a blank in it.
TEST(RecipeConversion, MealMasterToRezKonvAndBackKeepsEveryRecipe) {
    ImportFixture original;
    const std::string folder = original.base.folder.file("mit Blank/");
    fs::create_directory(folder);
    const std::string mm = folder + "QUELLE.MM";
    {
        std::FILE* out = std::fopen(mm.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        const std::string text = kMealMasterRecipes;
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    }
    importInto(original, mm);

    Platform& platform = original.base.fake.platform;
    // Each conversion reads the file written by the step before, so ASSERT stops the test at the
    // first one that fails. The names are passed as paths and not on a command line, so the blank
    // needs no quotes.
    ASSERT_TRUE(convertRecipeFile(platform, mm, folder + "ZWISCHEN.RK", ConversionTarget::rezKonv));
    ASSERT_TRUE(convertRecipeFile(platform, folder + "ZWISCHEN.RK", folder + "ZURUECK.MM",
                                  ConversionTarget::mealMaster));
    ImportFixture again;
    importInto(again, folder + "ZURUECK.MM");
    // throughMealMaster stays at its default of false: both databases were filled from Meal-Master
    // text, so unit codes, unit names and sections can be compared too.
    expectSameRecipes(original.base.db, again.base.db, "Meal-Master, RezKonv, Meal-Master");
}

}  // namespace
}  // namespace topfland
