#include "dupes/similar_pairs.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <bit>
#include <unordered_map>

#include "dupes/letter_fingerprint.h"

namespace topfland {
namespace {

inline constexpr int kMaxRowDifference = 2;  // row counts must differ by less than 3

// Recipes keep the number they had when the search started; their position in the index is
// that number minus the recipes deleted before them.
class PositionTracker {
  public:
    explicit PositionTracker(std::size_t count) : deletedBelow_(count + 1), deleted_(count) {}

    bool isDeleted(std::size_t id) const { return deleted_[id]; }
    std::int32_t remaining() const {
        return static_cast<std::int32_t>(deleted_.size()) - deletedCount_;
    }

    void markDeleted(std::size_t id) {
        deleted_[id] = true;
        ++deletedCount_;
        for (std::size_t k = id + 1; k < deletedBelow_.size(); k += k & (~k + 1)) {
            ++deletedBelow_[k];
        }
    }

    std::int32_t positionOf(std::size_t id) const {
        std::int32_t before = 0;
        for (std::size_t k = id; k > 0; k -= k & (~k + 1))
            before += deletedBelow_[k];
        return static_cast<std::int32_t>(id) - before;
    }

  private:
    std::vector<std::int32_t> deletedBelow_;  // a Fenwick tree over the recipe numbers
    std::vector<bool> deleted_;
    std::int32_t deletedCount_ = 0;
};

// What the search keeps of each recipe.
struct RecipeKeys {
    int rows;
    std::uint32_t letters;  // presentLetters
    DistanceCounts counts;
    LetterFingerprint fingerprint;
};

std::vector<RecipeKeys> keysOf(std::span<const LetterProfile> profiles) {
    std::vector<DistanceCounts> counts(profiles.size());
    std::transform(profiles.begin(), profiles.end(), counts.begin(), distanceCounts);
    const ReferenceCounts reference = referenceCounts(counts);
    std::vector<LetterFingerprint> prints(profiles.size());
    for (std::size_t id = 0; id < profiles.size(); ++id)
        prints[id] = letterFingerprint(counts[id], reference);
    putWidestFirst(prints);
    std::vector<RecipeKeys> keys(profiles.size());
    for (std::size_t id = 0; id < profiles.size(); ++id) {
        keys[id] = {profiles[id].rowCount(), presentLetters(counts[id]), counts[id], prints[id]};
    }
    return keys;
}

// The limit and what follows from it for the search.
struct Closeness {
    explicit Closeness(float limit) : limit(limit), gap(certainGap(limit)) {}
    float limit;
    int gap;  // fingerprints this far apart are never below the limit
};

// Recipes grouped by row count and by the distance letters they contain. The groups lie one
// after the other in flat arrays, each with its recipe numbers in ascending order and their
// fingerprints and letter counts beside them, so that a search streams through memory
// instead of jumping between profiles.
class RecipeGroups {
  public:
    explicit RecipeGroups(const std::vector<RecipeKeys>& keys) : groupOfRecipe_(keys.size()) {
        std::unordered_map<std::uint64_t, std::uint32_t> groupOf;
        for (std::size_t id = 0; id < keys.size(); ++id) {
            const RecipeKeys& recipe = keys[id];
            const auto next = static_cast<std::uint32_t>(groups_.size());
            auto [place, isNew] = groupOf.try_emplace(keyOf(recipe.rows, recipe.letters), next);
            if (isNew) {
                groups_.push_back({recipe.rows, recipe.letters, 0, 0, 0, {}});
                if (byRows_.size() <= static_cast<std::size_t>(recipe.rows))
                    byRows_.resize(recipe.rows + 1);
                byRows_[recipe.rows].push_back(next);
            }
            groupOfRecipe_[id] = place->second;
            ++groups_[place->second].end;  // the size for now
        }
        std::uint32_t begin = 0;
        for (Group& group : groups_) {
            group.begin = group.passed = begin;
            begin += group.end;
            group.end = group.begin;  // moves on as the group is filled
            // Looked up once here rather than for every recipe of the search.
            for (int shift = -kMaxRowDifference; shift <= kMaxRowDifference; ++shift) {
                const auto found = groupOf.find(keyOf(group.rows + shift, group.letters));
                group.sameLettersNear[shift + kMaxRowDifference] =
                    found == groupOf.end() ? kNoGroup : found->second;
            }
        }
        ids_.resize(keys.size());
        prints_.resize(keys.size());
        counts_.resize(keys.size());
        for (std::size_t id = 0; id < keys.size(); ++id) {
            const std::uint32_t at = groups_[groupOfRecipe_[id]].end++;
            ids_[at] = static_cast<std::uint32_t>(id);
            prints_[at] = keys[id].fingerprint;
            counts_[at] = keys[id].counts;
        }
    }

