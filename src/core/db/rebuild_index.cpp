#include "core/db/rebuild_index.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <numeric>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/common/letter_case.h"
#include "core/db/data_file_window.h"
#include "core/db/database_lock.h"
#include "core/db/maintenance.h"
#include "core/db/stored_record.h"
#include "core/db/title_index.h"

namespace topfland {
namespace {

bool readWhole(Database& db, const char* name, std::vector<unsigned char>& bytes) {
    auto file = openShared(db.platform.files, db.pathOf(name), OpenMode::readOnly);
    if (!file)
        return false;
    const std::int64_t size = file->size();
    if (size < 0)
        return false;
    // A file too large for memory becomes an ordinary failure, so the rebuild ends without
    // touching the index.
    try {
        bytes.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return readExactly(*file, bytes.data(), bytes.size());
}

// Titles that differ only in ASCII case get the same folded key and so count as one recipe in the
// rebuild.
std::string foldedKey(const char (&key)[68]) {
    std::string folded(fieldText(key));
    for (char& c : folded)
        c = static_cast<char>(toLowerAscii(static_cast<unsigned char>(c)));
    return folded;
}

struct FoundRecord {
    IndexEntry entry{};  // key, offset and the picture flag; cookbook 0
};

// Reads the data file through a window of a megabyte or so, in file order: a rebuild of a
// data file of 2 GB needs no more memory than one of a few records.
class DataScan {
  public:
    explicit DataScan(DataFileWindow& data) : data_(data), size_(data.size()) {}

    // Calls found for every record in the file, in file order. Bytes that are no record (the
    // remains of a write that was cut off) are stepped over one at a time until a record
    // follows. False on a read error.
    bool run(Interaction& ui, const std::function<void(const FoundRecord&)>& found) {
        std::int64_t offset = 0;
        int lastPercent = -1;
        while (offset < size_) {
            const int percent = static_cast<int>(100 * offset / size_);
            if (percent != lastPercent) {
                lastPercent = percent;
                ui.progressTick(percent);
            }
            // The record, the picture path behind it, and the record after that.
            if (!data_.cover(offset, 2 * kLongestStoredRecord))
                return false;
            std::int64_t end = 0;
            IndexEntry entry{};
            if (!recordAt(offset, 0, end, entry)) {
                ++offset;
                continue;
            }
            // The record stands alone when a record or the end of the file follows it;
            // otherwise a picture path may follow.
            std::int64_t next = end;
            std::int64_t afterPath = 0;
            IndexEntry ignored{};
            if (end < size_ && !recordAt(end, 0, next, ignored) &&
                recordAt(offset, hasPicture, afterPath, entry) &&
                (afterPath == size_ || recordAt(afterPath, 0, next, ignored))) {
                entry.flags |= hasPicture;
                end = afterPath;
            }
            found({entry});
            offset = end;
        }
        return true;
    }

    // Whether the entry's record (at its offset) can be read and carries its key; entries
    // asked for in the order of their offsets cost one read of the file. False on a read
    // error too (readFailed says so).
    bool carries(const IndexEntry& entry) {
        if (entry.dataOffset >= 0 && entry.dataOffset < size_ &&
            !data_.cover(entry.dataOffset, kLongestStoredRecord)) {
            readFailed = true;
            return false;
        }
        const RecordStatus status = readStoredRecord(data_, size_, entry, record_);
        readFailed = readFailed || status == RecordStatus::unreadable;
        return status == RecordStatus::ok && carriesKeyOf(record_.header(), entry);
    }

    bool readFailed = false;

  private:
    // A whole record at the offset, with a picture path behind it when flags say so: its
    // entry and where it ends.
    bool recordAt(std::int64_t offset, std::uint16_t flags, std::int64_t& end, IndexEntry& entry) {
        if (offset > 0x7FFFFFFF)
            return false;
        IndexEntry probe{};
        probe.dataOffset = static_cast<std::int32_t>(offset);
        probe.flags = flags;
        if (readStoredRecord(data_, size_, probe, record_) != RecordStatus::ok)
            return false;
        if (flags & hasPicture) {
            if (record_.picturePath.empty())
                return false;
            for (const char c : record_.picturePath) {
                if (static_cast<unsigned char>(c) < 0x20)
                    return false;
            }
        }
        end = offset + record_.bytesInFile;
        const RecipeHeader header = record_.header();
        char title[sizeof header.title + 1] = {};
        std::memcpy(title, header.title, sizeof header.title);
        formTitleKey(title, probe.titleKey);
        entry = probe;
        return true;
    }

    DataFileWindow& data_;
    std::int64_t size_;
    // Overwritten by each recordAt call, so nothing from it may be kept across calls. carries uses
    // a record of its own.
    StoredRecord record_;
};

// The entries of the old index, as many as the file holds; none when there is no file.
std::vector<IndexEntry> oldEntries(Database& db) {
    std::vector<unsigned char> bytes;
    std::vector<IndexEntry> entries;
    if (!readWhole(db, kIndexFileName, bytes) || bytes.size() < 4)
        return entries;
    std::int32_t count = 0;
    std::memcpy(&count, bytes.data(), 4);
    const std::size_t held = (bytes.size() - 4) / kEntrySize;
    // The count field is the index of the last entry, so 9 names ten entries and -1 none. If the
    // file has room for only seven whole entries, seven are taken.
    const std::size_t named = count < 0 ? 0 : static_cast<std::size_t>(count) + 1;
    entries.resize(std::min(held, named));
    if (!entries.empty())
        std::memcpy(entries.data(), bytes.data() + 4, entries.size() * kEntrySize);
    return entries;
}

}  // namespace

RebuildResult rebuildIndex(Database& db) {
    RebuildResult result;
    // Nobody else in: a turbo import's records not yet in the index would be indexed twice.
    const auto lock = lockDatabase(db, DatabaseAccess::exclusive);
    if (!lock)
        return result;
    auto file = openShared(db.platform.files, db.pathOf(kDataFileName), OpenMode::readOnly);
    const std::int64_t size = file ? file->size() : -1;
    if (size < 0)
        return result;
    DataFileWindow data(*file, size);
    DataScan scan(data);

    // The old entries are checked in the order of their records, kept in their own order.
    const std::vector<IndexEntry> old = oldEntries(db);
    std::vector<std::size_t> byOffset(old.size());
    std::iota(byOffset.begin(), byOffset.end(), std::size_t{0});
    std::sort(byOffset.begin(), byOffset.end(),
              [&](std::size_t a, std::size_t b) { return old[a].dataOffset < old[b].dataOffset; });
    std::vector<bool> carried(old.size());
    for (const std::size_t i : byOffset)
        carried[i] = scan.carries(old[i]);
    if (scan.readFailed)
        return result;  // a read error is no damage: nothing is dropped for it
    std::vector<IndexEntry> entries;
    std::set<std::int32_t> keptOffsets;
    std::set<std::string> keptKeys;
    for (std::size_t i = 0; i < old.size(); ++i) {
        if (carried[i] && keptOffsets.insert(old[i].dataOffset).second) {
            entries.push_back(old[i]);
            keptKeys.insert(foldedKey(old[i].titleKey));
        }
    }
    // The newest record of each title: a changed recipe was appended after its old version.
    std::map<std::string, IndexEntry> newest;
    const bool scanned = scan.run(db.platform.ui, [&](const FoundRecord& found) {
        if (keptOffsets.contains(found.entry.dataOffset))
            return;
        const std::string key = foldedKey(found.entry.titleKey);
        if (!keptKeys.contains(key))
            newest[key] = found.entry;
    });
    if (!scanned)
        return result;
    for (auto& [key, entry] : newest) {
        entry.cookbook = 0;
        entry.flags = static_cast<std::uint16_t>(marked | (entry.flags & hasPicture));
        entries.push_back(entry);
        ++result.recovered;
    }
    const auto last = static_cast<std::int32_t>(entries.size()) - 1;
    if (last > 0)
        sortIndexEntries(entries.data(), 0, last);
    if (!writeIndexFile(db, entries.data(), last))
        return result;
    db.lastEntry = last;
    ensureIndexCapacity(db);
    std::copy(entries.begin(), entries.end(), db.indexBlock.begin());
    db.indexDamageReported = false;
    result.written = true;
    result.recipes = last + 1;
    db.platform.ui.progressTick(100);
    return result;
}

IndexState indexState(Database& db) {
    FileSystem& files = db.platform.files;
    if (!files.exists(db.pathOf(kIndexFileName)))
        return IndexState::missing;
    auto index = openShared(files, db.pathOf(kIndexFileName), OpenMode::readOnly);
    if (!index)
        return IndexState::whole;  // cannot tell; the open reports it
    std::int32_t count = 0;
    const std::int64_t size = index->size();
    // Too short for a count, or a count that cannot be read, means damaged.
    if (size < 4 || !readInt32(*index, count))
        return IndexState::damaged;
    // With room for 10 entries the count may be -1 to 9; 10 would name an entry the file does not
    // hold. A count lower than the room still passes as whole, and the entries themselves are not
    // looked at.
    const std::int64_t held = (size - 4) / kEntrySize;
    return count < -1 || count > held - 1 ? IndexState::damaged : IndexState::whole;
}

std::string rebuildReport(const RebuildResult& result) {
    // The rebuild opens the data file for reading only, so the message can say it is unchanged
    // wherever the rebuild stopped.
    if (!result.written) {
        return "Der Index TOPFLAND.IDX konnte nicht neu aufgebaut werden.\n"
               "TOPFLAND.DAT ist unverändert; bitte eine Sicherung beider Dateien anlegen.";
    }
    std::string text = "Der Index TOPFLAND.IDX wurde aus TOPFLAND.DAT neu aufgebaut: " +
                       std::to_string(result.recipes) + " Rezepte.";
    if (result.recovered > 0) {
        // Appended piece by piece: "\n" + std::to_string(...) trips GCC 12's -Wrestrict.
        text += '\n';
        text += std::to_string(result.recovered) +
                " davon wurden aus der Datendatei wiedergewonnen; sie stehen im Kochbuch "
                "\"Neu importierte Rezepte\" und sind markiert.\nAuch früher gelöschte "
                "Rezepte können so wieder erscheinen.";
    }
    return text;
}

void repairIndexAtStart(Database& db) {
    IndexState state = indexState(db);
    if (state == IndexState::whole)
        return;
    // Another instance's reorganisation may be moving its copies in at this moment; it
    // holds the lock until both files are in place, so the index is judged again under it.
    const auto lock = lockDatabase(db, DatabaseAccess::exclusive);
    if (!lock)
        return;
    state = indexState(db);
    if (state == IndexState::whole)
        return;
    auto data = openShared(db.platform.files, db.pathOf(kDataFileName), OpenMode::readOnly);
    if (!data || data->size() <= 0)
        return;
    data.reset();
    const RebuildResult result = rebuildIndex(db);
    const std::string why = state == IndexState::missing
                                ? "Der Index TOPFLAND.IDX fehlt.\n"
                                : "Der Index TOPFLAND.IDX ist beschädigt.\n";
    db.platform.ui.showMessage(why + rebuildReport(result), MessageKind::warning);
}

RebuildResult runRebuildIndexCommand(Database& db) {
    Interaction& ui = db.platform.ui;
    if (ui.showMessage("Soll der Index TOPFLAND.IDX aus den Rezepten in TOPFLAND.DAT neu "
                       "aufgebaut werden ?\nKochbücher und Markierungen bleiben für alle "
                       "lesbaren Einträge erhalten.",
                       MessageKind::question) != MessageAnswer::yes) {
        // Any answer but yes gives the empty result, with written false and zero counts.
        return {};
    }
    ui.setBusy(true);
    const RebuildResult result = rebuildIndex(db);
    // The wait cursor ends before the report, which waits for the user.
    ui.setBusy(false);
    ui.showMessage(rebuildReport(result),
                   result.written ? MessageKind::information : MessageKind::warning);
    return result;
}

}  // namespace topfland
