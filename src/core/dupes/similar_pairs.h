// Finds the pairs of recipes whose letter profiles are close enough to offer as duplicates:
// every marked recipe with every later recipe, in index order, as long as both have enough
// rows, their row counts differ by less than 3 and their distance is below the limit.
//
// Only the pairs that can pass are visited: recipes are grouped by row count and by the set
// of distance letters they contain (a letter in one recipe and not the other adds exactly 1
// to the distance), so a scan over a large collection does not compare every pair.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/dupes/compare_result.h"
#include "core/dupes/letter_profile.h"

namespace topfland {

struct PairRules {
    int minRows = 2;     // both recipes need at least this many counted rows
    float limit = 1.0f;  // a pair is offered when its distance is below this
    // How many candidate pairs the search looks at before it offers the close ones among
    // them; it bounds the memory for the pairs found ahead. Only tests change it.
    std::size_t candidatesPerRun = std::size_t{1} << 21;
};

class PairVisitor {
  public:
    virtual ~PairVisitor() = default;
    // Called for each marked recipe in turn before its pairs are looked at, with its
    // position and the number of recipes left in the index. False stops the search.
    virtual bool startFirst(std::int32_t first, std::int32_t recipeCount) = 0;
    // Offers the recipes at the two positions (first < second). deleteFirst and keepFirst
    // mean the visitor removed the first or the second recipe from the index: the positions
    // after it move up by one. abort stops the search.
    virtual CompareResult offer(std::int32_t first, std::int32_t second) = 0;
};

// profiles[k] and marked[k] belong to index position k when the search starts. Answers
// false when the visitor stopped it.
bool visitSimilarPairs(std::span<const ScanProfile> profiles, const std::vector<bool>& marked,
                       const PairRules& rules, PairVisitor& visitor);

}  // namespace topfland
