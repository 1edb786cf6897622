// The reorganisation: every readable recipe the index names is copied, in index order, into
// A.DAT and A.IDX; the copy is sorted and then replaces the database. Older versions of
// changed recipes and the records of deleted ones stay behind, which is what compacts the
// data file. Until the replacement the database is only read, so a cancel or failure at any
// point leaves it as it was.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <unordered_set>

#include "core/common/fixed_text.h"
#include "core/db/database_swap.h"
#include "core/db/maintenance.h"
#include "core/db/rebuild_index.h"
#include "core/db/stored_record.h"
#include "core/db/database_lock.h"
#include "core/db/title_index.h"
#include "core/db/turbo_mode_scope.h"
#include "core/units/unit_table.h"

namespace topfland {
namespace {

constexpr const char* kConfirmText =
    "Wollen Sie wirklich alle Rezepte reorganisieren ?\n Bitte immer erst eine Datensicherung "
    "machen !";

constexpr const char* kUnreadableText = "Die Datenbank kann nicht gelesen werden !";

constexpr const char* kRebuildFirstQuestion =
    "Der Index TOPFLAND.IDX nennt nicht jedes Rezept richtig, oder er enthält mehr Einträge, "
    "als er nennt.\nDie Reorganisation ließe diese Rezepte weg. Soll der Index vorher aus "
    "TOPFLAND.DAT neu aufgebaut werden?\nDas nimmt jedes lesbare Rezept auf; auch früher "
    "gelöschte Rezepte können so wieder erscheinen.";

class Reorganizer {
  public:
    Reorganizer(Database& db, NameTables& tables)
        : db_(db), tables_(tables), ui_(db.platform.ui), files_(db.platform.files) {
        buildUnitTable(units_);
    }

    ReorganizeResult run();

  private:
    bool readOldIndex();
    bool copyIntoCopies();
    bool rebuildIndexFirst();
    bool createCopies();
    bool copyAll();
    bool copyEntry(std::int32_t position);
    bool writeCopy(IndexEntry copy, std::int32_t position);
    void normalizeUnits();
    bool closeCopies();
    bool sortCopyIndex();
    void removeCopies();
    void takeNewIndex();
    void restoreTables();
    std::int32_t shownPosition() const;
    void warn(const std::string& text) { ui_.showMessage(text, MessageKind::warning); }

    Database& db_;
    NameTables& tables_;
    Interaction& ui_;
    FileSystem& files_;

    std::unique_ptr<IndexEntry[]> entries_;
    std::int32_t last_ = -1;  // of the old index
    std::unique_ptr<File> data_;
    std::int64_t dataSize_ = 0;
    std::unique_ptr<File> copyIndex_;
    std::unique_ptr<File> copyData_;
    std::int64_t copyEnd_ = 0;
    std::int32_t copyLast_ = -1;
    std::int32_t shownOffset_ = -1;                   // where the shown recipe went in A.DAT
    std::unordered_set<std::int32_t> copiedOffsets_;  // of the old data file
    bool rebuildFirst_ = false;  // the index names a recipe wrongly: offer to rebuild it first
    bool rebuildOffered_ = false;

