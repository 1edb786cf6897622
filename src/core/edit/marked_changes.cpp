/*
 * Applies one change to the marked recipes, or to the shown one, by reading a recipe whole,
 * altering it in memory and storing it again. The public functions pass a visitor to walkMarked,
 * directly or through its turbo mode variant, and the visitor's answer decides whether the recipe
 * counts as stored. Between read and store the recipe lives partly in a RecipeHeader and partly in
 * the shared db.currentRows and db.recordBuffer. A store therefore has to follow the read of the
 * same recipe, with no other read between them.
 */
#include "core/edit/marked_changes.h"

#include <algorithm>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/common/german_capitals.h"
#include "core/common/letter_case.h"
#include "core/db/record_store.h"
#include "core/db/title_index.h"
#include "core/db/turbo_index.h"
#include "core/db/turbo_mode_scope.h"

namespace topfland {
namespace {

constexpr std::size_t kKeywordsLength = sizeof(RecipeHeader::keywords) - 1;
constexpr std::size_t kSectionText = 80;
// This limit, the width of 64 in convertSection and the cut at 74 match centreSection in the
// recipe editor; they must change together, or converted headings would look different from typed
// ones.
constexpr std::size_t kLongestCentredSection = 39;
constexpr std::size_t kSectionLength = 74;

// Progress for a walk that runs downwards: with lastEntry 9, position 9 gives 100 - 1000 / 10 = 0
// and position 0 gives 90. lastEntry must be at least 0, or the division is by zero.
int walkPercent(std::int32_t position, std::int32_t lastEntry) {
    const auto total = static_cast<unsigned>(lastEntry + 1);
    return 100 - static_cast<int>(static_cast<unsigned>(position + 1) * 100u / total);
}

// Visits the marked recipes from the last position down: those marked in the index in
// memory, which is what the user sees (a search keeps its marks there). visit gets the
// recipe's position in the index as it is now and answers whether it stored the recipe.
MarkedWalk walkMarked(Database& db, const std::function<bool(std::int32_t)>& visit) {
    MarkedWalk walk;
    const std::int32_t last = db.lastEntry;
    if (last < 0)
        return walk;
    // The walk runs over this copy because storing a recipe may move entries in db.indexBlock
    // while the loop is still going.
    const std::vector<IndexEntry> before(db.indexBlock.begin(), db.indexBlock.begin() + (last + 1));
    walk.marked =
        static_cast<int>(std::count_if(before.begin(), before.end(), [](const IndexEntry& entry) {
            return entry.flags & marked;
        }));
    for (std::int32_t n = last; n >= 0; --n) {
        // The tick comes before the recipe is touched, so a stop leaves recipe n and those below
        // it unchanged.
        if (db.platform.ui.progressTick(walkPercent(n, last))) {
            walk.stopped = true;
            break;
        }
        const IndexEntry& entry = before[static_cast<std::size_t>(n)];
        if (!(entry.flags & marked))
            continue;
        // The copy only says where the entry was at the start, so its present position is looked
        // up. A recipe that is not found, or that visit declines, is passed over without ending
        // the walk, so stored can stay below marked even without a stop.
        const std::int32_t now = findEntryOf(db, entry, n);
        if (now >= 0 && visit(now))
            ++walk.stored;
    }
    return walk;
}

// The same in turbo mode: the index stays in memory and is merged into the file once at
// the end, after Esc too.
MarkedWalk walkMarkedInTurboMode(Database& db, const std::function<bool(std::int32_t)>& visit) {
    MarkedWalk walk;
    {
        TurboModeScope turbo(db, true);
        walk = walkMarked(db, visit);
        // The merge has to happen while the turbo scope is still open, hence the inner block
        // around both calls.
        finishTurboIndex(db);
    }
    return walk;
}

bool readWhole(Database& db, RecipeHeader& header, std::int32_t position) {
    return readRecipe(db, header, db.currentRows.data(), position, ReadMode::wholeRecord);
}

// Stores the recipe read at position as its replacement.
bool storeAgain(Database& db, const RecipeHeader& header, std::int32_t position) {
    return storeRecipe(db, {header, db.currentRows.data(), db.recordBuffer.data()}, position, false,
                       db.currentEntry.cookbook);
}

template <std::size_t N>
void setIfGiven(char (&field)[N], const std::string& text) {
    if (!text.empty())
        setFieldText(field, text);
}

bool equalNoCase(std::string_view a, std::string_view b) {
    return compareNoCase(a, b) == 0;
}

template <std::size_t N>
void convertField(char (&field)[N], const TextConverter& convert) {
    // The terminator is set first, so that the converter finds an end inside the field even when
    // the stored text fills it completely.
    field[N - 1] = 0;
    convert(field, static_cast<std::int32_t>(N - 1));
}

// A title in capitals; ß stays where "SS" would not fit the field.
std::string titleInCapitals(std::string_view title) {
    std::string capitals = germanCapitals(title);
    // A result of exactly the field's size is already too long, since the NUL needs the last
    // place.
    if (capitals.size() >= sizeof(RecipeHeader::title))
        capitals = germanCapitals(title, SharpS::kept);
    return capitals;
}

// A section heading is converted without its dashes, in small letters (the word table
// knows words, not capitals), and centred again in capitals. A heading of dashes alone,
// or one that comes back empty or too long, stays as it was.
void convertSection(char (&section)[78], const TextConverter& convert) {
    std::string_view text = fieldText(section);
    // For a heading of dashes alone find_first_not_of gives npos; the min turns that into the
    // whole length, which leaves an empty text.
    text.remove_prefix(std::min(text.find_first_not_of('-'), text.size()));
    std::string work(text.substr(0, kSectionText));
    while (!work.empty() && work.back() == '-')
        work.pop_back();
    for (char& c : work)
        c = static_cast<char>(toLowerAscii(static_cast<unsigned char>(c)));
    // The zeros give the converter room to lengthen the text in place and guarantee a NUL; c_str()
    // below then takes only the part up to it.
    work.resize(kSectionText, 0);
    convert(work.data(), static_cast<std::int32_t>(kSectionText - 1));
    const std::string converted = germanCapitals(work.c_str());
    if (converted.empty() || converted.size() > kLongestCentredSection)
        return;
    // A heading of 10 characters gets 27 dashes on each side, 64 in all; one of 11 gets 26, 63 in
    // all.
    const std::size_t dashes = (64 - converted.size()) / 2;
    std::string heading(dashes, '-');
    heading += converted;
    heading.append(dashes, '-');
    setFieldText(section, heading.substr(0, kSectionLength));
}

}  // namespace

std::string stoppedWalkText(const MarkedWalk& walk) {
    if (!walk.stopped)
        return {};
    return std::to_string(walk.stored) + " von " + std::to_string(walk.marked) +
           " Rezepten geändert, dann abgebrochen";
}

MarkedWalk changeMarkedRecipes(Database& db, const MarkedFields& fields) {
    return walkMarkedInTurboMode(db, [&](std::int32_t position) {
        RecipeHeader header{};
        if (!readWhole(db, header, position))
            return false;
        setIfGiven(header.keywords, fields.keywords);
        setIfGiven(header.category, fields.category);
        setIfGiven(header.author, fields.author);
        setIfGiven(header.date, fields.date);
        return storeAgain(db, header, position);
    });
}

// With "Suppe, Fisch,Ei", "fisch" and "Lachs" the result is "Suppe, Lachs, Ei"; with an empty
// newKeyword it is "Suppe, Ei". Only leading blanks are trimmed from an item, so a blank before a
// comma takes part in the comparison. The final cut goes by length and may fall inside a keyword.
std::string changedKeywords(std::string_view keywords, std::string_view oldKeyword,
                            std::string_view newKeyword) {
    std::string result;
    if (oldKeyword.empty()) {
        // Added to an empty list the keyword stands alone, not behind a comma.
        result = keywords;
        if (!newKeyword.empty()) {
            if (!result.empty())
                result += ", ";
            result += newKeyword;
        }
        return result.substr(0, kKeywordsLength);
    }
    std::size_t start = 0;
    // The <= lets an empty list through as one empty item; its ", " is taken off again below, so
    // the result is empty too. After the last item start is size + 1, which ends the loop.
    while (start <= keywords.size()) {
        std::size_t end = keywords.find(',', start);
        if (end == std::string_view::npos)
            end = keywords.size();
        std::string_view item = keywords.substr(start, end - start);
        item.remove_prefix(std::min(item.find_first_not_of(' '), item.size()));
        if (!equalNoCase(item, oldKeyword)) {
            result += item;
            result += ", ";
        } else if (!newKeyword.empty()) {
            result += newKeyword;
            result += ", ";
        }
        start = end + 1;
    }
    // Every item written brought its own ", ", so the last one is surplus. When all items were
    // dropped there is nothing to take off.
    if (result.size() > 1)
        result.resize(result.size() - 2);
    return result.substr(0, kKeywordsLength);
}

MarkedWalk replaceKeywordInMarked(Database& db, std::string_view oldKeyword,
                                  std::string_view newKeyword) {
    return walkMarkedInTurboMode(db, [&](std::int32_t position) {
        RecipeHeader header{};
        // This test is looser than the replacement in one way and stricter in another: it finds
        // "Fisch" inside "Fischsuppe", where changedKeywords then replaces no item, but it does
        // not find "fisch" in "Fisch". With an empty oldKeyword it is skipped, and the keyword is
        // added to each marked recipe that can be read.
        if (!oldKeyword.empty()) {
            if (!readRecipe(db, header, db.currentRows.data(), position, ReadMode::headerOnly) ||
                fieldText(header.keywords).find(oldKeyword) == std::string_view::npos)
                return false;
        }
        if (!readWhole(db, header, position))
            return false;
        setFieldText(header.keywords,
                     changedKeywords(fieldText(header.keywords), oldKeyword, newKeyword));
        return storeAgain(db, header, position);
    });
}

// Works in db.currentHeader itself, so after the walk that no longer holds the header of the
// recipe shown before.
MarkedWalk upperCaseMarkedTitles(Database& db) {
    return walkMarked(db, [&](std::int32_t position) {
        if (!readWhole(db, db.currentHeader, position))
            return false;
        setFieldText(db.currentHeader.title, titleInCapitals(fieldText(db.currentHeader.title)));
        return storeAgain(db, db.currentHeader, position);
    });
}

void convertUmlauts(Database& db, RecipeHeader& header, const TextConverter& convert) {
    const std::int32_t claimedRows = header.ingredientCount;
    // The count comes from the record; clamping keeps the loop inside the row array, and a
    // negative count converts no rows.
    const int rows = std::clamp(claimedRows, 0, kMaxIngredientRows);
    for (int i = 0; i < rows; ++i) {
        IngredientLine& row = db.currentRows[static_cast<std::size_t>(i)];
        convertField(row.text, convert);
        if (row.section[0] != 0)
            convertSection(row.section, convert);
    }
    convertField(header.title, convert);
    convertField(header.keywords, convert);
    convertField(header.category, convert);
    convertField(header.author, convert);
    convertField(header.servings, convert);
    // As in convertField, the text is closed at its last place before the converter runs over it.
    db.recordBuffer[kMaxRecordSize - 1] = 0;
    convert(db.recordBuffer.data(), kMaxRecordSize - 1);
}

MarkedWalk convertUmlautsOfMarked(Database& db, const TextConverter* convert) {
    return walkMarked(db, [&](std::int32_t position) {
        if (!readWhole(db, db.currentHeader, position))
            return false;
        // Without a converter the recipe is stored again just as it was read, and still counts as
        // stored.
        if (convert)
            convertUmlauts(db, db.currentHeader, *convert);
        return storeAgain(db, db.currentHeader, position);
    });
}

bool convertUmlautsOfShown(Database& db, const TextConverter& convert) {
    if (db.currentPos < 0 || !readWhole(db, db.currentHeader, db.currentPos))
        return false;
    convertUmlauts(db, db.currentHeader, convert);
    std::int32_t position = db.currentPos;
    const bool stored = storeAgain(db, db.currentHeader, position);
    if (stored)
        db.currentPos = position;
    // The store used the text buffer as its work area: the shown recipe is read back.
    readWhole(db, db.currentHeader, db.currentPos);
    // The recipe is read back after a failed store as well, so converted texts that were not
    // stored do not stay in memory.
    return stored;
}

}  // namespace topfland
