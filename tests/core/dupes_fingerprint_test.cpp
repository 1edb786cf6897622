#include "core/dupes/letter_fingerprint.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace topfland {
namespace {

// Profiles with small and large counts, each followed by near copies that differ by one or
// two in a few letters: the pairs where a bound that is too sharp would show.
std::vector<LetterProfile> testProfiles() {
    std::uint32_t state = 12345;
    const auto random = [&state](std::uint32_t below) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % below;
    };
    std::vector<LetterProfile> profiles;
    for (int base = 0; base < 40; ++base) {
        LetterProfile p;
        const std::uint32_t scale = base % 2 ? 4 : 60;
        for (const char letter : kDistanceLetters) {
            p.counts[static_cast<unsigned char>(letter)] =
                static_cast<std::int16_t>(random(4) == 0 ? 0 : random(scale));
        }
        profiles.push_back(p);
        for (int copy = 0; copy < 4; ++copy) {
            LetterProfile near = p;
            for (int change = 0; change <= copy; ++change) {
                std::int16_t& count =
                    near.counts[static_cast<unsigned char>(kDistanceLetters[random(22)])];
                count = static_cast<std::int16_t>(count + (random(2) ? 1 : (count > 0 ? -1 : 2)));
            }
            profiles.push_back(near);
        }
    }
    return profiles;
}

TEST(LetterFingerprint, NeverPassesOverAPairBelowTheLimit) {
    const std::vector<LetterProfile> profiles = testProfiles();
    std::vector<DistanceCounts> counts;
    for (const LetterProfile& p : profiles)
        counts.push_back(distanceCounts(p));
    // Any reference must keep the bound: the median one and a deliberately odd one.
    ReferenceCounts odd{};
    for (std::size_t k = 0; k < odd.size(); ++k)
        odd[k] = static_cast<int>(k % 3 * 50);
    int closePairs = 0;
    for (const ReferenceCounts& reference : {referenceCounts(counts), odd}) {
        std::vector<LetterFingerprint> prints;
        for (const DistanceCounts& c : counts)
            prints.push_back(letterFingerprint(c, reference));
        for (const float limit : {0.05f, 0.3f, 1.0f, 2.5f, 10.0f}) {
            for (std::size_t a = 0; a < profiles.size(); ++a) {
                for (std::size_t b = a + 1; b < profiles.size(); ++b) {
                    if (!(profileDistance(profiles[a], profiles[b]) < limit))
                        continue;
                    ++closePairs;
                    EXPECT_LT(fingerprintGap(prints[a], prints[b]), certainGap(limit))
                        << "pair " << a << ", " << b << " below " << limit;
                }
            }
        }
    }
    EXPECT_GT(closePairs, 100);
}

// The search looks at fingerprints four at a time by their first coordinates and only then
// at all of them; it must find exactly the fingerprints a plain gap comparison finds,
// whatever the order of the coordinates and however many fingerprints are left over.
TEST(LetterFingerprint, NearSearchFindsWhatThePlainGapFinds) {
    const std::vector<LetterProfile> profiles = testProfiles();
    std::vector<DistanceCounts> counts;
    for (const LetterProfile& p : profiles)
        counts.push_back(distanceCounts(p));
    const ReferenceCounts reference = referenceCounts(counts);
    std::vector<LetterFingerprint> prints;
    for (const DistanceCounts& c : counts)
        prints.push_back(letterFingerprint(c, reference));
    const std::vector<LetterFingerprint> letterOrder = prints;
    putWidestFirst(prints);
    int closePairs = 0;
    for (const float limit : {0.05f, 0.3f, 1.0f, 2.5f, 10.0f}) {
        const int gap = certainGap(limit);
        for (std::size_t a = 0; a < prints.size(); ++a) {
            // Start at a so that the number searched runs through every remainder of 4.
            const std::span<const LetterFingerprint> later = std::span(prints).subspan(a);
            std::vector<std::uint32_t> expected, found;
            for (std::size_t b = 0; b < later.size(); ++b) {
                EXPECT_EQ(fingerprintGap(prints[a], later[b]),
                          fingerprintGap(letterOrder[a], letterOrder[a + b]));
                if (fingerprintGap(prints[a], later[b]) < gap)
                    expected.push_back(static_cast<std::uint32_t>(b));
                if (b > 0 && profileDistance(profiles[a], profiles[a + b]) < limit) {
                    ++closePairs;
                    EXPECT_LT(fingerprintGap(prints[a], later[b]), gap) << a << ", " << a + b;
                }
            }
            appendNearFingerprints(prints[a], later, gap, found);
            EXPECT_EQ(found, expected) << "from " << a << " below " << limit;
        }
    }
    EXPECT_GT(closePairs, 100);
}

TEST(LetterFingerprint, NoGapIsCertainForALimitBeyondEveryDistance) {
    DistanceCounts none{}, many{};
    many.fill(30000);
    const LetterFingerprint zero = letterFingerprint(none, ReferenceCounts{});
    const LetterFingerprint full = letterFingerprint(many, ReferenceCounts{});
    EXPECT_LT(fingerprintGap(zero, full), certainGap(22.5f));
    EXPECT_EQ(certainGap(0.0f), 0);
    EXPECT_EQ(certainGap(-1.0f), 0);
}

}  // namespace
}  // namespace topfland
