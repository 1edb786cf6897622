#include "core/search/search_run.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "core/common/fixed_text.h"
#include "core/common/letter_case.h"
#include "core/db/stored_record.h"
#include "core/db/cookbook_marks.h"
#include "core/db/database_lock.h"
#include "core/db/title_index.h"
#include "core/search/word_match.h"

namespace topfland {
namespace {

// Item lists of the category and keyword fields are compared over this many characters.
constexpr std::size_t kListItemLength = 31;
// Room for every text of one record lower-cased, its umlauts spelt out (twice its length
// at most), and joined by NUL bytes.
constexpr std::size_t kJoinedRoom = 2 * kMaxRecordSize + 4 + 2 * kMaxIngredientRows;

// Whether one of the comma-separated items of the list, with its leading blanks skipped,
// equals the wanted name over its first 31 characters, without regard to case.
bool listHolds(std::string_view list, std::string_view wanted) {
    if (list.empty())
        return false;
    wanted = wanted.substr(0, std::min(wanted.size(), kListItemLength));
    std::size_t at = 0;
    for (;;) {
        const std::size_t comma = list.find(',', at);
        std::string_view item =
            list.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at);
        while (!item.empty() && item.front() == ' ')
            item.remove_prefix(1);
        item = item.substr(0, std::min(item.size(), kListItemLength));
        if (compareNoCase(item, wanted) == 0)
            return true;
        if (comma == std::string_view::npos)
            return false;
        at = comma + 1;
    }
}

// The decompressed record of the entry being examined.
struct RecordView {
    const RecipeHeader* header;
    const IngredientLine* rows;
    int rowCount;
    std::string_view preparation;
};

RecordView viewRecord(const char* record, std::size_t length) {
    RecordView view{};
    view.header = reinterpret_cast<const RecipeHeader*>(record);
    view.rowCount = view.header->ingredientCount;
    view.rows = reinterpret_cast<const IngredientLine*>(record + kHeaderSize);
    const std::size_t textStart = kHeaderSize + static_cast<std::size_t>(view.rowCount) * kRowSize;
    const std::string_view rest(record + textStart, length - textStart);
    view.preparation = rest.substr(0, rest.find('\0'));
    return view;
}

// Everything one run needs, set up once: the parsed words and the buffers every record
// goes through, so that nothing is allocated per record.
class SearchRun {
  public:
    explicit SearchRun(const SearchCriteria& criteria)
        : criteria_(criteria), titleOnly_(isTitleOnly(criteria.mask)) {
        const std::string_view text = fieldText(criteria.title);
        // The title is always compared as its key spells it, alone or beside other
        // criteria, so that "käse", "kaese" and "KÄSE" find "Käsekuchen" and "KÄSEKUCHEN"
        // alike whatever else is asked.
        char key[2 * kTitleKeyLength + 1] = {};
        std::memcpy(key, text.data(), text.size());
        makeTitleKey(key);
        titleWords_ = WordList::forFieldTest(key);
        std::string speltOut;
        appendSpeltOut(speltOut, text);
        allFieldWords_ = WordList::forFieldSet(speltOut);
        ingredientWords_ = WordList::forFieldSet(fieldText(criteria.ingredients));
        preparationWords_ = WordList::forFieldTest(criteria.preparation);
        authorWords_ = WordList::forFieldTest(fieldText(criteria.author));
        dateWords_ = WordList::forFieldTest(fieldText(criteria.date));
        joined_.reserve(kJoinedRoom);
    }

    bool titleOnly() const { return titleOnly_; }

    bool titleKeyMatches(const IndexEntry& entry) {
        char key[sizeof entry.titleKey];
        const std::string_view text = fieldText(entry.titleKey);
        std::memcpy(key, text.data(), text.size());
        lowerAsciiInPlace(key, text.size());
        return titleWords_.passes({key, text.size()});
    }

    bool recordMatches(const IndexEntry& entry, const RecordView& record) {
        if (criteria_.mask & criterion::allFields)
            return allFieldsMatch(record);
        const RecipeHeader& header = *record.header;
        const std::uint32_t mask = criteria_.mask;
        if ((mask & criterion::title) && !titleKeyMatches(entry))
            return false;
        if ((mask & criterion::category) &&
            !listHolds(fieldText(header.category), fieldText(criteria_.category)))
            return false;
        if ((mask & criterion::keyword) &&
            !listHolds(fieldText(header.keywords), criteria_.keyword))
            return false;
        if (mask & criterion::ingredients) {
            joined_.clear();
            appendRows(record);
            if (!ingredientWords_.passes(joined_))
                return false;
        }
        if ((mask & criterion::preparation) && !fieldPasses(preparationWords_, record.preparation))
            return false;
        if ((mask & criterion::author) && !fieldPasses(authorWords_, fieldText(header.author)))
            return false;
        if ((mask & criterion::date) && !fieldPasses(dateWords_, fieldText(header.date)))
            return false;
        if ((mask & criterion::minimumRating) &&
            (header.rating == 0 || header.rating > criteria_.minimumRating))
            return false;
        return true;
    }

