// What a search looks for: the criteria as the user typed them, and the form the run works
// with. The program keeps the criteria of the last run (Shell::searchCriteria).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/db/database.h"

namespace topfland {

// criteriaMask: which criteria take part in a run.
namespace criterion {
inline constexpr std::uint32_t title = 0x001;
inline constexpr std::uint32_t category = 0x002;
inline constexpr std::uint32_t ingredients = 0x004;
inline constexpr std::uint32_t preparation = 0x008;
inline constexpr std::uint32_t author = 0x010;
inline constexpr std::uint32_t date = 0x020;
inline constexpr std::uint32_t minimumRating = 0x040;
inline constexpr std::uint32_t allFields = 0x080;
inline constexpr std::uint32_t allCookbooks = 0x100;
inline constexpr std::uint32_t keyword = 0x200;
}  // namespace criterion

// The dialog's fields, as typed.
struct SearchRequest {
    std::string text;         // the search text (titles, or all fields)
    std::string category;     // one category name
    std::string keyword;      // one keyword name
    std::string ingredients;  // words
    std::string preparation;  // words
    std::string author;       // words
    std::string date;         // words
    std::string ratingText;   // only its first character counts
    bool allFields = false;
    int cookbook = -1;  // 0..99, or -1 for all cookbooks
    bool onlyHitList = false;
    bool onlyWithPicture = false;
};

// The criteria of one run, lower-cased and cut to the recipe fields they are compared with.
// The dialog shows date and minimumRating of the last run again; title is also the text
// taken from the quick-search field.
struct SearchCriteria {
    char title[sizeof RecipeHeader::title] = {};
    char category[sizeof RecipeHeader::category] = {};
    char ingredients[sizeof RecipeHeader::keywords] = {};  // words
    char author[sizeof RecipeHeader::author] = {};         // words
    char date[sizeof RecipeHeader::date] = {};             // words
    std::uint8_t minimumRating = 0;
    std::string keyword;
    std::string preparation;
    std::uint32_t mask = 0;
    std::int16_t cookbook = 0;  // when the mask has no allCookbooks
    bool onlyHitList = false;
    bool onlyWithPicture = false;
};

// The minimum rating typed: the value of the first character when it is a digit, else 0.
int minimumRatingOf(std::string_view text);

// Lower-cases and cuts the request into the criteria, and builds the mask.
SearchCriteria takeCriteria(const SearchRequest& request);

// The mask for the criteria as they stand.
std::uint32_t criteriaMask(const SearchCriteria& criteria, bool allFields, bool allCookbooks);

// A run that decides on the title keys alone: the search text is its only criterion.
inline bool isTitleOnly(std::uint32_t mask) {
    return (mask & ~criterion::allCookbooks) == criterion::title;
}

}  // namespace topfland
