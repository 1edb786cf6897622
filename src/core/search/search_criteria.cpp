/*
 * Turns the dialog's typed fields into the criteria a run compares with. Texts are cut and
 * lower-cased first, then the mask is built from what is left in them. The run reads the mask to
 * see which tests apply, while the hit list and picture limits travel as flags beside it.
 */
#include "core/search/search_criteria.h"

#include "core/common/fixed_text.h"
#include "core/search/word_match.h"

namespace topfland {
namespace {

// The criteria texts are cut to what their fields hold.
constexpr std::size_t kKeywordLength = 99;
constexpr std::size_t kPreparationLength = 255;

template <std::size_t N>
void setLowerField(char (&field)[N], std::string_view text) {
    // One byte of the field is left for the terminating NUL.
    setFieldText(field, lowerAscii(text.substr(0, N - 1)));
}

}  // namespace

int minimumRatingOf(std::string_view text) {
    // A leading blank gives 0, and "25" gives 2.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return 0;
    return text.front() - '0';
}

std::uint32_t criteriaMask(const SearchCriteria& criteria, bool allFields, bool allCookbooks) {
    std::uint32_t mask = 0;
    if (criteria.title[0] != 0)
        mask |= criterion::title;
    if (criteria.category[0] != 0)
        mask |= criterion::category;
    if (criteria.ingredients[0] != 0)
        mask |= criterion::ingredients;
    if (!criteria.preparation.empty())
        mask |= criterion::preparation;
    if (criteria.author[0] != 0)
        mask |= criterion::author;
    if (criteria.date[0] != 0)
        mask |= criterion::date;
    // 0 means no rating was asked for. A run accepts ratings from 1 up to this value, so 2 finds
    // recipes rated 1 or 2.
    if (criteria.minimumRating != 0)
        mask |= criterion::minimumRating;
    // With this bit a run tests the search text alone against the joined texts and skips the other
    // field criteria. It also stops isTitleOnly from holding: 0x101 is a title-only run, 0x181 is
    // not.
    if (allFields)
        mask |= criterion::allFields;
    if (allCookbooks)
        mask |= criterion::allCookbooks;
    if (!criteria.keyword.empty())
        mask |= criterion::keyword;
    return mask;
}

SearchCriteria takeCriteria(const SearchRequest& request) {
    SearchCriteria criteria;
    setLowerField(criteria.title, request.text);
    setLowerField(criteria.category, request.category);
    setLowerField(criteria.ingredients, request.ingredients);
    setLowerField(criteria.author, request.author);
    setLowerField(criteria.date, request.date);
    criteria.minimumRating = static_cast<std::uint8_t>(minimumRatingOf(request.ratingText));
    criteria.keyword = lowerAscii(std::string_view(request.keyword).substr(0, kKeywordLength));
    criteria.preparation =
        lowerAscii(std::string_view(request.preparation).substr(0, kPreparationLength));
    const bool allCookbooks = request.cookbook < 0;
    // The 0 for all cookbooks is also a real cookbook number, so the mask must be asked before
    // this field is used.
    criteria.cookbook = static_cast<std::int16_t>(allCookbooks ? 0 : request.cookbook);
    criteria.onlyHitList = request.onlyHitList;
    criteria.onlyWithPicture = request.onlyWithPicture;
    // Must follow the fields above, because the mask is read from their contents.
    criteria.mask = criteriaMask(criteria, request.allFields, allCookbooks);
    return criteria;
}

}  // namespace topfland
