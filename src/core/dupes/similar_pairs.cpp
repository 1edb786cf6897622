#include "core/dupes/similar_pairs.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <unordered_map>

#include "core/dupes/letter_fingerprint.h"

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

// What the search keeps of each recipe besides its profile.
struct RecipeKeys {
    int rows;
    std::uint32_t letters;  // presentLetters
    LetterFingerprint fingerprint;
};

std::vector<RecipeKeys> keysOf(std::span<const ScanProfile> profiles) {
    std::vector<DistanceCounts> counts(profiles.size());
    std::transform(profiles.begin(), profiles.end(), counts.begin(),
                   [](const ScanProfile& profile) { return profile.counts; });
    const ReferenceCounts reference = referenceCounts(counts);
    std::vector<LetterFingerprint> prints(profiles.size());
    for (std::size_t id = 0; id < profiles.size(); ++id)
        prints[id] = letterFingerprint(counts[id], reference);
    putWidestFirst(prints);
    std::vector<RecipeKeys> keys(profiles.size());
    for (std::size_t id = 0; id < profiles.size(); ++id) {
        keys[id] = {profiles[id].rows, presentLetters(counts[id]), prints[id]};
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
// fingerprints beside them, so that a search streams through memory instead of jumping
// between profiles; only the few recipes whose fingerprints are close have their letter
// counts looked up in the profiles.
class RecipeGroups {
  public:
    RecipeGroups(const std::vector<RecipeKeys>& keys, std::span<const ScanProfile> profiles)
        : profiles_(profiles), groupOfRecipe_(keys.size()) {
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
        for (std::size_t id = 0; id < keys.size(); ++id) {
            const std::uint32_t at = groups_[groupOfRecipe_[id]].end++;
            ids_[at] = static_cast<std::uint32_t>(id);
            prints_[at] = keys[id].fingerprint;
        }
    }

    // Calls visit(g) for each group that can hold recipes close to `first`: at least
    // `minRows` rows, a row count up to 2 away, and letters that differ from those of `first`
    // in fewer letters than the limit (each such letter adds exactly 1 to the distance).
    template <typename Visit>
    void forEachNearGroup(std::uint32_t first, const RecipeKeys& keys, const Closeness& closeness,
                          int minRows, Visit visit) const {
        if (closeness.limit <= 1.0f) {
            for (const std::uint32_t g : groups_[groupOfRecipe_[first]].sameLettersNear) {
                if (g != kNoGroup && groups_[g].rows >= minRows)
                    visit(g);
            }
            return;
        }
        const int highest =
            std::min(keys.rows + kMaxRowDifference, static_cast<int>(byRows_.size()) - 1);
        for (int rows = std::max(keys.rows - kMaxRowDifference, minRows); rows <= highest; ++rows) {
            for (const std::uint32_t g : byRows_[rows]) {
                if (static_cast<float>(std::popcount(groups_[g].letters ^ keys.letters)) <
                    closeness.limit) {
                    visit(g);
                }
            }
        }
    }

    // At least as many recipes of group g as are numbered above `first`.
    std::size_t laterBound(std::uint32_t g) const { return groups_[g].end - groups_[g].passed; }
    std::size_t groupCount() const { return groups_.size(); }

    // Appends the pairs of `first` with the recipes of group g numbered above it whose
    // distance is below the limit. Each group must be asked with ever larger `first`: it only
    // moves its start on.
    void collectFrom(std::uint32_t g, std::uint32_t first, const RecipeKeys& keys,
                     const Closeness& closeness, std::vector<std::uint64_t>& pairs) {
        Group& group = groups_[g];
        while (group.passed < group.end && ids_[group.passed] <= first)
            ++group.passed;
        const std::span<const LetterFingerprint> later =
            std::span(prints_).subspan(group.passed, group.end - group.passed);
        near_.clear();
        appendNearFingerprints(keys.fingerprint, later, closeness.gap, near_);
        const DistanceCounts& counts = profiles_[first].counts;
        for (const std::uint32_t k : near_) {
            const std::uint32_t second = ids_[group.passed + k];
            if (distanceBelow(counts, profiles_[second].counts, closeness.limit))
                pairs.push_back(pairOf(first, second));
        }
    }

    static std::uint64_t pairOf(std::uint32_t first, std::uint32_t second) {
        return (static_cast<std::uint64_t>(first) << 32) | second;
    }

  private:
    static constexpr std::uint32_t kNoGroup = UINT32_MAX;

    struct Group {
        int rows;
        std::uint32_t letters;
        std::uint32_t begin, end;  // where its recipes lie in the flat arrays
        std::uint32_t passed;      // from here on, the recipes are numbered above the last first
        // The groups with the same letters and a row count up to 2 less or more, or kNoGroup.
        std::array<std::uint32_t, 2 * kMaxRowDifference + 1> sameLettersNear;
    };

    static std::uint64_t keyOf(int rows, std::uint32_t letters) {
        return (static_cast<std::uint64_t>(rows) << 32) | letters;
    }

    std::span<const ScanProfile> profiles_;
    std::vector<Group> groups_;
    std::vector<std::uint32_t> groupOfRecipe_;
    std::vector<std::vector<std::uint32_t>> byRows_;
    std::vector<std::uint32_t> ids_;
    std::vector<LetterFingerprint> prints_;
    std::vector<std::uint32_t> near_;  // positions in a group whose fingerprints are close
};

// The close pairs of a run of first recipes. They are found group by group rather than first
// by first, so that a group's fingerprints are read from the cache for all the first recipes
// of the run that need them. The distances do not change while recipes are deleted, so the
// pairs can be found before any of them is offered.
class PairRun {
  public:
    PairRun(const std::vector<RecipeKeys>& keys, std::span<const ScanProfile> profiles,
            const std::vector<bool>& marked, const PairRules& rules)
        : keys_(keys),
          marked_(marked),
          closeness_(rules.limit),
          minRows_(std::max(rules.minRows, 0)),
          candidatesPerRun_(rules.candidatesPerRun),
          groups_(keys, profiles) {}

    // Finds the pairs of the first recipes from `from` on that are marked and not deleted,
    // for as many first recipes as keep the candidates looked at (and so the pairs kept)
    // within bounds. Answers where the run ends.
    std::uint32_t find(std::uint32_t from, const PositionTracker& positions) {
        tasks_.clear();
        pairs_.clear();
        std::size_t candidates = 0;
        std::uint32_t end = from;
        while (end < keys_.size() && (end == from || candidates < candidatesPerRun_)) {
            const std::uint32_t first = end++;
            if (!marked_[first] || positions.isDeleted(first) || keys_[first].rows < minRows_)
                continue;
            groups_.forEachNearGroup(first, keys_[first], closeness_, minRows_,
                                     [&](std::uint32_t g) {
                                         tasks_.push_back(RecipeGroups::pairOf(g, first));
                                         candidates += groups_.laterBound(g);
                                     });
        }
        sortByGroup();
        for (const std::uint64_t task : byGroup_) {
            const auto first = static_cast<std::uint32_t>(task);
            groups_.collectFrom(static_cast<std::uint32_t>(task >> 32), first, keys_[first],
                                closeness_, pairs_);
        }
        std::sort(pairs_.begin(), pairs_.end());  // by first, then by second
        next_ = 0;
        return end;
    }

    // The recipes close to `first`, in ascending order; the run's first recipes must be
    // asked in ascending order.
    std::span<const std::uint64_t> pairsOf(std::uint32_t first) {
        const std::size_t from = next_;
        while (next_ < pairs_.size() && (pairs_[next_] >> 32) == first)
            ++next_;
        return std::span(pairs_).subspan(from, next_ - from);
    }

  private:
    // A counting sort: the tasks were added by ascending first, and stay so within a group.
    void sortByGroup() {
        taskStarts_.assign(groups_.groupCount() + 1, 0);
        for (const std::uint64_t task : tasks_)
            ++taskStarts_[(task >> 32) + 1];
        for (std::size_t g = 1; g < taskStarts_.size(); ++g)
            taskStarts_[g] += taskStarts_[g - 1];
        byGroup_.resize(tasks_.size());
        for (const std::uint64_t task : tasks_)
            byGroup_[taskStarts_[task >> 32]++] = task;
    }

    const std::vector<RecipeKeys>& keys_;
    const std::vector<bool>& marked_;
    Closeness closeness_;
    int minRows_;
    std::size_t candidatesPerRun_;
    RecipeGroups groups_;
    std::vector<std::uint64_t> tasks_;  // group << 32 | first
    std::vector<std::uint64_t> byGroup_;
    std::vector<std::uint32_t> taskStarts_;
    std::vector<std::uint64_t> pairs_;  // first << 32 | second
    std::size_t next_ = 0;
};

}  // namespace

bool visitSimilarPairs(std::span<const ScanProfile> profiles, const std::vector<bool>& marked,
                       const PairRules& rules, PairVisitor& visitor) {
    const std::vector<RecipeKeys> keys = keysOf(profiles);
    PairRun run(keys, profiles, marked, rules);
    PositionTracker positions(profiles.size());

    for (std::uint32_t runStart = 0; runStart < profiles.size();) {
        const std::uint32_t runEnd = run.find(runStart, positions);
        for (std::uint32_t first = runStart; first < runEnd; ++first) {
            const std::span<const std::uint64_t> close = run.pairsOf(first);
            if (!marked[first] || positions.isDeleted(first))
                continue;
            if (!visitor.startFirst(positions.positionOf(first), positions.remaining()))
                return false;
            for (const std::uint64_t pair : close) {
                const auto second = static_cast<std::uint32_t>(pair);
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
        runStart = runEnd;
    }
    return true;
}

}  // namespace topfland
