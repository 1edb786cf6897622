#include "core/db/rebuild_index.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/common/letter_case.h"
#include "core/db/database_lock.h"
#include "core/db/maintenance.h"
#include "core/db/stored_record.h"
#include "core/db/title_index.h"

namespace topfland {
namespace {

// The data file read into memory once: the scan tries many offsets.
class BytesFile : public File {
  public:
    explicit BytesFile(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}
    std::size_t read(void* data, std::size_t size) override {
        const std::size_t n = std::min(size, bytes_.size() - std::min(position_, bytes_.size()));
        if (n > 0)
            std::memcpy(data, bytes_.data() + position_, n);
        position_ += n;
        return n;
    }
    std::size_t write(const void*, std::size_t) override { return 0; }
    bool seek(std::int64_t offset) override {
        if (offset < 0)
            return false;
        position_ = static_cast<std::size_t>(offset);
        return true;
    }
    std::int64_t size() override { return static_cast<std::int64_t>(bytes_.size()); }
    bool flush() override { return true; }
    bool truncate(std::int64_t) override { return false; }

  private:
    std::vector<unsigned char> bytes_;
    std::size_t position_ = 0;
};

bool readWhole(Database& db, const char* name, std::vector<unsigned char>& bytes) {
    auto file = openShared(db.platform.files, db.pathOf(name), OpenMode::readOnly);
    if (!file)
        return false;
    const std::int64_t size = file->size();
    if (size < 0)
        return false;
    try {
        bytes.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return readExactly(*file, bytes.data(), bytes.size());
}

std::string foldedKey(const char (&key)[68]) {
    std::string folded(fieldText(key));
    for (char& c : folded)
        c = static_cast<char>(toLowerAscii(static_cast<unsigned char>(c)));
    return folded;
}

struct FoundRecord {
    IndexEntry entry{};  // key, offset and the picture flag; cookbook 0
};

class DataScan {
  public:
    explicit DataScan(BytesFile& data) : data_(data), size_(data.size()) {}

    // Every record in the file, in file order. Bytes that are no record (the remains of
    // a write that was cut off) are stepped over one at a time until a record follows.
    std::vector<FoundRecord> run(Interaction& ui) {
        std::vector<FoundRecord> found;
        std::int64_t offset = 0;
        int lastPercent = -1;
        while (offset < size_) {
            const int percent = static_cast<int>(100 * offset / size_);
            if (percent != lastPercent) {
                lastPercent = percent;
                ui.progressTick(percent);
            }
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
            found.push_back({entry});
            offset = end;
        }
        return found;
    }

    // Whether the entry's record (at its offset) can be read and carries its key.
    bool carries(const IndexEntry& entry) {
        StoredRecord record;
        return readStoredRecord(data_, size_, entry, record) == RecordStatus::ok &&
               carriesKeyOf(record.header(), entry);
    }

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
        end = offset + storedSize(record_.block, record_);
        const RecipeHeader header = record_.header();
        char title[sizeof header.title + 1] = {};
        std::memcpy(title, header.title, sizeof header.title);
        formTitleKey(title, probe.titleKey);
        entry = probe;
        return true;
    }

    BytesFile& data_;
    std::int64_t size_;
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
    const std::size_t named = count < 0 ? 0 : static_cast<std::size_t>(count) + 1;
    entries.resize(std::min(held, named));
    if (!entries.empty())
        std::memcpy(entries.data(), bytes.data() + 4, entries.size() * kEntrySize);
    return entries;
}

}  // namespace

RebuildResult rebuildIndex(Database& db) {
    RebuildResult result;
    const auto lock = lockDatabase(db);
    std::vector<unsigned char> bytes;
    if (!readWhole(db, kDataFileName, bytes))
        return result;
    BytesFile data(std::move(bytes));
    DataScan scan(data);

    std::vector<IndexEntry> entries;
    std::set<std::int32_t> keptOffsets;
    std::set<std::string> keptKeys;
    for (const IndexEntry& entry : oldEntries(db)) {
        if (!keptOffsets.contains(entry.dataOffset) && scan.carries(entry)) {
            entries.push_back(entry);
            keptOffsets.insert(entry.dataOffset);
            keptKeys.insert(foldedKey(entry.titleKey));
        }
    }
    // The newest record of each title: a changed recipe was appended after its old version.
    std::map<std::string, IndexEntry> newest;
    for (const FoundRecord& found : scan.run(db.platform.ui)) {
        if (keptOffsets.contains(found.entry.dataOffset))
            continue;
        const std::string key = foldedKey(found.entry.titleKey);
        if (!keptKeys.contains(key))
            newest[key] = found.entry;
    }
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
    if (size < 4 || !readInt32(*index, count))
        return IndexState::damaged;
    const std::int64_t held = (size - 4) / kEntrySize;
    return count < -1 || count > held - 1 ? IndexState::damaged : IndexState::whole;
}

std::string rebuildReport(const RebuildResult& result) {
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
    {
        // Another instance's reorganisation may be moving its copies in at this moment; it
        // holds the lock until both files are in place, so the index is judged again under it.
        const auto lock = lockDatabase(db);
        state = indexState(db);
    }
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
        return {};
    }
    ui.setBusy(true);
    const RebuildResult result = rebuildIndex(db);
    ui.setBusy(false);
    ui.showMessage(rebuildReport(result),
                   result.written ? MessageKind::information : MessageKind::warning);
    return result;
}

}  // namespace topfland
