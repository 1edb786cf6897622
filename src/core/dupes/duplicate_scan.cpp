#include "core/dupes/duplicate_scan.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/db/database_lock.h"
#include "core/db/database_messages.h"
#include "core/db/record_encoding.h"
#include "core/db/record_store.h"
#include "core/db/stored_record.h"
#include "core/db/title_index.h"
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

// Reads the records of the loaded index one after the other through one open data file, under
// one read lock for the whole phase, and counts the letters straight from each decompressed
// record: no per-recipe lock, open or copy of rows.
class ProfileReader {
  public:
    explicit ProfileReader(Database& db)
        : db_(db),
          lock_(lockDatabase(db, DatabaseAccess::read)),
          data_(lock_ ? openShared(db.platform.files, db.pathOf(kDataFileName), OpenMode::readOnly)
                      : nullptr),
          dataSize_(data_ ? data_->size() : 0) {}

    // False when the lock or the data file could not be had. The lock has said why; a data
    // file that cannot be opened is told as the first recipe being damaged, once, where
    // reading recipe by recipe would say so of every one.
    bool usable() {
        if (lock_ && !data_ && db_.lastEntry >= 0)
            reportDamagedRecord(db_, fieldText(db_.indexBlock[0].titleKey));
        return data_ != nullptr;
    }

    // The profile of the recipe at the position; a damaged or missing record counts as an
    // empty recipe and is reported, as showing it would.
    LetterProfile profileAt(std::int32_t position, bool countPreparationText) {
        IndexEntry entry = db_.indexBlock[position];
        entry.flags &= static_cast<std::uint16_t>(~hasPicture);  // the picture plays no part
        RecordTarget target{db_.compressedBuffer.data(), db_.recordBuffer.data(), picturePath_};
        if (readRecordInto(*data_, dataSize_, entry, target) != RecordStatus::ok) {
            reportDamagedRecord(db_, fieldText(entry.titleKey));
            return {};
        }
        return profileOfRecord(std::string_view(target.record, target.recordLength),
                               countPreparationText);
    }

  private:
    // The rows lie packed behind the header, the preparation text behind the rows.
    static LetterProfile profileOfRecord(std::string_view record, bool countPreparationText) {
        if (record.size() < static_cast<std::size_t>(kHeaderSize))
            return {};
        RecipeHeader header{};
        std::memcpy(&header, record.data(), kHeaderSize);
        const std::int32_t claimedRows = header.ingredientCount;  // never bind a packed field
        const std::size_t rowsInRecord = (record.size() - kHeaderSize) / kRowSize;
        const std::size_t rowCount =
            std::min(static_cast<std::size_t>(std::max(claimedRows, 0)), rowsInRecord);
        const std::span rows(reinterpret_cast<const IngredientLine*>(record.data() + kHeaderSize),
                             rowCount);
        std::string_view text;
        if (countPreparationText) {
            text = record.substr(recordTextOffset(static_cast<int>(rowCount)));
            text = text.substr(0, boundedLength(text.data(), text.size()));
        }
        return computeLetterProfile(header, rows, text, countPreparationText);
    }

    Database& db_;
    DatabaseLock lock_;
    std::unique_ptr<File> data_;
    std::int64_t dataSize_;
    char picturePath_[kPicturePathSize];
};

}  // namespace

bool ScanProgress::show(std::int64_t done, std::int64_t total) {
    const int percent = total > 0 ? static_cast<int>(done * 100 / total) : 100;
    if (percent == lastPercent_)
        return true;
    lastPercent_ = percent;
    return !ui_.progressTick(percent);
}

bool buildProfileTable(Database& db, bool countPreparationText, ScanProgress& progress,
                       std::span<ScanProfile> profileTable) {
    // The index in memory is current, so the entries need not be read from the file again
    // for every recipe.
    ProfileReader reader(db);
    if (!reader.usable())
        return false;  // the scan ends as when stopped: not one recipe could be read
    bool finished = true;
    for (std::size_t k = 0; k < profileTable.size(); ++k) {
        if (!progress.show(static_cast<std::int64_t>(k) + 1,
                           static_cast<std::int64_t>(profileTable.size()))) {
            finished = false;
            break;
        }
        profileTable[k] =
            scanProfile(reader.profileAt(static_cast<std::int32_t>(k), countPreparationText));
    }
    return finished;
}

bool offerSimilarPairs(Database& db, const Settings& settings,
                       std::span<const ScanProfile> profileTable, const CompareDialog& compare,
                       ScanProgress& progress) {
    ScanVisitor visitor(db, compare, progress);
    const PairRules rules{settings.minRowsForCompare, settings.duplicateLimit};
    return visitSimilarPairs(profileTable, markedEntries(db), rules, visitor);
}

void duplicateScan(Database& db, const Settings& settings, const CompareDialog& compare) {
    loadIndex(db);
    const std::size_t count = static_cast<std::size_t>(db.lastEntry + 1);
    const std::unique_ptr<ScanProfile[]> profileTable(new (std::nothrow) ScanProfile[count]());
    if (!profileTable)
        db.platform.ui.fatalExit("Zu wenig Speicher !\nProgramm muß abgebrochen werden.");
    const std::span<ScanProfile> profiles(profileTable.get(), count);

    ScanProgress progress(db.platform.ui);
    if (buildProfileTable(db, settings.compareWithText != 0, progress, profiles)) {
        offerSimilarPairs(db, settings, profiles, compare, progress);
    }
    db.workHeader = RecipeHeader{};
    db.platform.ui.showMessage(kScanFinishedMessage, MessageKind::warning);
}

}  // namespace topfland
