/*
 * Checks the similar-pair search against a plain nested-loop scan and against small cases worked
 * out by hand. Both sides get the same profiles, marks, rules and answer function; plainScan
 * collects its offers itself, while the search reports through RecordingVisitor. Deleting a recipe
 * shifts the positions behind it, so each offer holds the positions at that moment and the ids
 * that stay with the recipes. The answers depend on the ids alone, which lets the two runs be
 * compared offer by offer and by the ids that survive.
 */
#include "core/dupes/similar_pairs.h"

#include <gtest/gtest.h>

#include <string>

#include "support/recipe_generator.h"

namespace topfland {
namespace {

using testing::makeRecipe;
using testing::RecipeGenerator;
using testing::TestRecipe;

// Equality covers positions and ids. A search that meets the right two recipes but reports stale
// positions after a deletion therefore still fails the comparison.
struct Offer {
    std::int32_t first, second;  // positions when offered
    int firstId, secondId;       // which recipes they were
    bool operator==(const Offer&) const = default;
};

// What the user answers for a pair; it depends only on which two recipes are shown.
using Answer = CompareResult (*)(int firstId, int secondId);

// The scan written the plain way: every later position for every marked position, the
// profile table and the index shrinking as recipes are deleted.
std::vector<Offer> plainScan(std::vector<LetterProfile> profiles, std::vector<bool> marked,
                             const PairRules& rules, Answer answer, std::vector<int>& ids) {
    std::vector<Offer> offers;
    // The step is missing from the loop head because a deletion at i already brings the next
    // recipe to i. The size is read again in each round, as the vectors shrink inside the loop.
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(profiles.size());) {
        bool firstDeleted = false;
        if (marked[i]) {
            for (std::int32_t j = i + 1; j < static_cast<std::int32_t>(profiles.size());) {
                const int a = profiles[i].rowCount(), b = profiles[j].rowCount();
                // Both recipes need minRows rows, and their counts may differ by 2 at most: 5 and
                // 7 go on to the distance test, 5 and 8 do not. The distance must lie strictly
                // below the limit, so a pair exactly at the limit is passed over.
                if (a < rules.minRows || b < rules.minRows || std::abs(a - b) >= 3 ||
                    !(profileDistance(profiles[i], profiles[j]) < rules.limit)) {
                    ++j;
                    continue;
                }
                // Recorded before the answer is acted on, because an erase below would make i and
                // j point at other recipes.
                offers.push_back({i, j, ids[i], ids[j]});
                const CompareResult result = answer(ids[i], ids[j]);
                if (result == CompareResult::abort)
                    return offers;
                if (result == CompareResult::keepFirst) {
                    // The three vectors are parallel and must lose the same position. j stays as
                    // it is, since the recipe behind the deleted one now stands there; moving on
                    // would skip it.
                    profiles.erase(profiles.begin() + j);
                    marked.erase(marked.begin() + j);
                    ids.erase(ids.begin() + j);
                    continue;
                }
                if (result == CompareResult::deleteFirst) {
                    // With the first recipe gone, its remaining partners are of no interest. The
                    // inner loop ends and i is kept: if 0, 2, 3 are left and 0 is deleted at
                    // position 0, recipe 2 moves there and meets 3 next.
                    profiles.erase(profiles.begin() + i);
                    marked.erase(marked.begin() + i);
                    ids.erase(ids.begin() + i);
                    firstDeleted = true;
                    break;
                }
                ++j;
            }
        }
        if (!firstDeleted)
            ++i;
    }
    return offers;
}

// The pair search on full profiles, as the tests build them.
bool visitProfiles(const std::vector<LetterProfile>& profiles, const std::vector<bool>& marked,
                   const PairRules& rules, PairVisitor& visitor) {
    std::vector<ScanProfile> scanProfiles;
    // Converted one by one in the same order, so a position in the search means the same recipe as
    // in profiles and marked.
    for (const LetterProfile& profile : profiles)
        scanProfiles.push_back(scanProfile(profile));
    return visitSimilarPairs(scanProfiles, marked, rules, visitor);
}

// Records the offers and keeps its own list of which recipe is at which position.
class RecordingVisitor : public PairVisitor {
  public:
    // An id is the position a recipe had at the start. count has to equal the number of profiles,
    // because startFirst compares the search's recipe count with the size of ids.
    RecordingVisitor(Answer answer, std::size_t count) : answer_(answer) {
        for (std::size_t k = 0; k < count; ++k)
            ids.push_back(static_cast<int>(k));
    }
    // The count passed in must already reflect earlier deletions. The recipe is noted before the
    // stop is decided, so the one that is refused appears in starts too: with stopAtStart 1 the
    // first call returns true (1 <= 1) and the second false.
    bool startFirst(std::int32_t first, std::int32_t recipeCount) override {
        EXPECT_EQ(recipeCount, static_cast<std::int32_t>(ids.size()));
        starts.push_back(ids[first]);
        return stopAtStart < 0 || static_cast<int>(starts.size()) <= stopAtStart;
    }
    CompareResult offer(std::int32_t first, std::int32_t second) override {
        // The ids are looked up before the erase below, which mirrors the shift the search has to
        // make in its own positions.
        offers.push_back({first, second, ids[first], ids[second]});
        const CompareResult result = answer_(ids[first], ids[second]);
        if (result == CompareResult::keepFirst)
            ids.erase(ids.begin() + second);
        if (result == CompareResult::deleteFirst)
            ids.erase(ids.begin() + first);
        return result;
    }