  private:
    bool fieldPasses(const WordList& words, std::string_view field) {
        joined_.clear();
        appendLowerAscii(joined_, field);
        return words.passes(joined_);
    }

    void appendField(std::string_view field) {
        appendLowerAscii(joined_, field);
        joined_.push_back('\0');
    }

    void appendRows(const RecordView& record) {
        for (int i = 0; i < record.rowCount; ++i) {
            appendField(fieldText(record.rows[i].text));
            appendField(fieldText(record.rows[i].section));
        }
    }

    void appendSpeltOutField(std::string_view field) {
        appendSpeltOut(joined_, field);
        joined_.push_back('\0');
    }

    // All the texts of the record joined, so that each word is looked for once; umlauts
    // spelt out, as a title search compares the title keys.
    bool allFieldsMatch(const RecordView& record) {
        const RecipeHeader& header = *record.header;
        joined_.clear();
        appendSpeltOutField(fieldText(header.title));
        appendSpeltOutField(fieldText(header.keywords));
        appendSpeltOutField(fieldText(header.category));
        appendSpeltOutField(record.preparation);
        for (int i = 0; i < record.rowCount; ++i) {
            appendSpeltOutField(fieldText(record.rows[i].text));
            appendSpeltOutField(fieldText(record.rows[i].section));
        }
        return allFieldWords_.passes(joined_);
    }

    const SearchCriteria& criteria_;
    bool titleOnly_;
    WordList titleWords_;
    WordList allFieldWords_;
    WordList ingredientWords_;
    WordList preparationWords_;
    WordList authorWords_;
    WordList dateWords_;
    std::string joined_;
};

// The marks and pick-list bits this instance holds in memory, by record: the hit list of
// an open search dialog changes them without writing the index, and they must survive
// the reload that picks up what other instances changed.
struct KeptFlags {
    std::vector<std::int32_t> offsets;
    std::vector<std::uint16_t> flags;
};

constexpr std::uint16_t kKeptBits = marked | listed;

KeptFlags keepFlags(const Database& db) {
    KeptFlags kept;
    const auto count = static_cast<std::size_t>(db.lastEntry + 1);
    kept.offsets.reserve(count);
    kept.flags.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        kept.offsets.push_back(db.indexBlock[i].dataOffset);
        kept.flags.push_back(db.indexBlock[i].flags & kKeptBits);
    }
    return kept;
}

void restoreFlags(Database& db, const KeptFlags& kept) {
    const auto count = static_cast<std::size_t>(db.lastEntry + 1);
    auto apply = [&](std::size_t i, std::uint16_t flags) {
        IndexEntry& entry = db.indexBlock[i];
        entry.flags = static_cast<std::uint16_t>((entry.flags & ~kKeptBits) | flags);
    };
    bool same = kept.offsets.size() == count;
    for (std::size_t i = 0; same && i < count; ++i)
        same = db.indexBlock[i].dataOffset == kept.offsets[i];
    if (same) {
        for (std::size_t i = 0; i < count; ++i)
            apply(i, kept.flags[i]);
        return;
    }
    // Another instance added, changed or deleted recipes: match the entries by their
    // records, which are never rewritten in place.
    std::unordered_map<std::int32_t, std::uint16_t> byOffset;
    byOffset.reserve(kept.offsets.size());
    for (std::size_t i = 0; i < kept.offsets.size(); ++i)
        byOffset.emplace(kept.offsets[i], kept.flags[i]);
    for (std::size_t i = 0; i < count; ++i) {
        const auto found = byOffset.find(db.indexBlock[i].dataOffset);
        if (found != byOffset.end())
            apply(i, found->second);
    }
}

bool reloadIndex(Database& db) {
    const KeptFlags kept = keepFlags(db);
    if (!loadIndexForChange(db))
        return false;
    restoreFlags(db, kept);
    return true;
}

int percentOf(std::int32_t position, std::int32_t last) {
    return static_cast<int>(static_cast<std::int64_t>(position + 1) * 100 / (last + 1));
}

bool passedOver(const IndexEntry& entry, const SearchCriteria& criteria) {
    if (!(criteria.mask & criterion::allCookbooks) &&
        entry.cookbook != static_cast<std::uint16_t>(criteria.cookbook))
        return true;
    if (criteria.onlyWithPicture && !(entry.flags & hasPicture))
        return true;
    return criteria.onlyHitList && !(entry.flags & marked);
}

