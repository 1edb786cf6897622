/*
 * Turns the typed fields of a search into lower-cased criteria. takeCriteria fills the database's
 * work header and the run's own strings, then criteriaMask reads both back, so a text bit is set
 * only when its field holds something after the cut. Each call overwrites the criteria left in the
 * work header.
 */
#include "core/search/search_criteria.h"

#include "core/common/fixed_text.h"
#include "core/search/word_match.h"

namespace topfland {
namespace {

// The criteria texts are cut to what their fields hold.
constexpr std::size_t kKeywordLength = 99;
constexpr std::size_t kPreparationLength = 255;

// One byte is left for the terminating NUL: a field of 40 takes 39 characters.
template <std::size_t N>
void setLowerField(char (&field)[N], std::string_view text) {
    setFieldText(field, lowerAscii(text.substr(0, N - 1)));
}

}  // namespace

int minimumRatingOf(std::string_view text) {
    // "45" gives 4, while " 3" gives 0 because of its leading blank.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return 0;
    return text.front() - '0';
}

std::uint32_t criteriaMask(const RecipeHeader& work, const SearchCriteria& criteria, bool allFields,
                           bool allCookbooks) {
    std::uint32_t mask = 0;
    if (work.title[0] != 0)
        mask |= criterion::title;
    if (work.category[0] != 0)
        mask |= criterion::category;
    // The keywords field of the work header carries the ingredient words; the keyword name is
    // tested separately below.
    if (work.keywords[0] != 0)
        mask |= criterion::ingredients;
    if (!criteria.preparation.empty())
        mask |= criterion::preparation;
    if (work.author[0] != 0)
        mask |= criterion::author;
    if (work.date[0] != 0)
        mask |= criterion::date;
    if (work.rating != 0)
        mask |= criterion::minimumRating;
    if (allFields)
        mask |= criterion::allFields;
    if (allCookbooks)
        mask |= criterion::allCookbooks;
    if (!criteria.keyword.empty())
        mask |= criterion::keyword;
    return mask;
}

SearchCriteria takeCriteria(Database& db, const SearchRequest& request) {
    RecipeHeader& work = db.workHeader;
    setLowerField(work.title, request.text);
    setLowerField(work.category, request.category);
    setLowerField(work.keywords, request.ingredients);
    setLowerField(work.author, request.author);
    setLowerField(work.date, request.date);
    work.rating = static_cast<std::uint8_t>(minimumRatingOf(request.ratingText));

    SearchCriteria criteria;
    criteria.keyword = lowerAscii(std::string_view(request.keyword).substr(0, kKeywordLength));
    criteria.preparation =
        lowerAscii(std::string_view(request.preparation).substr(0, kPreparationLength));
    // A negative number means all cookbooks. It is stored as 0, so only the mask tells it from
    // cookbook 0.
    const bool allCookbooks = request.cookbook < 0;
    criteria.cookbook = static_cast<std::int16_t>(allCookbooks ? 0 : request.cookbook);
    criteria.onlyHitList = request.onlyHitList;
    criteria.onlyWithPicture = request.onlyWithPicture;
    // Has to come last, as it reads the work header and both strings filled above.
    criteria.mask = criteriaMask(work, criteria, request.allFields, allCookbooks);
    return criteria;
}

}  // namespace topfland