    // The id of the recipe now at each position; what is left at the end are the survivors.
    std::vector<int> ids;
    std::vector<int> starts;
    std::vector<Offer> offers;
    // A negative value lets the search run through to the end.
    int stopAtStart = -1;

  private:
    Answer answer_;
};

// Generated recipes with near copies among them: rows dropped, letters added, rows moved.
std::vector<LetterProfile> profilesWithNearCopies(int count, std::uint32_t seed) {
    RecipeGenerator generator(seed);
    std::vector<TestRecipe> recipes;
    for (int k = 0; k < count; ++k) {
        // Drawn even when a copy replaces it below, so the generator advances once per position.
        TestRecipe recipe = generator.next();
        // Positions 1, 4, 7 and so on become copies. The first is made when one recipe is already
        // stored, so the modulo has no zero divisor. The changes combine by k: 4 is an exact copy,
        // 7 has its outer rows swapped, 16 gains a row, 22 gets another first letter, and 1 gets
        // all three changes.
        if (k % 3 == 1) {
            recipe = recipes[static_cast<std::size_t>(k) * 7 % recipes.size()];
            if (k % 2)
                std::swap(recipe.rows.front(), recipe.rows.back());
            if (k % 5 == 1) {
                recipe.rows.push_back(testing::makeRow({"Salz"}));
                // The header count is kept in step with the row just added.
                ++recipe.header.ingredientCount;
            }
            if (k % 7 == 1)
                recipe.rows[0].text[0] = 'Q';
        }
        recipes.push_back(recipe);
    }
    std::vector<LetterProfile> profiles;
    for (const TestRecipe& r : recipes) {
        profiles.push_back(computeLetterProfile(r.header, r.rows, r.preparation, false));
    }
    return profiles;
}

CompareResult alwaysNext(int, int) {
    return CompareResult::skip;
}
// Spreads the answers by id: (0, 4) gives 68 % 4 = 0 and deletes the second, (0, 1) gives 17 % 4 =
// 1 and deletes the first, (0, 2) gives 34 % 4 = 2 and goes on. It has no abort, so a full run is
// expected.
CompareResult mixedAnswers(int firstId, int secondId) {
    switch ((firstId * 31 + secondId * 17) % 4) {
        case 0:
            return CompareResult::keepFirst;
        case 1:
            return CompareResult::deleteFirst;
        default:
            return CompareResult::skip;
    }
}
CompareResult keepFirstOnly(int, int) {
    return CompareResult::keepFirst;
}
CompareResult deleteFirstOnly(int, int) {
    return CompareResult::deleteFirst;
}

TEST(SimilarPairs, OffersTheSamePairsInTheSameOrderAsThePlainScan) {
    const std::vector<LetterProfile> profiles = profilesWithNearCopies(300, 11);
    std::vector<bool> marked(profiles.size());
    // Positions 3, 7, 11 and so on stay unmarked, so they can turn up as the second recipe of a
    // pair but not as the first.
    for (std::size_t k = 0; k < marked.size(); ++k)
        marked[k] = k % 4 != 3;
    const PairRules rulesList[] = {{2, 1.0f}, {0, 1.0f},  {5, 1.0f}, {2, 0.4f},
                                   {2, 2.5f}, {2, 10.0f}, {2, 0.0f}};
    const Answer answers[] = {alwaysNext, mixedAnswers, keepFirstOnly, deleteFirstOnly};
    // The search finds the pairs of a run of first recipes before it offers them: one first
    // recipe per run, runs that end amid near copies, and all in one run must agree.
    const std::size_t runSizes[] = {PairRules{}.candidatesPerRun, 1, 500};
    // Taken by value because candidatesPerRun is overwritten for each run size.
    for (PairRules rules : rulesList) {
        for (const std::size_t runSize : runSizes) {
            rules.candidatesPerRun = runSize;
            for (const Answer answer : answers) {
                // Built afresh for each combination, since plainScan erases the deleted recipes
                // from it.
                std::vector<int> expectedIds(profiles.size());
                for (std::size_t k = 0; k < expectedIds.size(); ++k)
                    expectedIds[k] = static_cast<int>(k);
                const std::vector<Offer> expected =
                    plainScan(profiles, marked, rules, answer, expectedIds);
                RecordingVisitor visitor(answer, profiles.size());
                EXPECT_TRUE(visitProfiles(profiles, marked, rules, visitor));
                const std::string what = "minRows " + std::to_string(rules.minRows) + ", limit " +
                                         std::to_string(rules.limit) + ", run " +
                                         std::to_string(runSize);
                EXPECT_EQ(visitor.offers, expected) << what;
                EXPECT_EQ(visitor.ids, expectedIds) << what;
                // Two empty lists would also be equal; this makes sure the comparison has pairs to
                // work on.
                if (rules.limit == 1.0f && answer == alwaysNext) {
                    EXPECT_GT(expected.size(), 20u) << "the fixture should hold near copies";
                }
            }
        }
    }
}

// The letter count is the same for each such profile, so two of them differ in their row count
// alone.
LetterProfile profileWithRows(int rows) {
    LetterProfile p;
    p.counts[kRowCountSlot] = static_cast<std::int16_t>(rows);
    p.counts['M'] = 3;
    return p;
}

TEST(SimilarPairs, RowCountsDecideWhichRecipesAreCompared) {
    // Covers a difference of 2 and of 3 in both orders, a count exactly at minRows, and a pair in
    // which just one recipe is too small (3 and 4 with minRows 4).
    struct Case {
        int rowsA, rowsB, minRows;
        bool offered;
    } cases[] = {
        {5, 7, 2, true},  {5, 8, 2, false}, {8, 5, 2, false}, {7, 5, 2, true},
        {1, 1, 2, false}, {2, 2, 2, true},  {0, 0, 0, true},  {3, 4, 4, false},
    };
    for (const Case& c : cases) {
        const std::vector<LetterProfile> profiles = {profileWithRows(c.rowsA),
                                                     profileWithRows(c.rowsB)};
        RecordingVisitor visitor(alwaysNext, 2);
        visitProfiles(profiles, {true, true}, {c.minRows, 1.0f}, visitor);
        EXPECT_EQ(visitor.offers.size(), c.offered ? 1u : 0u)
            << c.rowsA << " and " << c.rowsB << " rows, at least " << c.minRows;
    }
}

TEST(SimilarPairs, UnmarkedRecipesOnlyMeetEarlierMarkedOnes) {
    const std::vector<LetterProfile> profiles(4, profileWithRows(3));
    RecordingVisitor visitor(alwaysNext, 4);
    // Recipe 0 is similar too but stands before the marked one, and a partner is looked for among
    // later positions; (0, 1) and (1, 0) are therefore both absent.
    visitProfiles(profiles, {false, true, false, false}, {2, 1.0f}, visitor);
    const std::vector<Offer> expected = {{1, 2, 1, 2}, {1, 3, 1, 3}};
    EXPECT_EQ(visitor.offers, expected);
    EXPECT_EQ(visitor.starts, std::vector<int>{1});
}

TEST(SimilarPairs, DeletingMovesTheFollowingRecipesUp) {
    // Five equal recipes 0 to 4. "2. Rezept löschen" on (0, 1) deletes recipe 1, and the
    // scan goes on with recipe 2, now at position 1. "1. Rezept löschen" there deletes
    // recipe 0; recipe 2 moves to position 0 and starts the next pairs.
    const std::vector<LetterProfile> profiles(5, profileWithRows(3));
    // Goes by id, not position, because the first two questions are both asked at positions (0,
    // 1). Without a capture the lambda converts to the plain function pointer Answer.
    const Answer script = [](int firstId, int secondId) {
        if (firstId == 0 && secondId == 1)
            return CompareResult::keepFirst;
        if (firstId == 0 && secondId == 2)
            return CompareResult::deleteFirst;
        return CompareResult::skip;
    };
    RecordingVisitor visitor(script, 5);
    visitProfiles(profiles, std::vector<bool>(5, true), {2, 1.0f}, visitor);
    const std::vector<Offer> expected = {
        {0, 1, 0, 1},  // 2. Rezept löschen: recipe 1 goes, recipe 2 moves to position 1
        {0, 1, 0, 2},  // 1. Rezept löschen: recipe 0 goes, recipe 2 moves to position 0
        {0, 1, 2, 3}, {0, 2, 2, 4}, {1, 2, 3, 4},
    };
    EXPECT_EQ(visitor.offers, expected);
    EXPECT_EQ(visitor.ids, (std::vector<int>{2, 3, 4}));
}

TEST(SimilarPairs, StopsWhenTheVisitorSaysSo) {
    const std::vector<LetterProfile> profiles(4, profileWithRows(3));
    RecordingVisitor aborting([](int, int) { return CompareResult::abort; }, 4);
    EXPECT_FALSE(visitProfiles(profiles, std::vector<bool>(4, true), {2, 1.0f}, aborting));
    EXPECT_EQ(aborting.offers.size(), 1u);

    RecordingVisitor escaping(alwaysNext, 4);
    // The first recipe is let through and offered with its three partners. The second is refused
    // at its start, which also makes the search return false.
    escaping.stopAtStart = 1;
    EXPECT_FALSE(visitProfiles(profiles, std::vector<bool>(4, true), {2, 1.0f}, escaping));
    EXPECT_EQ(escaping.starts, (std::vector<int>{0, 1}));
    EXPECT_EQ(escaping.offers.size(), 3u);  // only those of the first recipe
}

TEST(SimilarPairs, LimitZeroOffersNothing) {
    const std::vector<LetterProfile> profiles(3, profileWithRows(3));
    RecordingVisitor visitor(alwaysNext, 3);
    // Even equal profiles are not strictly below a limit of 0. Finding nothing is still a complete
    // run, so the result is true and each marked recipe was announced.
    EXPECT_TRUE(visitProfiles(profiles, std::vector<bool>(3, true), {2, 0.0f}, visitor));
    EXPECT_TRUE(visitor.offers.empty());
    EXPECT_EQ(visitor.starts.size(), 3u);
}

}  // namespace
}  // namespace topfland
