#include "core/dupes/duplicate_scan.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/db/record_store.h"
#include "core/db/title_index.h"
#include "core/db/turbo_mode_scope.h"
#include "core/dupes/similar_pairs.h"

namespace topfland {
namespace {

// Reads the first recipe of a similar pair into the scratch recipe, where the compare dialog
// shows it on the left, lets the user decide and carries out the deletion chosen.
class ScanVisitor : public PairVisitor {
  public:
    ScanVisitor(Database& db, const CompareDialog& compare, ScanProgress& progress)
        : db_(db), compare_(compare), progress_(progress) {}

    bool startFirst(std::int32_t first, std::int32_t recipeCount) override {
        return progress_.show(first + 1, recipeCount);
    }

    CompareResult offer(std::int32_t first, std::int32_t second) override {
        if (!readRecipe(db_, db_.workHeader, db_.currentRows.data(), first,
                        ReadMode::wholeRecord)) {
            return CompareResult::skip;
        }
        std::memcpy(db_.workText.data(), db_.recordBuffer.data(), kMaxRecordSize);
        switch (compare_(CompareKind::scan,
                         RecipeParts{db_.workHeader, db_.currentRows.data(), db_.workText.data()},
                         second)) {
            case CompareResult::abort:
                return CompareResult::abort;
            case CompareResult::keepFirst:
                deleteEntry(db_, second);
                return CompareResult::keepFirst;
            case CompareResult::deleteFirst:
                deleteEntry(db_, first);
                return CompareResult::deleteFirst;
            default:
                return CompareResult::skip;
        }
    }

  private:
    Database& db_;
    const CompareDialog& compare_;
    ScanProgress& progress_;
};

std::vector<bool> markedEntries(const Database& db) {
    std::vector<bool> result(static_cast<std::size_t>(db.lastEntry + 1));
    for (std::size_t k = 0; k < result.size(); ++k)
        result[k] = db.indexBlock[k].flags & marked;
    return result;
}

// Reads the recipe at the position and counts its letters. Without the preparation text only
// the header is asked for: the whole record still lies in recordBuffer then, and copying
// its rows from there spares clearing all 1,000 rows for every recipe.
LetterProfile profileAt(Database& db, std::int32_t position, bool countPreparationText,
                        std::vector<IngredientLine>& rows) {
    RecipeHeader header{};
    if (countPreparationText) {
        if (!readRecipe(db, header, rows.data(), position, ReadMode::wholeRecord))
            return {};
        const std::string_view text(db.recordBuffer.data(),
                                    boundedLength(db.recordBuffer.data(), kMaxRecordSize));
        return computeLetterProfile(header, rows, text, true);
    }
    if (!readRecipe(db, header, rows.data(), position, ReadMode::headerOnly))
        return {};
    constexpr int kRowsInBuffer = (kMaxRecordSize - kHeaderSize) / kRowSize;
    const std::int32_t claimedRows = header.ingredientCount;  // a copy: never bind a packed field
    const auto rowCount = static_cast<std::size_t>(std::clamp(claimedRows, 0, kRowsInBuffer));
    std::memcpy(rows.data(), db.recordBuffer.data() + kHeaderSize, rowCount * kRowSize);
    return computeLetterProfile(header, std::span(rows.data(), rowCount), {}, false);
}

}  // namespace

bool ScanProgress::show(std::int64_t done, std::int64_t total) {
    const int percent = total > 0 ? static_cast<int>(done * 100 / total) : 100;
    if (percent == lastPercent_)
        return true;
    lastPercent_ = percent;
    return !ui_.progressTick(percent);
}

bool buildProfileTable(Database& db, bool countPreparationText, ScanProgress& progress,
                       std::span<LetterProfile> profileTable) {
    // The index in memory is current, so the entries need not be read from the file again
    // for every recipe.
    TurboModeScope turbo(db, true);
    std::vector<IngredientLine> rows(kMaxIngredientRows);
    bool finished = true;
    for (std::size_t k = 0; k < profileTable.size(); ++k) {
        if (!progress.show(static_cast<std::int64_t>(k) + 1,
                           static_cast<std::int64_t>(profileTable.size()))) {
            finished = false;
            break;
        }
        profileTable[k] = profileAt(db, static_cast<std::int32_t>(k), countPreparationText, rows);
    }
    return finished;
}

bool offerSimilarPairs(Database& db, const Settings& settings,
                       std::span<const LetterProfile> profileTable, const CompareDialog& compare,
                       ScanProgress& progress) {
    ScanVisitor visitor(db, compare, progress);
    const PairRules rules{settings.minRowsForCompare, settings.duplicateLimit};
    return visitSimilarPairs(profileTable, markedEntries(db), rules, visitor);
}

void duplicateScan(Database& db, const Settings& settings, const CompareDialog& compare) {
    loadIndex(db);
    const std::size_t count = static_cast<std::size_t>(db.lastEntry + 1);
    const std::unique_ptr<LetterProfile[]> profileTable(new (std::nothrow) LetterProfile[count]());
    if (!profileTable)
        db.platform.ui.fatalExit("Zu wenig Speicher !\nProgramm muß abgebrochen werden.");
    const std::span<LetterProfile> profiles(profileTable.get(), count);

    ScanProgress progress(db.platform.ui);
    if (buildProfileTable(db, settings.compareWithText != 0, progress, profiles)) {
        offerSimilarPairs(db, settings, profiles, compare, progress);
    }
    db.workHeader = RecipeHeader{};
    db.platform.ui.showMessage(kScanFinishedMessage, MessageKind::warning);
}

}  // namespace topfland
