/*
 * Reduces test recipes to per-letter counts plus a row count and checks how far apart two such
 * profiles are. Recipes come from makeRecipe, pass through profileOf into computeLetterProfile,
 * and the resulting profiles go to profileDistance or its limited variant profileDistanceBelow.
 * Title, amounts and units stay out of the count, and the preparation text enters it on request.
 * The counts do include vowels, but the distance leaves out a, e, o and u, so some tests compare
 * distances and others look at the counts directly. The tests share no state and may run in either
 * order.
 */
#include "core/dupes/letter_profile.h"

#include <gtest/gtest.h>

#include <string>

#include "support/recipe_generator.h"

namespace topfland {
namespace {

using testing::makeRecipe;
using testing::TestRecipe;

// The preparation text is passed in every time; withText alone decides whether its letters count,
// and by default they do not.
LetterProfile profileOf(const TestRecipe& recipe, bool withText = false) {
    return computeLetterProfile(recipe.header, recipe.rows, recipe.preparation, withText);
}

// Each variant keeps the same distance letters as the base recipe. "Äpfel" and "Aepfel" both leave
// p, f and l, for instance, and splitting five rows into seven changes the row count but not the
// distance.
TEST(LetterProfile, SameLettersMeanDistanceZero) {
    const TestRecipe base = makeRecipe("Apfelkuchen", {{"Mehl", 250, "g"},
                                                       {"Äpfel, geschält", 4, "Stück"},
                                                       {"Möhren", 2},
                                                       {"Kürbis", 0.5, "kg"},
                                                       {"Salz und Pfeffer"}});
    struct Case {
        const char* what;
        TestRecipe other;
    } cases[] = {
        {"other title, rows in another order",
         makeRecipe("Omas Kuchen", {{"Salz und Pfeffer"},
                                    {"Kürbis", 0.5, "kg"},
                                    {"Möhren", 2},
                                    {"Äpfel, geschält", 4, "Stück"},
                                    {"Mehl", 250, "g"}})},
        {"other amounts and units", makeRecipe("Apfelkuchen", {{"Mehl", 500, "Gramm"},
                                                               {"Äpfel, geschält", 1, "kg"},
                                                               {"Möhren", 3, "  "},
                                                               {"Kürbis"},
                                                               {"Salz und Pfeffer", 1, "Prise"}})},
        {"umlauts spelt out, other case, words swapped",
         makeRecipe(
             "APFELKUCHEN",
             {{"MEHL"}, {"geschaelt, Aepfel"}, {"moehren"}, {"Kuerbis"}, {"Pfeffer und Salz"}})},
        {"rows split differently", makeRecipe("Apfelkuchen", {{"Mehl"},
                                                              {"Äpfel,"},
                                                              {"geschält"},
                                                              {"Möhren"},
                                                              {"Kürbis"},
                                                              {"Salz"},
                                                              {"und Pfeffer"}})},
        {"digits, umlauts and vowels are not counted",
         makeRecipe("Apfelkuchen", {{"Mehl 1 2 3"},
                                    {"Äpfel, geschält ÄÖÜäöü"},
                                    {"Möhren aaa ooo"},
                                    {"Kürbis EEE uuu"},
                                    {"Salz und Pfeffer !?"}})},
    };
    // The base profile is computed once and compared in both directions, since the distance has to
    // be symmetric. Equal counts must give exactly 0, so no tolerance is used.
    const LetterProfile a = profileOf(base);
    for (const Case& c : cases) {
        EXPECT_EQ(profileDistance(a, profileOf(c.other)), 0.0f) << c.what;
        EXPECT_EQ(profileDistance(profileOf(c.other), a), 0.0f) << c.what;
    }
}

TEST(LetterProfile, CountsRowsAndLettersOfTheirCapitals) {
    // Lower-case letters are counted under their capital: "Zz z" gives 3 under 'Z', and the space
    // adds nothing. 'A' is counted too, although the distance later ignores it. The title "x" is
    // not among the rows.
    const LetterProfile p =
        computeLetterProfile(makeRecipe("x", {{"Zz z"}, {"ab"}}).header,
                             makeRecipe("x", {{"Zz z"}, {"ab"}}).rows, {}, false);
    EXPECT_EQ(p.rowCount(), 2);
    EXPECT_EQ(p.counts['Z'], 3);
    EXPECT_EQ(p.counts['A'], 1);
    EXPECT_EQ(p.counts['B'], 1);
}

TEST(LetterProfile, SourceSectionEndsTheCountedRows) {
    const TestRecipe plain = makeRecipe("Suppe", {{"Erbsen", 500, "g"}, {"Speck"}});
    // The section heading is matched without regard to case and also inside a longer text such as
    // "Quellenangabe". The row carrying it is already left out, together with the rows after it,
    // so neither "Kochbuch von Tante Berta" nor "Zwiebelkapitel" may add a letter.
    for (const char* section : {"Quelle", "QUELLE", "Quellenangabe", "== aus der quelle =="}) {
        const TestRecipe withSource =
            makeRecipe("Suppe", {{"Erbsen", 500, "g"},
                                 {"Speck"},
                                 {"Kochbuch von Tante Berta", 0, "", section},
                                 {"Seite 42, Zwiebelkapitel"}});
        // Comparing the whole counts is stricter than a distance of 0, because a stray vowel from
        // the source rows would show up here as well.
        EXPECT_EQ(profileOf(withSource).counts, profileOf(plain).counts) << section;
    }
    // Other sections are ingredients like any others.
    const TestRecipe withTopping =
        makeRecipe("Suppe", {{"Erbsen", 500, "g"}, {"Speck"}, {"Croutons", 0, "", "Einlage"}});
    EXPECT_EQ(profileOf(withTopping).rowCount(), 3);
    EXPECT_GT(profileDistance(profileOf(withTopping), profileOf(plain)), 0.0f);
}

TEST(LetterProfile, PreparationTextCountsOnlyWhenAsked) {
    // Both recipes have the same rows and differ only in the text, so a distance above 0 can come
    // from nothing but the preparation.
    const TestRecipe a = makeRecipe("Brot", {{"Mehl"}, {"Hefe"}}, "Kneten und backen.");
    const TestRecipe b = makeRecipe("Brot", {{"Mehl"}, {"Hefe"}}, "Ruhen lassen, dann formen.");
    EXPECT_EQ(profileDistance(profileOf(a, false), profileOf(b, false)), 0.0f);
    EXPECT_GT(profileDistance(profileOf(a, true), profileOf(b, true)), 0.0f);
    EXPECT_EQ(profileOf(a, true).rowCount(), 2);
    // "Kneten und backen." holds two k, one capital and one small, hence the 2. The row count
    // above stays at 2 because the text is not a row.
    EXPECT_EQ(profileOf(a, true).counts['K'], profileOf(a, false).counts['K'] + 2);
}

TEST(LetterProfile, CountersStopAtTheirLargestValue) {
    // One z from the row and 40000 from the text make 40001, more than a signed 16-bit counter
    // holds. The count has to stay at 32767 instead of wrapping to a negative number, which would
    // spoil the relative differences.
    const TestRecipe recipe = makeRecipe("Zzz", {{"z"}}, std::string(40000, 'z'));
    EXPECT_EQ(profileOf(recipe, true).counts['Z'], 32767);
}

TEST(LetterProfile, NeverReadsMoreRowsThanGiven) {
    TestRecipe recipe = makeRecipe("x", {{"Mehl"}});
    // The header's count and the rows actually passed can disagree. The smaller one wins, so 1000
    // against one row reads one row, and a negative count reads none.
    recipe.header.ingredientCount = 1000;
    EXPECT_EQ(profileOf(recipe).rowCount(), 1);
    recipe.header.ingredientCount = -5;
    EXPECT_EQ(profileOf(recipe).rowCount(), 0);
}

TEST(ProfileDistance, SumsRelativeDifferencesOfTheDistanceLetters) {
    // Makes a profile from one row of text. The title "x" does not count, so an empty text leaves
    // no letters at all.
    const auto single = [](const char* text) { return profileOf(makeRecipe("x", {{text}})); };
    // The expected values follow |x - y| / (x + y) for each letter. "b" against "bb" gives 1/3,
    // and a letter found on one side only gives 1, so "bb" against "b c" gives 1/3 + 1. The long
    // string holds the 22 letters that take part, i and y among them, and reaches 22 against an
    // empty text.
    struct Case {
        const char* a;
        const char* b;
        float distance;
    } cases[] = {
        {"b", "bb", 1.0f / 3.0f},
        {"q", "", 1.0f},
        {"Kaese", "Kase", 0.0f},
        {"bcdfghijklmnpqrstvwxyz", "", 22.0f},
        {"bcdfghijklmnpqrstvwxyz", "BCDFGHIJKLMNPQRSTVWXYZ", 0.0f},
        {"bb", "b c", 1.0f / 3.0f + 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(profileDistance(single(c.a), single(c.b)), c.distance)
            << c.a << " / " << c.b;
    }
}

TEST(ProfileDistance, EarlyStopAgreesWithTheFullSum) {
    // The early stop must give the same answer as the full sum, so 41 profiles are compared in
    // every ordered pair at five limits. Every second generated recipe is profiled with its text,
    // which mixes short and long counts.
    testing::RecipeGenerator generator(7);
    std::vector<LetterProfile> profiles;
    for (int i = 0; i < 40; ++i)
        profiles.push_back(profileOf(generator.next(), i % 2 == 0));
    // A copy of an earlier profile adds a pair at distance 0 made of two separate objects.
    profiles.push_back(profiles[3]);
    // With the limit 0 the answer must be false even for identical profiles, since 0 is not below
    // 0.
    for (const float limit : {0.0f, 0.5f, 1.0f, 3.0f, 10.0f}) {
        for (const LetterProfile& a : profiles) {
            for (const LetterProfile& b : profiles) {
                EXPECT_EQ(profileDistanceBelow(a, b, limit), profileDistance(a, b) < limit);
            }
        }
    }
    // A distance equal to the limit is not below it.
    const LetterProfile q = profileOf(makeRecipe("x", {{"q"}}));
    // One q against no letters gives exactly 1, the limit itself, so a comparison with <= would
    // fail here.
    EXPECT_FALSE(profileDistanceBelow(q, LetterProfile{}, 1.0f));
}

TEST(ProfileDistance, PresentLettersFollowTheDistanceOrder) {
    const LetterProfile p = profileOf(makeRecipe("x", {{"b z a e"}}));
    // Bit 0 stands for b and bit 21 for z, the first and last of the 22 distance letters. The a
    // and e in the row set no bit.
    EXPECT_EQ(presentLetters(distanceCounts(p)), 1u | (1u << 21));
}

}  // namespace
}  // namespace topfland