// Runs under the database lock from the reload of the index to its write, so that a
// recipe another instance stores meanwhile is not lost when the marks are written back.
SearchOutcome searchLocked(Database& db, const SearchCriteria& criteria, const HitFound& hitFound) {
    SearchOutcome outcome;
    const auto started = std::chrono::steady_clock::now();
    const auto lock = lockDatabase(db);
    if (!lock || !reloadIndex(db) || db.lastEntry < 0)
        return outcome;
    // A search that finds nothing leaves the marks as they were.
    std::vector<bool> markedBefore(static_cast<std::size_t>(db.lastEntry) + 1);
    for (std::int32_t i = 0; i <= db.lastEntry; ++i)
        markedBefore[static_cast<std::size_t>(i)] = (db.indexBlock[i].flags & marked) != 0;
    if (!criteria.onlyHitList) {
        for (std::int32_t i = 0; i <= db.lastEntry; ++i)
            db.indexBlock[i].flags &= static_cast<std::uint16_t>(~marked);
    }

    auto data = openShared(db.platform.files, db.pathOf(kDataFileName), OpenMode::readOnly);
    const std::int64_t dataSize = data ? data->size() : 0;
    SearchRun run(criteria);
    char picturePath[kPicturePathSize];
    RecordTarget target{db.compressedBuffer.data(), db.workText.data(), picturePath};
    // Reads the entry's record into workText; false for a damaged or missing one.
    auto readRecord = [&](const IndexEntry& entry) {
        IndexEntry withoutPicture = entry;  // the picture path plays no part in a search
        withoutPicture.flags &= static_cast<std::uint16_t>(~hasPicture);
        return data && readRecordInto(*data, dataSize, withoutPicture, target) == RecordStatus::ok;
    };

    int lastPercent = -1;
    for (std::int32_t r = 0; r <= db.lastEntry; ++r) {
        IndexEntry& entry = db.indexBlock[r];
        if (passedOver(entry, criteria))
            continue;
        // The bar moves in whole percents; asking for Esc once per percent keeps a search
        // over 100,000 titles from spending its time in the message queue.
        const int percent = percentOf(r, db.lastEntry);
        if (percent != lastPercent) {
            lastPercent = percent;
            if (db.platform.ui.progressTick(percent)) {
                outcome.cancelled = true;
                break;
            }
        }
        bool hit = false;
        bool readable = true;
        if (run.titleOnly()) {
            hit = run.titleKeyMatches(entry);
            if (hit)
                readable = readRecord(entry);  // for the title as the recipe spells it
        } else {
            readable = readRecord(entry);
            hit = readable &&
                  run.recordMatches(entry, viewRecord(target.record, target.recordLength));
        }
        if (!readable) {
            ++outcome.damaged;
            hit = false;
        }
        if (!hit) {
            entry.flags &= static_cast<std::uint16_t>(~marked);
            continue;
        }
        entry.flags |= marked;
        ++outcome.hits;
        const auto* header = reinterpret_cast<const RecipeHeader*>(target.record);
        hitFound(r, fieldText(header->title));
    }
    data.reset();
    if (outcome.hits == 0) {
        for (std::int32_t i = 0; i <= db.lastEntry; ++i) {
            if (markedBefore[static_cast<std::size_t>(i)])
                db.indexBlock[i].flags |= marked;
        }
    }
    writeIndex(db);
    db.markedCount = outcome.hits > 0 ? outcome.hits : countMarked(db);
    const auto elapsed = std::chrono::steady_clock::now() - started;
    outcome.elapsedMilliseconds = static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
    return outcome;
}

}  // namespace

void storeMarks(Database& db) {
    const auto lock = lockDatabase(db);
    if (lock && reloadIndex(db) && db.lastEntry >= 0)
        writeIndex(db);
}

SearchOutcome runSearch(Database& db, const SearchCriteria& criteria, const HitFound& hitFound) {
    Interaction& ui = db.platform.ui;
    ui.setBusy(true);
    if (fieldText(criteria.title).find('#') != std::string_view::npos)
        ui.showMessage(kHashWarning, MessageKind::warning);
    if (!(criteria.mask & criterion::allCookbooks))
        db.currentCookbook = criteria.cookbook;
    const SearchOutcome outcome = searchLocked(db, criteria, hitFound);
    if (outcome.damaged > 0) {
        char text[80];
        std::snprintf(text, sizeof text, "%d Rezepte beschädigt, übersprungen",
                      static_cast<int>(outcome.damaged));
        ui.showMessage(text, MessageKind::warning);
    }
    ui.setBusy(false);
    return outcome;
}

std::string searchResultLine(const SearchOutcome& outcome) {
    char line[64];
    std::snprintf(line, sizeof line, "%d Rezepte gefunden (%.2fs)", static_cast<int>(outcome.hits),
                  outcome.elapsedMilliseconds / 1000.0);
    return outcome.cancelled ? std::string(line) + ", abgebrochen" : std::string(line);
}

}  // namespace topfland
