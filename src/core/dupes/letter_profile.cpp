#include "core/dupes/letter_profile.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/common/fixed_text.h"
#include "core/common/letter_case.h"

namespace topfland {
namespace {

// The slot each byte counts in: its capital for the letters A to Z in either case, none for
// everything else.
constexpr std::array<std::uint8_t, 256> kLetterSlot = [] {
    std::array<std::uint8_t, 256> slots{};
    for (int c = 0; c < 256; ++c) {
        const unsigned char upper = toUpperAscii(static_cast<unsigned char>(c));
        if (upper >= 'A' && upper <= 'Z')
            slots[static_cast<std::size_t>(c)] = upper;
    }
    return slots;
}();

// The counts of one recipe while it is counted, wide enough not to overflow. Slot 0 of the
// tally stands for "no letter" and is never copied; the rows are counted apart.
struct LetterTally {
    std::array<std::uint32_t, 'Z' + 1> letters{};
    std::uint32_t rows = 0;

    void count(std::string_view text) {
        for (const char c : text)
            ++letters[kLetterSlot[static_cast<unsigned char>(c)]];
    }

    // Counters saturate instead of wrapping: a preparation text of tens of thousands of one
    // letter must not turn into a negative count and make unlike recipes look alike.
    LetterProfile profile() const {
        constexpr std::uint32_t kMost = std::numeric_limits<std::int16_t>::max();
        LetterProfile result;
        result.counts[kRowCountSlot] = static_cast<std::int16_t>(std::min(rows, kMost));
        for (int letter = 'A'; letter <= 'Z'; ++letter) {
            result.counts[static_cast<std::size_t>(letter)] = static_cast<std::int16_t>(
                std::min(letters[static_cast<std::size_t>(letter)], kMost));
        }
        return result;
    }
};

// A section heading such as "Quelle" or "QUELLENANGABE" starts the source notes, which
// name who wrote the recipe down and say nothing about what is in it.
bool startsSourceNotes(const IngredientLine& row) {
    const std::string_view section = fieldText(row.section);
    constexpr std::string_view kSource = "quelle";
    if (section.size() < kSource.size())
        return false;
    for (std::size_t start = 0; start + kSource.size() <= section.size(); ++start) {
        if (compareNoCase(section.substr(start, kSource.size()), kSource) == 0)
            return true;
    }
    return false;
}

// The relative difference of one letter, in single precision like the sum it goes into.
float letterTerm(int x, int y) {
    if (x + y == 0)
        return 0.0f;
    return static_cast<float>(x > y ? x - y : y - x) / static_cast<float>(x + y);
}

}  // namespace

LetterProfile computeLetterProfile(const RecipeHeader& header, std::span<const IngredientLine> rows,
                                   std::string_view preparationText, bool countPreparationText) {
    LetterTally tally;
    const std::int32_t claimedRows = header.ingredientCount;  // a copy: never bind a packed field
    const std::size_t rowCount =
        std::min(static_cast<std::size_t>(std::max(claimedRows, 0)), rows.size());
    for (std::size_t i = 0; i < rowCount; ++i) {
        if (startsSourceNotes(rows[i]))
            break;
        tally.count(fieldText(rows[i].text));
        ++tally.rows;
    }
    if (countPreparationText)
        tally.count(preparationText);
    return tally.profile();
}

DistanceCounts distanceCounts(const LetterProfile& profile) {
    DistanceCounts counts{};
    for (std::size_t k = 0; k < kDistanceLetters.size(); ++k) {
        counts[k] = profile.counts[static_cast<unsigned char>(kDistanceLetters[k])];
    }
    return counts;
}

float profileDistance(const LetterProfile& a, const LetterProfile& b) {
    const DistanceCounts x = distanceCounts(a), y = distanceCounts(b);
    float distance = 0.0f;
    for (std::size_t k = 0; k < x.size(); ++k)
        distance += letterTerm(x[k], y[k]);
    return distance;
}

ScanProfile scanProfile(const LetterProfile& profile) {
    return {profile.rowCount(), distanceCounts(profile)};
}

bool profileDistanceBelow(const LetterProfile& a, const LetterProfile& b, float limit) {
    return distanceBelow(distanceCounts(a), distanceCounts(b), limit);
}

bool distanceBelow(const DistanceCounts& a, const DistanceCounts& b, float limit) {
    // Every term is at least 0, so the running sum never falls: once it has reached the
    // limit, the final sum cannot be below it.
    float distance = 0.0f;
    for (std::size_t k = 0; k < a.size(); ++k) {
        distance += letterTerm(a[k], b[k]);
        if (!(distance < limit))
            return false;
    }
    return true;
}

std::uint32_t presentLetters(const DistanceCounts& counts) {
    std::uint32_t mask = 0;
    for (std::size_t k = 0; k < counts.size(); ++k) {
        if (counts[k] != 0)
            mask |= 1u << k;
    }
    return mask;
}

}  // namespace topfland
