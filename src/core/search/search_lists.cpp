/*
 * Supplies the names for the search lists and the titles of single records. searchListNames walks
 * a table once in slot order, keeping one cookbook's names or the first of each name across all of
 * them. RecordTitles holds the data file and its buffers across calls, and falls back on the index
 * entry's key when a record can't be read.
 */
#include "core/search/search_lists.h"

#include <algorithm>
#include <unordered_set>

#include "core/common/fixed_text.h"
#include "core/db/stored_record.h"
#include "core/search/word_match.h"

namespace topfland {
namespace {

// Names are compared over the 31 bytes a slot holds before its cookbook byte.
constexpr std::size_t kSlotNameLength = 31;

}  // namespace

std::vector<std::string> searchListNames(const std::vector<NameSlot>& table, std::int32_t last,
                                         int cookbook, bool sameWithoutCase) {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    // last is itself part of the walk. An empty table gives an end of -1 and no pass.
    const std::int32_t end =
        std::min<std::int32_t>(last, static_cast<std::int32_t>(table.size()) - 1);
    for (std::int32_t i = 0; i <= end; ++i) {
        const NameSlot& slot = table[static_cast<std::size_t>(i)];
        const std::string_view name = slotName(slot).substr(0, kSlotNameLength);
        if (cookbook == kAllCookbooks) {
            // One lookup per name instead of a comparison with every earlier slot.
            if (!seen.insert(sameWithoutCase ? lowerAscii(name) : std::string(name)).second)
                continue;
        } else if (static_cast<unsigned char>(slot.bytes[31]) != cookbook) {
            continue;
        }
        // Lower case serves only the lookup: of "Suppe" and "suppe" the first is kept, in its own
        // spelling.
        names.emplace_back(name);
    }
    return names;
}

RecordTitles::RecordTitles(Database& db)
    : data_(openShared(db.platform.files, db.pathOf(kDataFileName), OpenMode::readOnly)),
      block_(kCompressedBufferSize),
      record_(kMaxRecordSize) {
    dataSize_ = data_ ? data_->size() : 0;
}

RecordTitles::~RecordTitles() = default;

std::string RecordTitles::titleOf(const IndexEntry& entry) {
    // The picture flag is cleared in a copy, so the caller's entry keeps it.
    IndexEntry withoutPicture = entry;
    withoutPicture.flags &= static_cast<std::uint16_t>(~hasPicture);
    char picturePath[kPicturePathSize];
    RecordTarget target{block_.data(), record_.data(), picturePath};
    if (!data_ || readRecordInto(*data_, dataSize_, withoutPicture, target) != RecordStatus::ok)
        return std::string(fieldText(entry.titleKey));
    const auto* header = reinterpret_cast<const RecipeHeader*>(record_.data());
    // The title is copied out because the next call reads into the same buffer.
    return std::string(fieldText(header->title));
}

}  // namespace topfland
