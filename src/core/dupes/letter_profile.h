// The letter profile of a recipe: how often each letter occurs in its ingredient texts. Two
// recipes whose profiles are close are probably the same recipe, whatever their titles,
// amounts, units or the order of their rows.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/db/recipe_record.h"

namespace topfland {

inline constexpr int kProfileSlots = 100;
// Slot 0 counts the ingredient rows taken into the profile; 'A'..'Z' count the letters.
inline constexpr int kRowCountSlot = 0;

struct LetterProfile {
    std::array<std::int16_t, kProfileSlots> counts{};

    std::int16_t rowCount() const { return counts[kRowCountSlot]; }
};

static_assert(sizeof(LetterProfile) == 200);

// The letters the distance looks at. Vowels A, E, O and U are left out on purpose: they are
// the ones that differ between "ä" and "ae" spellings and carry little about the ingredients.
inline constexpr std::string_view kDistanceLetters = "BCDFGHIJKLMNPQRSTVWXYZ";
static_assert(kDistanceLetters.size() == 22);

// Counts the letters of the ingredient rows up to the first row whose section names a
// source ("Quelle"), and of the preparation text when countPreparationText is set. Only
// header.ingredientCount is used from the header, never more rows than `rows` holds.
LetterProfile computeLetterProfile(const RecipeHeader& header, std::span<const IngredientLine> rows,
                                   std::string_view preparationText, bool countPreparationText);

// 0 for equal letter counts, at most 22: the relative difference of every distance letter,
// summed in single precision in the order of kDistanceLetters.
float profileDistance(const LetterProfile& a, const LetterProfile& b);

// profileDistance(a, b) < limit, but stops summing as soon as the answer is known.
bool profileDistanceBelow(const LetterProfile& a, const LetterProfile& b, float limit);

// The counts of the distance letters in the order of kDistanceLetters: all the distance
// needs of a profile, in 44 bytes instead of 200.
using DistanceCounts = std::array<std::int16_t, kDistanceLetters.size()>;
DistanceCounts distanceCounts(const LetterProfile& profile);
// The same answer as profileDistanceBelow, from the counts alone.
bool distanceBelow(const DistanceCounts& a, const DistanceCounts& b, float limit);

// What the pair search needs of a profile: the counted rows and the distance letters, in 46
// bytes instead of 200, so that the table of a million recipes stays below 50 MB.
struct ScanProfile {
    std::int16_t rows = 0;
    DistanceCounts counts{};
};
ScanProfile scanProfile(const LetterProfile& profile);

// Bit k set when letter k of kDistanceLetters occurs at all. A letter that occurs in one
// profile and not in the other adds exactly 1 to their distance.
std::uint32_t presentLetters(const DistanceCounts& counts);

}  // namespace topfland
