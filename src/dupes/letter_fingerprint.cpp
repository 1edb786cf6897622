#include "dupes/letter_fingerprint.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace topfland {
namespace {

constexpr double kSteps = 250.0;
// Rounding to steps moves each coordinate by at most half a step, a difference of two by a
// whole step; the single-precision distance may lie a little below the exact one.
constexpr double kRoundingAllowance = kDistanceLetters.size() / kSteps + 0.001;

}  // namespace

ReferenceCounts referenceCounts(std::span<const DistanceCounts> counts) {
    ReferenceCounts reference{};
    std::vector<std::int16_t> present;
    for (std::size_t k = 0; k < reference.size(); ++k) {
        present.clear();
        for (const DistanceCounts& c : counts) {
            if (c[k] > 0)
                present.push_back(c[k]);
        }
        if (present.empty())
            continue;
        const auto middle = present.begin() + static_cast<std::ptrdiff_t>(present.size() / 2);
        std::nth_element(present.begin(), middle, present.end());
        reference[k] = *middle;
    }
    return reference;
}

LetterFingerprint letterFingerprint(const DistanceCounts& counts,
                                    const ReferenceCounts& reference) {
    LetterFingerprint fingerprint{};
    for (std::size_t k = 0; k < counts.size(); ++k) {
        const double x = counts[k], c = reference[k];
        const double difference = x + c > 0 ? std::fabs(x - c) / (x + c) : 0.0;
        fingerprint[k] = static_cast<std::uint8_t>(std::lround(difference * kSteps));
    }
    return fingerprint;
}

int certainGap(float limit) {
    if (!(limit > 0.0f))
        return 0;  // no distance is below 0 (nor below NaN)
    const double gap = std::ceil((static_cast<double>(limit) + kRoundingAllowance) * kSteps);
    // No two fingerprints are further apart than this, so nothing can be passed over.
    constexpr double kNoGapIsCertain = kDistanceLetters.size() * kSteps + 1;
    return static_cast<int>(std::clamp(gap, 0.0, kNoGapIsCertain));
}

}  // namespace topfland
