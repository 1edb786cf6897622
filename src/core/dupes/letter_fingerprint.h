// A cheap lower bound of the profile distance, so that the pair search can pass over most
// pairs without computing their distance.
//
// Coordinate k of a fingerprint is the relative difference between the recipe's count of
// distance letter k and a reference count for that letter, in steps of 1/250. The relative
// difference obeys the triangle inequality, so for two recipes the sum of their coordinate
// differences is at most their distance (plus the rounding of the steps): when that sum is
// too large, the pair cannot be below the limit.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "core/dupes/letter_profile.h"

namespace topfland {

// 32 bytes rather than 22, so that the gap of two fingerprints takes a few vector steps.
using LetterFingerprint = std::array<std::uint8_t, 32>;
using ReferenceCounts = std::array<int, kDistanceLetters.size()>;

// For each letter, the median of its counts in (a sample of) the recipes that contain it. Any
// reference keeps the bound true; one in the middle of the counts makes it sharp.
ReferenceCounts referenceCounts(std::span<const DistanceCounts> counts);

LetterFingerprint letterFingerprint(const DistanceCounts& counts, const ReferenceCounts& reference);

inline int fingerprintGap(const LetterFingerprint& a, const LetterFingerprint& b) {
    int gap = 0;
    // Written so that compilers turn it into sum-of-absolute-differences instructions.
    for (std::size_t k = 0; k < a.size(); ++k)
        gap += std::abs(int{a[k]} - int{b[k]});
    return gap;
}

// The first this many coordinates alone already pass over most far pairs once the widest are
// put first: dropping coordinates only lowers the gap, so their gap is a bound as well.
inline constexpr std::size_t kFingerprintHead = 16;

// Reorders the coordinates of all fingerprints alike, those that vary most between recipes
// first. The gap of two fingerprints does not depend on the order.
void putWidestFirst(std::span<LetterFingerprint> prints);

// Appends to `near` the index of every fingerprint in `prints` whose gap to `query` is below
// `gap`, in ascending order. This is the inner loop of the pair search, so it looks at several
// fingerprints per step where the processor allows.
void appendNearFingerprints(const LetterFingerprint& query,
                            std::span<const LetterFingerprint> prints, int gap,
                            std::vector<std::uint32_t>& near);

// The smallest gap at which two recipes are certainly not below the distance limit.
int certainGap(float limit);

}  // namespace topfland
