/*
 * Exercises the recipe search from the single word test up to whole runs over a database, along
 * with the history and window position of its dialog. Plain tests check the word rules, the
 * reading of a request into lower-cased criteria with a mask, the result line and the history. The
 * Search fixture stores small recipes, turns a request into criteria, runs the search and collects
 * the titles of the hits. Many tests then read the marks back from the index file, since a search
 * that finds something replaces them there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/db/open_database.h"
#include "core/db/record_store.h"
#include "core/db/title_index.h"
#include "core/search/search_criteria.h"
#include "core/search/search_history.h"
#include "core/search/search_run.h"
#include "core/search/word_match.h"
#include "support/recipe_generator.h"
#include "support/test_database.h"

namespace topfland {
namespace {

using testing::makeRecipe;
using testing::TestDatabase;
using testing::TestRecipe;

// One field text, the words searched for, and whether the field passes. Words match as parts of
// longer words, and capitals A to Z count as small letters.
struct WordCase {
    const char* field;
    const char* words;
    bool passes;
};

TEST(SearchWords, WordTestFollowsTheWordRules) {
    const WordCase cases[] = {
        {"Obsttorte", "torte", true},
        {"Obsttorte mit Sahne", "torte -sahne", false},
        {"Obsttorte", "torte -sahne", true},
        {"Obsttorte", "torte  kuchen", false},  // every word must occur
        {"Obsttorte", "+torte", true},
        {"Obsttorte", "-", false},  // a lone minus rejects everything
        {"", "-", false},
        {"Obsttorte", "+", true},  // a lone plus admits everything
        {"Obsttorte", "", true},
        {"a-x", "+-x", true},  // the minus after a plus is part of the word
        {"ax", "+-x", false},
        {"KÄSEKUCHEN", "käse", false},  // umlauts have no case
        {"Käsekuchen", "käse", true},
        {"KAESEKUCHEN", "kaese", true},
    };
    for (const WordCase& c : cases)
        EXPECT_EQ(wordTest(c.field, c.words), c.passes) << c.field << " / " << c.words;
}

// The two word tests read "+-" differently. Here the plus is dropped first, so "+-sahne" excludes
// sahne; in wordTest the minus after the plus belongs to the word, and "+-x" looks for "-x".
TEST(SearchWords, FieldSetsDropThePlusBeforeLookingForTheMinus) {
    EXPECT_FALSE(WordList::forFieldSet("+-sahne").passes("sahne"));
    EXPECT_TRUE(WordList::forFieldSet("+-sahne").passes("quark"));
    // Joined fields: a word never matches across the NUL between two of them.
    const std::string joined("zimt\0stange", 11);
    // "tstan" would match if the NUL between zimt and stange were ignored. The next check shows
    // that separate words may come from different fields and in any order.
    EXPECT_FALSE(WordList::forFieldSet("tstan").passes(joined));
    EXPECT_TRUE(WordList::forFieldSet("stange zimt").passes(joined));
}

TEST(SearchWords, LowerCasingChangesAToZOnlyWhereverTheByteLies) {
    // Every byte value at every place of a text longer than the eight bytes lowered at once.
    for (std::size_t start = 0; start < 11; ++start) {
        for (int c = 0; c < 256; ++c) {
            // The same byte is placed twice, eight apart, so it falls at one offset in two
            // successive groups of eight. With start at most 10, the second place is at most 18,
            // the last index of the 19 characters; places 16 to 18 lie past the last full group.
            std::string text(19, '.');
            text[start] = static_cast<char>(c);
            text[start + 8] = static_cast<char>(c);
            std::string expected = text;
            // Only A to Z move by 32. Bytes from 128 up, umlauts among them, must come out
            // unchanged.
            if (c >= 'A' && c <= 'Z')
                expected[start] = expected[start + 8] = static_cast<char>(c + 32);
            ASSERT_EQ(lowerAscii(text), expected) << "byte " << c << " at " << start;
        }
    }
}

// The haystack is a std::string so that it can contain a NUL; the needle is a plain C string and
// cannot.
struct ContainsCase {
    std::string haystack;
    const char* needle;
    bool found;
};

TEST(SearchWords, ContainsFindsTheWordInShortAndLongTexts) {
    const std::string padding(300, 'x');
    const ContainsCase cases[] = {
        {"aaab", "aab", true},  // a first byte repeated before the match
        {"aaab", "aabb", false},
        {"ab", "ab", true},
        {"ab", "abc", false},
        {"xyz", "z", true},  // at the very end
        {"xyz", "", true},
        {"", "a", false},
        {"käsekuchen", "käse", true},
        {std::string("zimt\0stange", 11), "stange", true},
        {padding + "zucker", "zucker", true},  // beyond the short texts
        {padding + "zucke", "zucker", false},
        {"zucker" + padding, "zucker", true},
    };
    for (const ContainsCase& c : cases)
        EXPECT_EQ(containsText(c.haystack, c.needle), c.found)
            << c.haystack.size() << " / " << c.needle;
}

struct MaskCase {
    SearchRequest request;
    std::uint32_t mask;
};

TEST(SearchCriteria, MaskNamesTheCriteriaThatAreSet) {
    // Builds a request in which a single setting differs from a neutral one. The cookbook has to
    // be set to 0 first, because -1 sets a mask bit of its own and would show up in every case.
    auto with = [](auto change) {
        SearchRequest request;
        request.cookbook = 0;
        change(request);
        return request;
    };
    // A rating text counts as a criterion only if a rating can be read from it: "3" sets the bit,
    // "-" does not.
    const MaskCase cases[] = {
        {with([](SearchRequest&) {}), 0},
        {with([](SearchRequest& r) { r.text = "x"; }), criterion::title},
        {with([](SearchRequest& r) { r.category = "x"; }), criterion::category},
        {with([](SearchRequest& r) { r.ingredients = "x"; }), criterion::ingredients},
        {with([](SearchRequest& r) { r.preparation = "x"; }), criterion::preparation},
        {with([](SearchRequest& r) { r.author = "x"; }), criterion::author},
        {with([](SearchRequest& r) { r.date = "x"; }), criterion::date},
        {with([](SearchRequest& r) { r.ratingText = "3"; }), criterion::minimumRating},
        {with([](SearchRequest& r) { r.ratingText = "-"; }), 0},
        {with([](SearchRequest& r) { r.allFields = true; }), criterion::allFields},
        {with([](SearchRequest& r) { r.cookbook = -1; }), criterion::allCookbooks},
        {with([](SearchRequest& r) { r.keyword = "x"; }), criterion::keyword},
    };
    // The whole mask is compared, so a criterion that also set a foreign bit would fail.
    for (const MaskCase& c : cases)
        EXPECT_EQ(takeCriteria(c.request).mask, c.mask);
}

TEST(SearchCriteria, TextsAreLowerCasedAndCutAndTheRatingReadsOneDigit) {
    SearchRequest request;
    request.text = "KÄSE Torte" + std::string(80, 'X');
    request.date = "12.12.2026 UND MEHR";
    request.ratingText = "10";
    request.keyword = "Suppe";
    const SearchCriteria criteria = takeCriteria(request);
    // Ten characters of "KÄSE Torte" and 57 of the 80 X fill the title field; the rest is cut off
    // without an error. The Ä keeps its case.
    EXPECT_EQ(fieldText(criteria.title), "kÄse torte" + std::string(57, 'x'));
    // The date is cut after 11 characters, which leaves the blank behind the year.
    EXPECT_EQ(fieldText(criteria.date), "12.12.2026 ");
    // Only the first character is read, so "10" means 1. Text without a digit there gives 0, which
    // stands for no minimum.
    EXPECT_EQ(criteria.minimumRating, 1);
    EXPECT_EQ(minimumRatingOf("x"), 0);
    EXPECT_EQ(minimumRatingOf(""), 0);
}

// A small database of hand-made recipes, searched as the dialog searches it.
class Search : public ::testing::Test {
  protected:
    // Stores the recipe through the same call the program uses and answers its place in the index.
    // The index is kept in title order, so storing another recipe later can move this one and make
    // the returned position stale.
    std::int32_t store(TestRecipe recipe, std::uint16_t cookbook = 0) {
        std::copy(recipe.rows.begin(), recipe.rows.end(), t.db.currentRows.begin());
        // The buffer starts out zeroed and the copy stops one byte short of its end, because
        // std::string::copy adds no terminator itself.
        std::vector<char> text(kMaxRecordSize);
        recipe.preparation.copy(text.data(), kMaxRecordSize - 1);
        t.db.currentEntry = IndexEntry{};
        std::int32_t position = 0;
        storeRecipe(t.db, {recipe.header, t.db.currentRows.data(), text.data()}, position, true,
                    cookbook);
        return position;
    }
    std::int32_t store(const char* title, std::uint16_t cookbook = 0) {
        return store(makeRecipe(title, {}), cookbook);
    }

    // Runs the search and answers the titles of the hits, in index order.
    std::vector<std::string> search(const SearchRequest& request) {
        hits.clear();
        const SearchCriteria criteria = takeCriteria(request);
        // The callback is handed only a view of the title, so each hit is copied into a string of
        // its own before the run goes on.
        outcome = runSearch(t.db, criteria, [&](std::int32_t position, std::string_view title) {
            hits.emplace_back(title);
            positions.push_back(position);
        });
        return hits;
    }
    // Searches by title text alone; the default cookbook of -1 means all cookbooks.
    std::vector<std::string> searchText(const std::string& text, int cookbook = -1) {
        SearchRequest request;
        request.text = text;
        request.cookbook = cookbook;
        return search(request);
    }

    // Loads the index through a second Database on the same folder. That shows what the search has
    // written to disk, whereas t.db would also show marks that exist in memory only.
    std::vector<bool> marksInFile() {
        Database reader(t.fake.platform, t.folder.path());
        loadIndex(reader);
        std::vector<bool> marks;
        for (std::int32_t i = 0; i <= reader.lastEntry; ++i)
            marks.push_back(reader.indexBlock[i].flags & marked);
        return marks;
    }

    // Writes a compressed length above the limit over the stored record of the entry.
    void damageRecord(std::int32_t position) {
        const std::string path = t.folder.file(kDataFileName);
        std::vector<unsigned char> bytes = testing::readWholeFile(path);
        // The length is overwritten at the start of the record, at the offset kept in the index
        // entry. The index itself stays intact, so the title can still be found there.
        const std::int32_t at = t.db.indexBlock[position].dataOffset;
        const std::int32_t huge = 70000;
        std::memcpy(&bytes[at], &huge, 4);
        testing::writeWholeFile(path, bytes);
    }

    TestDatabase t;
    std::vector<std::string> hits;
    std::vector<std::int32_t> positions;
    SearchOutcome outcome;
};

using Titles = std::vector<std::string>;

// Title keys spell ä as ae, so a search for käse also finds Kaesekuchen, and KÄSEKUCHEN too,
// although the plain word test does not match that one. The hits are sorted because the order
// among equal keys is not what is tested.
TEST_F(Search, TitleTextAloneMatchesTheTitleKeysWithUmlautsSpeltOut) {
    for (const char* title : {"Käsekuchen", "Kaesekuchen", "KÄSEKUCHEN", "Apfelkuchen"})
        store(title);
    Titles found = searchText("käse");
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (Titles{"Kaesekuchen", "KÄSEKUCHEN", "Käsekuchen"}));
    EXPECT_EQ(outcome.hits, 3);
    // Apfelkuchen comes first in the index and stays unmarked; the three spellings follow it.
    EXPECT_EQ(marksInFile(), (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(t.db.markedCount, 3);
}

// Another criterion, or all fields, finds the same titles as the title alone.
TEST_F(Search, BesideOtherCriteriaTheTitleIsComparedAsAlone) {
    for (const char* title : {"Käsekuchen", "Kaesekuchen", "KÄSEKUCHEN", "Käsetorte"}) {
        TestRecipe recipe = makeRecipe(title, {});
        // The later year makes the date criterion take effect: Käsetorte matches by title but
        // drops out once 2026 is asked for.
        setFieldText(recipe.header.date, title == std::string("Käsetorte") ? "1999" : "2026");
        store(recipe);
    }
    for (const char* text : {"käse", "kaese", "KÄSE"}) {
        SearchRequest request;
        request.text = text;
        request.cookbook = -1;
        Titles alone = search(request);
        std::sort(alone.begin(), alone.end());
        EXPECT_EQ(alone, (Titles{"Kaesekuchen", "KÄSEKUCHEN", "Käsekuchen", "Käsetorte"})) << text;
        request.date = "2026";
        Titles withDate = search(request);
        std::sort(withDate.begin(), withDate.end());
        EXPECT_EQ(withDate, (Titles{"Kaesekuchen", "KÄSEKUCHEN", "Käsekuchen"})) << text;
        request.date.clear();
        // The date is cleared first, so that the search over all fields is compared with the title
        // search under the same conditions.
        request.allFields = true;
        Titles everywhere = search(request);
        std::sort(everywhere.begin(), everywhere.end());
        EXPECT_EQ(everywhere, alone) << text;
    }
}

TEST_F(Search, MinusExcludesAndALoneMinusOrPlusRejectsOrAdmitsEverything) {
    for (const char* title : {"Obsttorte", "Sahnetorte", "Torte mit Sahne", "Brot"})
        store(title);
    // The excluded word also matches inside other words and in any case, so both Sahnetorte and
    // Torte mit Sahne drop out. Brot fails for lack of torte.
    EXPECT_EQ(searchText("torte -sahne"), Titles{"Obsttorte"});
    EXPECT_EQ(searchText("-"), Titles{});
    EXPECT_EQ(searchText("+").size(), 4u);
}

TEST_F(Search, TitleOnlySearchReadsNoRecordButThoseOfItsHits) {
    store("Brot");
    store("Zwiebelkuchen");
    // Brot sorts ahead of Zwiebelkuchen and is therefore entry 0. Its title key does not match, so
    // its record is not read and the damage goes unnoticed.
    damageRecord(0);  // Brot
    EXPECT_EQ(searchText("kuchen"), Titles{"Zwiebelkuchen"});
    EXPECT_EQ(outcome.damaged, 0);
    EXPECT_TRUE(t.fake.ui.messages.empty());
}

TEST_F(Search, DamagedRecordsAreSkippedAndReportedOnceAfterTheRun) {
    for (const char* title : {"Apfelkuchen", "Birnenkuchen", "Kirschkuchen", "Zwetschgenkuchen"})
        store(title);
    damageRecord(1);
    damageRecord(2);
    SearchRequest request;
    request.text = "kuchen";
    // Searching all fields needs the record of each recipe, not just its title key, and so runs
    // into both damaged ones.
    request.allFields = true;
    request.cookbook = -1;
    EXPECT_EQ(search(request), (Titles{"Apfelkuchen", "Zwetschgenkuchen"}));
    EXPECT_EQ(outcome.damaged, 2);
    ASSERT_EQ(t.fake.ui.messages.size(), 1u);
    // Both losses are gathered in one message. The damaged recipes also stay unmarked in the file,
    // at places 1 and 2.
    EXPECT_EQ(t.fake.ui.messages[0].text, "2 Rezepte beschädigt, übersprungen");
    EXPECT_EQ(marksInFile(), (std::vector<bool>{true, false, false, true}));
    // A hit of a title search whose record is damaged is no hit either.
    EXPECT_EQ(searchText("birnen"), Titles{});
    EXPECT_EQ(outcome.damaged, 1);
}

TEST_F(Search, CategoryAndKeywordMatchWholeItemsOfTheirLists) {
    // Items are separated by commas, with or without a blank, and compared whole but without
    // regard to case. "Kuchen und Torten" is one item and does not match Kuchen.
    const char* categories[] = {"Gebäck, Kuchen", "Kuchen und Torten", "Kuchen", "KUCHEN,Brot"};
    const char* titles[] = {"a", "b", "c", "d"};
    for (int i = 0; i < 4; ++i) {
        TestRecipe recipe = makeRecipe(titles[i], {});
        setFieldText(recipe.header.category, categories[i]);
        // The keywords use the same four texts in reverse order, so "Kuchen und Torten" falls to
        // recipe c. The category search therefore leaves out b and the keyword search c.
        setFieldText(recipe.header.keywords, categories[3 - i]);
        store(recipe);
    }
    SearchRequest request;
    request.cookbook = -1;
    request.category = "Kuchen";
    EXPECT_EQ(search(request), (Titles{"a", "c", "d"}));
    request.category.clear();
    request.keyword = "kuchen";
    EXPECT_EQ(search(request), (Titles{"a", "b", "d"}));

    // Items are compared over their first 31 characters only.
    const std::string first31 = "abcdefghijklmnopqrstuvwxyz01234";
    for (const auto& [title, keywords] :
         {std::pair{"e", "Brot, " + first31 + "xyz"}, std::pair{"f", "Brot, " + first31 + "x"},
          std::pair{"g", "Brot, " + first31.substr(0, 30) + "Qxyz"}}) {
        // Recipes e and f agree with the searched keyword in the first 31 characters and differ
        // only after them. In g the 31st character is a Q instead of a 4, which is enough to miss.
        TestRecipe recipe = makeRecipe(title, {});
        setFieldText(recipe.header.keywords, keywords);
        store(recipe);
    }
    request.keyword = first31 + "y";
    EXPECT_EQ(search(request), (Titles{"e", "f"}));
}

TEST_F(Search, MinimumRatingAdmitsThatRatingAndBetterButNoUnratedRecipe) {
    for (int rating = 0; rating <= 6; ++rating) {
        TestRecipe recipe = makeRecipe("Note " + std::to_string(rating), {});
        recipe.header.rating = static_cast<std::uint8_t>(rating);
        store(recipe);
    }
    SearchRequest request;
    request.cookbook = -1;
    request.ratingText = "3";
    // Ratings work like school grades: 1 is best, and a minimum of 3 admits 1 to 3. The value 0
    // means unrated and must be kept out, although it is numerically below 3.
    EXPECT_EQ(search(request), (Titles{"Note 1", "Note 2", "Note 3"}));
    request.ratingText = "10";
    EXPECT_EQ(search(request), Titles{"Note 1"});
}

TEST_F(Search, IngredientsPreparationAndAllFields) {
    store(makeRecipe("Pfannkuchen", {{"Mehl", 200, "g"}, {"Milch"}, {"Eier", 0, "", "Teig"}},
                     "In der Pfanne AUSBACKEN."));
    store(makeRecipe("Quarkspeise", {{"Quark"}, {"Zucker"}}, "Mit Zimt bestreuen."));
    TestRecipe soup = makeRecipe("Suppe", {{"Brühe"}}, "Heiß servieren.");
    setFieldText(soup.header.keywords, "Teig, schnell");
    store(soup);

    SearchRequest request;
    request.cookbook = -1;
    request.ingredients = "MEHL -zucker";
    // Every wanted word must occur in the rows and no excluded one may; Quarkspeise contains
    // Zucker and has no Mehl.
    EXPECT_EQ(search(request), Titles{"Pfannkuchen"});
    request.ingredients = "teig";  // a section counts as a row's text
    // Suppe has Teig among its keywords but is not found, because this criterion looks at the
    // ingredient rows only.
    EXPECT_EQ(search(request), Titles{"Pfannkuchen"});
    request.ingredients.clear();
    request.preparation = "ausbacken";
    EXPECT_EQ(search(request), Titles{"Pfannkuchen"});

    // All fields: the other criteria play no part, and every field of the record does.
    request.allFields = true;
    request.text = "teig";
    request.ratingText = "1";
    // The preparation text and the rating are still set. Suppe satisfies neither and is found all
    // the same, through its keyword; Pfannkuchen is found through its section name.
    EXPECT_EQ(search(request), (Titles{"Pfannkuchen", "Suppe"}));
    request.text = "+teig -eier";
    // The plus is dropped and eier excluded, which removes Pfannkuchen.
    EXPECT_EQ(search(request), Titles{"Suppe"});
    request.text = "zimt quark";
    // The words may come from different fields: Quark is an ingredient and Zimt occurs in the
    // preparation.
    EXPECT_EQ(search(request), Titles{"Quarkspeise"});
    request.text.clear();
    EXPECT_EQ(search(request).size(), 3u);
}

TEST_F(Search, TheCookbookFilterChoosesTheCookbookAndMarksOnlyItsHits) {
    store("a", 2);
    store("b", 5);
    store("c", 2);
    // An empty text admits each recipe of the chosen cookbook, so only the cookbook decides here.
    // The search also makes that cookbook the current one.
    EXPECT_EQ(searchText("", 2), (Titles{"a", "c"}));
    EXPECT_EQ(t.db.currentCookbook, 2);
    EXPECT_EQ(searchText("zzz", 5), Titles{});
    EXPECT_EQ(t.db.currentCookbook, 5);  // also without hits
    // Finding nothing, it left the marks of the search before.
    EXPECT_EQ(marksInFile(), (std::vector<bool>{true, false, true}));
}

TEST_F(Search, RestrictedToTheHitListOnlyMarkedRecipesAreExamined) {
    for (const char* title : {"Apfelkuchen", "Birnenkuchen", "Kirschtorte", "Nusskuchen"})
        store(title);
    EXPECT_EQ(searchText("kuchen").size(), 3u);
    // The user takes Nusskuchen off the hit list (in memory only, as the dialog does).
    t.db.indexBlock[3].flags &= static_cast<std::uint16_t>(~marked);
    SearchRequest request;
    request.cookbook = -1;
    request.text = "birne";
    // With this set, the marks in memory are the list to search in. They have to be read before
    // the run replaces them with its own.
    request.onlyHitList = true;
    EXPECT_EQ(search(request), Titles{"Birnenkuchen"});
    // The new hits replace the old list as a whole: Apfelkuchen was marked by the first search and
    // is no longer.
    EXPECT_EQ(marksInFile(), (std::vector<bool>{false, true, false, false}));
}

TEST_F(Search, PictureFilterPassesOverRecipesWithoutPicture) {
    store("a");
    // The picture path is taken from the database state and not from the recipe passed in, so it
    // is set after "a" was stored and before "b" is. The cast gives setFieldText an array type,
    // from which it gets the field size.
    setFieldText(reinterpret_cast<char(&)[kPicturePathSize]>(*t.db.currentPicturePath.data()),
                 "C:\\BILD.JPG");
    std::vector<char> text(kMaxRecordSize);
    RecipeHeader header{};
    setFieldText(header.title, "b");
    t.db.currentEntry = IndexEntry{};
    std::int32_t position = 0;
    storeRecipe(t.db, {header, t.db.currentRows.data(), text.data()}, position, true,
                t.db.currentEntry.cookbook);
    SearchRequest request;
    request.cookbook = -1;
    request.onlyWithPicture = true;
    EXPECT_EQ(search(request), Titles{"b"});
}

TEST_F(Search, EscAtFortyPercentKeepsTheHitsSoFarAndLeavesTheRestUnmarked) {
    for (int i = 0; i < 10; ++i)
        store(("Kuchen " + std::to_string(i)).c_str());
    // Ticks are counted from 0 and ten recipes make steps of 10 %, so tick 3 is the one at 40 %.
    // The fourth recipe is no longer counted, which leaves three hits.
    t.fake.ui.cancelAtTick = 3;  // the fourth tick shows 40 %
    EXPECT_EQ(searchText("kuchen").size(), 3u);
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_EQ(t.fake.ui.ticks, (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(marksInFile(), (std::vector<bool>{true, true, true, false, false, false, false, false,
                                                false, false}));
    const std::string line = searchResultLine(outcome);
    // The time in the line varies from run to run, so only the first 19 characters and the ending
    // are compared.
    EXPECT_EQ(line.substr(0, 19), "3 Rezepte gefunden ");
    EXPECT_TRUE(line.ends_with("s), abgebrochen")) << line;
}

TEST_F(Search, ASearchThatFindsNothingKeepsTheMarks) {
    store("Apfelkuchen");
    store("Brot");
    store("Zopf");
    EXPECT_EQ(searchText("kuchen").size(), 1u);
    EXPECT_TRUE(searchText("Pizza").empty());
    // Apfelkuchen keeps the mark of the first search both in the file and in the count. An empty
    // result does not wipe out a hit list the user may still need.
    EXPECT_EQ(marksInFile(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(t.db.markedCount, 1);
}

TEST_F(Search, ReloadKeepsThePickListOfMemoryAndRecipesOfOtherInstances) {
    store("Apfelkuchen");
    store("Brot");
    t.db.indexBlock[1].flags |= listed;  // double-clicked, not written yet
    {
        // A second Database on the same folder plays another running program. It goes out of scope
        // before the search, and t.db still holds the old index with two entries.
        Database other(t.fake.platform, t.folder.path());
        NameTables tables;
        ASSERT_TRUE(openDatabase(other, tables).ok);
        RecipeHeader header{};
        setFieldText(header.title, "Aprikosenkuchen");
        std::vector<char> text(kMaxRecordSize);
        other.currentEntry = IndexEntry{};
        std::int32_t position = 0;
        ASSERT_TRUE(storeRecipe(other, {header, other.currentRows.data(), text.data()}, position,
                                true, other.currentEntry.cookbook));
    }
    // The search takes in the index from disk before it runs, otherwise the recipe stored by the
    // other instance would be missing.
    EXPECT_EQ(searchText("kuchen"), (Titles{"Apfelkuchen", "Aprikosenkuchen"}));
    Database reader(t.fake.platform, t.folder.path());
    loadIndex(reader);
    ASSERT_EQ(reader.lastEntry, 2);
    // Aprikosenkuchen sorts between the two others and moves Brot from place 1 to 2. The flag set
    // in memory has to follow the recipe; kept by position it would end up on Aprikosenkuchen.
    EXPECT_EQ(fieldText(reader.indexBlock[2].titleKey), "Brot");
    EXPECT_TRUE(reader.indexBlock[2].flags & listed);
}

TEST_F(Search, HashWarnsAndSearchesForTheHashItself) {
    store("Rezept #1");
    store("Rezept 2");
    // The hash is no wildcard: the warning is shown and the search still runs, finding just the
    // title that contains the character.
    EXPECT_EQ(searchText("#"), Titles{"Rezept #1"});
    ASSERT_EQ(t.fake.ui.messages.size(), 1u);
    EXPECT_EQ(t.fake.ui.messages[0].text, kHashWarning);
}

TEST(SearchResult, LineShowsHitsAndSeconds) {
    SearchOutcome outcome;
    outcome.hits = 12;
    outcome.elapsedMilliseconds = 1234;
    // 1234 ms are shown as seconds with two decimals.
    EXPECT_EQ(searchResultLine(outcome), "12 Rezepte gefunden (1.23s)");
}

// Stands in for the settings file with a map whose keys are section and key joined by a slash. A
// missing key gives nullopt and so stays distinct from an empty value.
class MemoryProfile : public Profile {
  public:
    std::optional<std::string> read(const char* section, const char* key,
                                    std::size_t capacity) override {
        const auto found = entries.find(std::string(section) + "/" + key);
        if (found == entries.end())
            return std::nullopt;
        // One character of the capacity is kept back, as for a terminating NUL. The capacity must
        // be at least 1: with 0 the subtraction wraps round and nothing is cut.
        return found->second.substr(0, capacity - 1);
    }
    void write(const char* section, const char* key, const std::string& value) override {
        entries[std::string(section) + "/" + key] = value;
    }
    std::map<std::string, std::string> entries;
};

TEST(SearchHistoryRules, SameTextKeepsEleventhDropsOldestEmptyTextLeavesLastSlotEmpty) {
    SearchHistory history;
    enterIntoHistory(history, "suppe");
    enterIntoHistory(history, "suppe");
    EXPECT_EQ(history.slots[0], "suppe");
    EXPECT_EQ(history.slots[1], "");
    // "suppe" takes one slot although it was entered twice. Texts 2 to 10 fill the other nine, and
    // text 11 pushes "suppe" out, which leaves "text 2" in slot 0 and the newest in slot 9.
    for (int i = 2; i <= 11; ++i)
        enterIntoHistory(history, "text " + std::to_string(i));
    EXPECT_EQ(history.slots[0], "text 2");
    EXPECT_EQ(history.slots[9], "text 11");

    MemoryProfile profile;
    profile.entries["SEARCH/HIST10"] = "alt";
    // An empty text also moves the list up by one: "text 2" drops out, "text 11" goes to slot 8
    // and slot 9 is left empty.
    enterIntoHistory(history, "");
    EXPECT_EQ(history.slots[0], "text 3");
    EXPECT_EQ(history.slots[9], "");
    // Empty slots are not written, so the old value under HIST10 survives. Slot numbers start at 0
    // and key numbers at 1, so slot 8 is read back from HIST9.
    writeSearchHistory(profile, history);
    EXPECT_EQ(profile.entries["SEARCH/HIST1"], "text 3");
    EXPECT_EQ(profile.entries["SEARCH/HIST10"], "alt");  // not rewritten
    EXPECT_EQ(readSearchHistory(profile).slots[8], "text 11");
}

TEST(SearchHistoryRules, PositionDefaultsToTheTopLeftCorner) {
    MemoryProfile profile;
    // With no entry in the profile the position falls back to 0. Written values are kept as
    // decimal text, one key for each coordinate.
    EXPECT_EQ(readSearchPosition(profile).x, 0);
    writeSearchPosition(profile, {120, 45});
    EXPECT_EQ(profile.entries["WINDOWS/SEARCHX"], "120");
    EXPECT_EQ(readSearchPosition(profile).y, 45);
}

}  // namespace
}  // namespace topfland