    UnitTable units_;
    std::optional<NameCollector> names_;
    StoredRecord record_;
    std::vector<unsigned char> block_;
    std::vector<unsigned char> workMemory_;
};

int percentOf(std::int64_t done, std::int64_t total) {
    return static_cast<int>(100 * done / total);
}

std::unique_ptr<IndexEntry[]> allocateEntries(std::int32_t last) {
    return std::unique_ptr<IndexEntry[]>(new (std::nothrow)
                                             IndexEntry[static_cast<std::size_t>(last) + 1]);
}

ReorganizeResult Reorganizer::run() {
    // Everybody else waits until the copy has replaced the database: stores, readers, and
    // turbo imports, which must have merged their records into the index to be copied.
    ReorganizeResult result;
    result.shownPosition = db_.lastEntry < 0 ? -1 : db_.currentPos;
    const auto lock = lockDatabase(db_, DatabaseAccess::exclusive);
    if (!lock)
        return result;
    if (recoverInterruptedReorganisation(db_) == Recovery::failed) {
        warn("Kopie konnte nicht übernommen werden !");
        return result;
    }
    if (!readOldIndex())
        return result;
    bool success = copyIntoCopies();
    if (!success && rebuildFirst_) {
        removeCopies();
        data_.reset();
        rebuildFirst_ = false;
        rebuildOffered_ = true;
        success =
            (ui_.showMessage(kRebuildFirstQuestion, MessageKind::question) != MessageAnswer::yes ||
             rebuildIndexFirst()) &&
            readOldIndex() && copyIntoCopies();
    }
    data_.reset();
    success = success && closeCopies() && sortCopyIndex();
    if (!success)
        removeCopies();
    if (success && !replaceDatabaseFiles(db_)) {
        // Left as they are: what could not be put back is finished from the copies later.
        warn("Kopie konnte nicht übernommen werden !");
        success = false;
    }
    if (!success) {
        restoreTables();
        return result;
    }
    saveNameTables(db_, tables_);
    takeNewIndex();
    result.replaced = true;
    result.shownPosition = shownPosition();
    db_.currentPos = result.shownPosition;
    return result;
}

// The rebuild keeps what the index names rightly and finds the rest in the data file; the
// copy is then made of the rebuilt index. The shown recipe keeps its place in it.
bool Reorganizer::rebuildIndexFirst() {
    const bool shown = db_.currentPos >= 0 && db_.currentPos <= last_;
    const IndexEntry shownEntry = shown ? entries_[db_.currentPos] : IndexEntry{};
    const RebuildResult rebuilt = rebuildIndex(db_);
    warn(rebuildReport(rebuilt));
    const std::int32_t found = shown ? findEntryOf(db_, shownEntry, db_.currentPos) : -1;
    if (found >= 0)
        db_.currentPos = found;
    return rebuilt.written;
}

bool Reorganizer::copyIntoCopies() {
    if (rebuildFirst_)
        return false;
    if (!createCopies())
        return false;
    copyEnd_ = 0;
    copyLast_ = -1;
    copiedOffsets_.clear();
    names_.emplace(db_, tables_);
    return copyAll();
}

// Reads the whole old index. False when there is nothing to copy or no room for it.
bool Reorganizer::readOldIndex() {
    auto index = openShared(files_, db_.pathOf(kIndexFileName), OpenMode::readOnly);
    data_ = openShared(files_, db_.pathOf(kDataFileName), OpenMode::readOnly);
    if (!index || !data_) {
        warn(kUnreadableText);
        return false;
    }
    dataSize_ = data_->size();
    const std::int64_t indexSize = index->size();
    if (!readInt32(*index, last_) || indexSize < 0 || dataSize_ < 0) {
        warn(kUnreadableText);
        return false;
    }
    // A count beyond the entries the file holds names entries that are not there.
    const std::int64_t held = (indexSize - 4) / kEntrySize;
    if (last_ >= held)
        last_ = static_cast<std::int32_t>(held) - 1;
    // A count below the entries the file holds hides recipes that a rebuild finds again.
    if (std::int64_t{last_} + 1 < held && !rebuildOffered_)
        rebuildFirst_ = true;
    if (last_ < 0)
        return false;  // an empty database
    entries_ = allocateEntries(last_);
    if (!entries_) {
        warn("Zu wenig Speicher !");
        return false;
    }
    const auto bytes = static_cast<std::size_t>(last_ + 1) * kEntrySize;
    if (!readExactly(*index, entries_.get(), bytes)) {
        warn(kUnreadableText);
        return false;
    }
    return true;
}

bool Reorganizer::createCopies() {
    OpenStatus status;
    copyIndex_ = files_.open(db_.pathOf(kCopyIndexFileName), OpenMode::create, status);
    copyData_ = files_.open(db_.pathOf(kCopyDataFileName), OpenMode::create, status);
    // The count is a placeholder until the copies are complete.
    if (!copyIndex_ || !copyData_ || !writeInt32(*copyIndex_, last_)) {
        warn("Kopie konnte nicht erstellt werden !");
        return false;
    }
    return true;
}

bool Reorganizer::copyAll() {
    for (std::int32_t i = 0; i <= last_; ++i) {
        if (ui_.progressTick(percentOf(std::int64_t{i} + 1, std::int64_t{last_} + 1))) {
            return false;
        }
        if (!copyEntry(i))
            return false;
    }
    return true;
}

// Copies one recipe; false only when the run must stop. An entry whose record is missing,
// damaged or titled differently stops the first run, so that the user is offered a rebuild
// of the index, which finds a recipe's record where the entry does not point; after that
// such entries are reported and left out.
bool Reorganizer::copyEntry(std::int32_t position) {
    const IndexEntry entry = entries_[position];
    // Two entries on one record are one recipe: it is copied once.
    if (!copiedOffsets_.insert(entry.dataOffset).second)
        return true;
    const std::string key(fieldText(entry.titleKey));
    const RecordStatus status = readStoredRecord(*data_, dataSize_, entry, record_);
    if (!rebuildOffered_ &&
        (status == RecordStatus::outside || status == RecordStatus::damaged ||
         (status == RecordStatus::ok && !carriesKeyOf(record_.header(), entry)))) {
        rebuildFirst_ = true;
        return false;
    }
    switch (status) {
        case RecordStatus::ok:
            break;
        case RecordStatus::outside:
            warn("Rezept " + key + " nicht vorhanden !");
            return true;
        case RecordStatus::damaged:
            warn("Rezept " + key + " ist beschädigt und wird nicht übernommen !");
            return true;
        case RecordStatus::unreadable:
            // Leaving it out would lose a sound recipe to a passing read error.
            warn(kUnreadableText);
            return false;
    }
    const RecipeHeader header = record_.header();
    if (!carriesKeyOf(header, entry)) {
        warn("Rezept " + std::string(fieldText(header.title)) + " bzw.\n" + key +
             " wird nicht übernommen !");
        return true;
    }
    if (!writeCopy(entry, position)) {
        warn("Festplatte voll !");
        return false;
    }
    names_->addCategories(fieldText(header.category), entry.cookbook);
    names_->addKeywords(fieldText(header.keywords), entry.cookbook);
    return true;
}

// Writes the entry and the record with its units normalised. A record that would no longer
// fit a stored block after that is copied exactly as it was.
bool Reorganizer::writeCopy(IndexEntry copy, std::int32_t position) {
    normalizeUnits();
    const std::vector<unsigned char>& block =
        compressStoredRecord(record_, block_, workMemory_) ? block_ : record_.block;

    const std::int64_t size = storedSize(block, record_);
    if (copyEnd_ + size > INT32_MAX)
        return false;
    copy.dataOffset = static_cast<std::int32_t>(copyEnd_);
    if (!writeExactly(*copyIndex_, &copy, sizeof copy) ||
        !writeStoredRecord(*copyData_, block, record_)) {
        return false;
    }
    copyEnd_ += size;
    ++copyLast_;
    if (position == db_.currentPos)
        shownOffset_ = copy.dataOffset;
    return true;
}

// Cuts every row's unit code to two characters and brings it to its normal form; the unit
// name then follows the unit table.
void Reorganizer::normalizeUnits() {
    const RecipeHeader header = record_.header();
    char title[sizeof header.title + 1] = {};
    std::memcpy(title, header.title, sizeof header.title);
    IngredientLine* rows = record_.rows();
    for (std::int32_t r = 0; r < header.ingredientCount; ++r) {
        rows[r].unitCode[2] = 0;
        normalizeUnitCode(units_, ui_, title, rows[r].unitCode, rows[r].unit);
    }
}

// Puts the real count in front of the copied entries and pushes both copies to the disk.
bool Reorganizer::closeCopies() {
    const bool written = copyIndex_->seek(0) && writeInt32(*copyIndex_, copyLast_) &&
                         copyIndex_->flush() && copyData_->flush();
    copyIndex_.reset();
    copyData_.reset();
    if (!written)
        warn("Kopie konnte nicht erstellt werden !");
    return written;
}

// Opens A.IDX again and sorts it. A copy that cannot be sorted does not replace the
// database: an unsorted index would defeat every search over it.
bool Reorganizer::sortCopyIndex() {
    auto index = openShared(files_, db_.pathOf(kCopyIndexFileName));
    std::int32_t count = -1;
    const auto bytes = static_cast<std::size_t>(copyLast_ + 1) * kEntrySize;
    if (!index || !readInt32(*index, count) || count != copyLast_ ||
        !readExactly(*index, entries_.get(), bytes)) {
        warn("Kopie konnte nicht geöffnet werden !");
        return false;
    }
    sortIndexEntries(entries_.get(), 0, copyLast_);
    if (!index->seek(4) || !writeExactly(*index, entries_.get(), bytes) || !index->flush()) {
        warn("Kopie konnte nicht erstellt werden !");
        return false;
    }
    return true;
}

// A copy that will not replace the database goes: on a full disk a half copy would hold
// the very space that the next store needs.
void Reorganizer::removeCopies() {
    copyIndex_.reset();
    copyData_.reset();
    files_.remove(db_.pathOf(kCopyIndexFileName));
    files_.remove(db_.pathOf(kCopyDataFileName));
}

void Reorganizer::takeNewIndex() {
    db_.lastEntry = copyLast_;
    TurboModeScope fromFile(db_, false);
    loadIndex(db_);
}

// The tables in memory were being rebuilt; the files still hold them as they were.
void Reorganizer::restoreTables() {
    loadCategoryTable(db_, tables_);
    loadKeywordTable(db_, tables_);
}

std::int32_t Reorganizer::shownPosition() const {
    if (db_.lastEntry < 0)
        return -1;
    for (std::int32_t i = 0; shownOffset_ >= 0 && i <= db_.lastEntry; ++i) {
        if (db_.indexBlock[static_cast<std::size_t>(i)].dataOffset == shownOffset_)
            return i;
    }
    // The shown recipe was left out: show its neighbour.
    return std::clamp(db_.currentPos, std::int32_t{0}, db_.lastEntry);
}

}  // namespace

ReorganizeResult reorganizeDatabase(Database& db, NameTables& tables) {
    if (db.platform.ui.showMessage(kConfirmText, MessageKind::destructiveQuestion) !=
        MessageAnswer::yes) {
        ReorganizeResult unchanged;
        unchanged.shownPosition = db.lastEntry < 0 ? -1 : db.currentPos;
        return unchanged;
    }
    return Reorganizer(db, tables).run();
}

ReorganizeResult runReorganizeCommand(Database& db, NameTables& tables,
                                      const MaintenanceHooks& hooks) {
    db.platform.ui.setBusy(true);
    const ReorganizeResult result = reorganizeDatabase(db, tables);
    db.platform.ui.setBusy(false);
    if (hooks.rebuildTree)
        hooks.rebuildTree();
    return result;
}

}  // namespace topfland