    // Appends the recipes numbered above `first` with at least `minRows` rows whose distance
    // to it is below the limit. Groups whose letters differ from those of `first` in as many
    // letters as the limit are passed over whole: each such letter adds exactly 1.
    void collectClose(std::uint32_t first, const RecipeKeys& keys, const Closeness& closeness,
                      int minRows, std::vector<std::uint32_t>& out) {
        if (closeness.limit <= 1.0f) {
            for (const std::uint32_t g : groups_[groupOfRecipe_[first]].sameLettersNear) {
                if (g != kNoGroup && groups_[g].rows >= minRows)
                    collectFrom(groups_[g], keys, closeness, first, out);
            }
            return;
        }
        const int highest =
            std::min(keys.rows + kMaxRowDifference, static_cast<int>(byRows_.size()) - 1);
        for (int rows = std::max(keys.rows - kMaxRowDifference, minRows); rows <= highest; ++rows) {
            for (const std::uint32_t g : byRows_[rows]) {
                if (static_cast<float>(std::popcount(groups_[g].letters ^ keys.letters)) <
                    closeness.limit) {
                    collectFrom(groups_[g], keys, closeness, first, out);
                }
            }
        }
    }

  private:
    static constexpr std::uint32_t kNoGroup = UINT32_MAX;

    struct Group {
        int rows;
        std::uint32_t letters;
        std::uint32_t begin, end;  // where its recipes lie in the flat arrays
        std::uint32_t passed;      // from here on, the recipes are numbered above the last `after`
        // The groups with the same letters and a row count up to 2 less or more, or kNoGroup.
        std::array<std::uint32_t, 2 * kMaxRowDifference + 1> sameLettersNear;
    };

    static std::uint64_t keyOf(int rows, std::uint32_t letters) {
        return (static_cast<std::uint64_t>(rows) << 32) | letters;
    }

    // The search asks with an ever larger `after`, so each group only moves its start on.
    void collectFrom(Group& group, const RecipeKeys& first, const Closeness& closeness,
                     std::uint32_t after, std::vector<std::uint32_t>& out) {
        while (group.passed < group.end && ids_[group.passed] <= after)
            ++group.passed;
        const std::span<const LetterFingerprint> later =
            std::span(prints_).subspan(group.passed, group.end - group.passed);
        near_.clear();
        appendNearFingerprints(first.fingerprint, later, closeness.gap, near_);
        for (const std::uint32_t k : near_) {
            const std::size_t at = group.passed + k;
            if (distanceBelow(first.counts, counts_[at], closeness.limit))
                out.push_back(ids_[at]);
        }
    }

    std::vector<Group> groups_;
    std::vector<std::uint32_t> groupOfRecipe_;
    std::vector<std::vector<std::uint32_t>> byRows_;
    std::vector<std::uint32_t> ids_;
    std::vector<LetterFingerprint> prints_;
    std::vector<DistanceCounts> counts_;
    std::vector<std::uint32_t> near_;  // positions in a group whose fingerprints are close
};

}  // namespace

bool visitSimilarPairs(std::span<const LetterProfile> profiles, const std::vector<bool>& marked,
                       const PairRules& rules, PairVisitor& visitor) {
    const std::vector<RecipeKeys> keys = keysOf(profiles);
    RecipeGroups groups(keys);
    const Closeness closeness(rules.limit);
    PositionTracker positions(profiles.size());
    const int minRows = std::max(rules.minRows, 0);
    std::vector<std::uint32_t> close;

    for (std::uint32_t first = 0; first < profiles.size(); ++first) {
        if (!marked[first] || positions.isDeleted(first))
            continue;
        if (!visitor.startFirst(positions.positionOf(first), positions.remaining()))
            return false;
        const int rows = profiles[first].rowCount();
        if (rows < minRows)
            continue;

        // The distances do not change while recipes are deleted, so the close recipes can be
        // found first and then offered in index order.
        close.clear();
        groups.collectClose(first, keys[first], closeness, minRows, close);
        std::sort(close.begin(), close.end());

        for (const std::uint32_t second : close) {
            if (positions.isDeleted(second))
                continue;
            const CompareResult result =
                visitor.offer(positions.positionOf(first), positions.positionOf(second));
            if (result == CompareResult::abort)
                return false;
            if (result == CompareResult::keepFirst)
                positions.markDeleted(second);
            if (result == CompareResult::deleteFirst) {
                positions.markDeleted(first);
                break;
            }
        }
    }
    return true;
}

}  // namespace topfland
