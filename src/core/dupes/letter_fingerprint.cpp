#include "core/dupes/letter_fingerprint.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace topfland {
namespace {

constexpr double kSteps = 250.0;
// Rounding to steps moves each coordinate by at most half a step, a difference of two by a
// whole step; the single-precision distance may lie a little below the exact one.
constexpr double kRoundingAllowance = kDistanceLetters.size() / kSteps + 0.001;

// The reference and the order of the coordinates need only be about right: a few thousand
// recipes spread over the collection tell them as well as all of them.
constexpr std::size_t kSampleSize = 4096;
std::size_t sampleStep(std::size_t count) {
    return std::max<std::size_t>(1, count / kSampleSize);
}

}  // namespace

ReferenceCounts referenceCounts(std::span<const DistanceCounts> counts) {
    // Counts from the top bucket up are taken as its value: any reference keeps the bound,
    // and a histogram finds the middle in one pass without copying the counts.
    constexpr int kTopBucket = 1023;
    std::vector<std::array<std::int32_t, kTopBucket + 1>> histograms(kDistanceLetters.size());
    std::int64_t sampled = 0;
    for (std::size_t at = 0; at < counts.size(); at += sampleStep(counts.size()), ++sampled) {
        for (std::size_t k = 0; k < counts[at].size(); ++k)
            ++histograms[k][std::clamp<int>(counts[at][k], 0, kTopBucket)];
    }
    ReferenceCounts reference{};
    for (std::size_t k = 0; k < reference.size(); ++k) {
        const auto& histogram = histograms[k];
        const std::int64_t present = sampled - histogram[0];
        std::int64_t below = 0;
        for (int value = 1; value <= kTopBucket && present > 0; ++value) {
            below += histogram[value];
            if (below > present / 2) {
                reference[k] = value;
                break;
            }
        }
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

void putWidestFirst(std::span<LetterFingerprint> prints) {
    if (prints.empty())
        return;
    std::array<double, kDistanceLetters.size()> sum{}, squares{};
    double sampled = 0;
    for (std::size_t at = 0; at < prints.size(); at += sampleStep(prints.size()), ++sampled) {
        for (std::size_t k = 0; k < sum.size(); ++k) {
            sum[k] += prints[at][k];
            squares[k] += static_cast<double>(prints[at][k]) * prints[at][k];
        }
    }
    std::array<double, kDistanceLetters.size()> spread{};
    for (std::size_t k = 0; k < spread.size(); ++k)
        spread[k] = squares[k] - sum[k] * sum[k] / sampled;
    std::array<std::size_t, kDistanceLetters.size()> order{};
    for (std::size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    std::stable_sort(order.begin(), order.end(),
                     [&spread](std::size_t a, std::size_t b) { return spread[a] > spread[b]; });
    for (LetterFingerprint& print : prints) {
        const LetterFingerprint old = print;
        for (std::size_t k = 0; k < order.size(); ++k)
            print[k] = old[order[k]];
    }
}

#if defined(__SSE2__)
namespace {

// The gaps of four fingerprints' heads to the query's head, as four 32-bit numbers.
__m128i fourHeadGaps(const LetterFingerprint* prints, __m128i queryHead) {
    static_assert(kFingerprintHead == sizeof(__m128i));
    const auto head = [&](int k) {
        return _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(prints[k].data())),
                            queryHead);
    };
    // Each 64-bit lane holds less than 2^16, so shifting b and d into the upper halves of a
    // and c packs two gaps in each lane.
    const __m128i ab = _mm_or_si128(head(0), _mm_slli_epi64(head(1), 32));
    const __m128i cd = _mm_or_si128(head(2), _mm_slli_epi64(head(3), 32));
    return _mm_add_epi32(_mm_unpacklo_epi64(ab, cd), _mm_unpackhi_epi64(ab, cd));
}

}  // namespace
#endif

void appendNearFingerprints(const LetterFingerprint& query,
                            std::span<const LetterFingerprint> prints, int gap,
                            std::vector<std::uint32_t>& near) {
    std::size_t k = 0;
#if defined(__SSE2__)
    const __m128i queryHead = _mm_loadu_si128(reinterpret_cast<const __m128i*>(query.data()));
    const __m128i gaps = _mm_set1_epi32(gap);
    for (; k + 4 <= prints.size(); k += 4) {
        const __m128i below = _mm_cmplt_epi32(fourHeadGaps(&prints[k], queryHead), gaps);
        int mask = _mm_movemask_ps(_mm_castsi128_ps(below));
        while (mask != 0) {
            const std::size_t at =
                k + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(mask)));
            if (fingerprintGap(query, prints[at]) < gap)
                near.push_back(static_cast<std::uint32_t>(at));
            mask &= mask - 1;
        }
    }
#endif
    for (; k < prints.size(); ++k) {
        if (fingerprintGap(query, prints[k]) < gap)
            near.push_back(static_cast<std::uint32_t>(k));
    }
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
