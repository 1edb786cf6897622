/*
 * Checks how the character set of a recipe file is recognised from its bytes and how its text ends
 * up in Windows letters. Two table tests call the recognition and the UTF-8 conversion directly.
 * The others write files into a fixture folder and go through the import context: the recognised
 * set or the user's choice is put into the context first, and importFile then reads by it.
 */
#include "core/exchange/code_page.h"

#include <gtest/gtest.h>

#include <string>

#include "core/common/fixed_text.h"
#include "core/exchange/import_file.h"
#include "support/import_fixture.h"

namespace topfland {
namespace {

using testing::crlfLines;

// Plain ASCII counts as Windows, and a byte order mark settles for UTF-8. In mixed texts the
// majority wins: three UTF-8 letters outweigh one stray 0xE4, and five Windows letters outweigh
// one UTF-8 pair.
TEST(CodePage, RecognisesTheCharacterSetFromTheBytes) {
    struct Case {
        // Some literals are cut in two after an escape because a hex escape takes in every hex
        // digit that follows: "\xB0" and "C" written together would be read as one number too
        // large for a char.
        std::string bytes;
        SourceCharset expected;
        const char* what;
    } cases[] = {
        {"MMMMM Meal-Master\r\nSalt and pepper\r\n", SourceCharset::windows, "plain ASCII"},
        {"\xEF\xBB\xBFSalt\r\n", SourceCharset::utf8, "byte order mark"},
        {"K\xC3\xA4sekuchen mit M\xC3\xB6hren, 180 \xC2\xB0"
         "C",
         SourceCharset::utf8, "UTF-8 without mark"},
        {"K\x84sekuchen mit M\x94hren und Gr\x81nkohl, Stra\xE1"
         "e",
         SourceCharset::dos, "DOS letters"},
        {"MMMMM\xC4\xC4\xC4\xC4\xC4\xC4 Rezept \xC4\xC4\xC4\xC4\r\n  350 \xF8"
         "F, 1\xAB c",
         SourceCharset::dos, "DOS lines, degree and one half"},
        {"K\xE4sekuchen mit M\xF6hren und Gr\xFCnkohl, Stra\xDF"
         "e, \x84Oma\x93",
         SourceCharset::windows, "Windows letters and quotes"},
        {"\xC4pfel, 180 \xB0"
         "C, 1\xBD Tassen, don\x92t",
         SourceCharset::windows, "Windows capital, degree, one half and apostrophe"},
        // One stray Windows byte among many UTF-8 letters, and the other way round.
        {"K\xC3\xA4se, M\xC3\xB6hre, Gr\xC3\xBCn, Sa\xE4t", SourceCharset::utf8, "mostly UTF-8"},
        {"K\xE4se, M\xF6hre, Gr\xFCn, S\xFC\xDF, K\xC3\xA4se", SourceCharset::windows,
         "mostly Windows"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(recogniseCharset(c.bytes), c.expected) << c.what;
}

// The count is of characters replaced, not of characters written: one third becomes the three
// characters "1/3" but counts once, as does the four-byte character that becomes "?". Characters
// with a Windows-1252 byte of their own, such as the euro sign at 0x80, and dropped marks count
// nothing.
TEST(CodePage, Utf8BecomesWindowsWithStandInsCounted) {
    struct Case {
        std::string utf8;
        std::string windows;
        std::size_t replaced;
    } cases[] = {
        {"K\xC3\xA4se \xC3\x9F \xE2\x82\xAC", "K\xE4se \xDF \x80", 0},
        {"\xE2\x80\x9EOma\xE2\x80\x9C", "\x84Oma\x93", 0},  // quotes Windows-1252 holds
        {"\xE2\x80\xB3 \xE2\x80\xB2 \xE2\x80\x9F", "\" ' \"", 3},
        {"\xE2\x85\x93 c, 5\xE2\x80\x89g, \xE2\x88\x92"
         "1",
         "1/3 c, 5 g, -1", 3},
        {"\xEF\xBB\xBFok\xE2\x80\x8B", "ok", 0},  // marks that carry nothing
        {"\xF0\x9F\x8D\xB0 Kuchen", "? Kuchen", 1},
        {"Sa\xE4t", "Sa\xE4t", 0},  // a byte that is no UTF-8 stays as it is
    };
    for (const Case& c : cases) {
        // Starts at 0 for each case, so that the number compared belongs to this text alone.
        std::size_t replaced = 0;
        EXPECT_EQ(utf8ToWindows(c.utf8, &replaced), c.windows) << c.utf8;
        EXPECT_EQ(replaced, c.replaced) << c.utf8;
    }
}

TEST(CodePage, Utf8FileImportsInWindowsLettersAndTellsWhatWasReplaced) {
    testing::ImportFixture fx;
    fx.writeImportFile("\xEF\xBB\xBF" +
                       crlfLines({"MMMMM----- Meal-Master", "      Title: K\xC3\xA4sekuchen",
                                  " Categories: Geb\xC3\xA4"
                                  "ck",
                                  "      1 c  Quark \xE2\x80\x9Emager\xE2\x80\x9C", "",
                                  "Bei 180 \xC2\xB0"
                                  "C \xE2\x85\x93 Stunde backen.",
                                  "MMMMM"}));
    // Has to come before importFile: recognising only answers the character set, and this call
    // puts it into the context as the two flags checked next.
    useCharset(fx.context, recogniseImportCharset(fx.context));
    EXPECT_TRUE(fx.context.utf8);
    EXPECT_FALSE(fx.context.dosCharset);
    ASSERT_TRUE(importFile(fx.context));
    const RecipeHeader header = fx.readTitle("K\xE4sekuchen");
    EXPECT_EQ(fieldText(header.category),
              "Geb\xE4"
              "ck");
    EXPECT_EQ(fieldText(fx.row(0).text), "Quark \x84mager\x93");
    EXPECT_EQ(fx.text(),
              "Bei 180 \xB0"
              "C 1/3 Stunde backen.");
    ASSERT_EQ(fx.ui.messages.size(), 1u);
    EXPECT_NE(fx.ui.messages[0].text.find("1 Zeichen"), std::string::npos);
    // The count is back at 0 once the import has reported it, so a further import with this
    // context would not start from the old number.
    EXPECT_EQ(fx.context.replacedCharacters, 0u);
}

TEST(CodePage, DosFileIsRecognisedAndTheBoxChoiceWins) {
    testing::ImportFixture fx;
    fx.writeImportFile(crlfLines({"MMMMM----- Meal-Master", "      Title: K\x84sekuchen",
                                  "MMMMM\xC4\xC4\xC4\xC4\xC4\xC4\xC4 Gem\x81se \xC4\xC4\xC4\xC4",
                                  "      1 c  Quark", "MMMMM"}));
    EXPECT_EQ(recogniseImportCharset(fx.context), SourceCharset::dos);
    // The user cleared the box: the bytes are taken as Windows and not as UTF-8.
    takeCharsetChoice(fx.context, false);
    EXPECT_FALSE(fx.context.dosCharset);
    EXPECT_FALSE(fx.context.utf8);
    // Ticking the box again switches back to DOS, and the import below runs with this last choice:
    // byte 0x84, the DOS "ä", is stored as the Windows 0xE4.
    takeCharsetChoice(fx.context, true);
    EXPECT_TRUE(fx.context.dosCharset);
    ASSERT_TRUE(importFile(fx.context));
    EXPECT_EQ(fieldText(fx.readTitle("K\xE4sekuchen").title), "K\xE4sekuchen");
}

TEST(CodePage, SeriesAreRecognisedByTheirFirstFile) {
    testing::ImportFixture fx;
    const std::string stem = fx.base.folder.file("REZEPTE");
    testing::writeWholeFile(stem + ".001",
                            "Gr\xC3\xBC\xC3\x9F"
                            "e");
    // No file has the bare name REZEPTE; the answer UTF-8 can only come from the two letters in
    // REZEPTE.001.
    fx.context.importFileName = stem;
    EXPECT_EQ(recogniseImportCharset(fx.context), SourceCharset::utf8);
    fx.context.importFileName = stem + ".002";  // missing: nothing to go by
    EXPECT_EQ(recogniseImportCharset(fx.context), SourceCharset::windows);
}

}  // namespace
}  // namespace topfland
