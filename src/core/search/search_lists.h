// What the search dialog shows besides the hits: the category and keyword names to choose
// from, and the titles of recipes read without disturbing the recipe on view.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/db/database.h"
#include "core/db/name_tables.h"

namespace topfland {

inline constexpr int kAllCookbooks = 255;

// The names of the table's slots 0..last for the cookbook, in slot order; for all
// cookbooks (255) each name once, the first of its spellings when sameWithoutCase.
std::vector<std::string> searchListNames(const std::vector<NameSlot>& table, std::int32_t last,
                                         int cookbook, bool sameWithoutCase);

// Reads recipe titles from the data file, opened once for all of them, into buffers of its
// own: the shown recipe, recordBuffer and currentEntry stay as they are.
class RecordTitles {
  public:
    explicit RecordTitles(Database& db);
    ~RecordTitles();
    // The title the recipe's record holds; the title key when the record is damaged.
    std::string titleOf(const IndexEntry& entry);

  private:
    std::unique_ptr<File> data_;
    std::int64_t dataSize_ = 0;
    std::vector<unsigned char> block_;
    std::vector<char> record_;
};

}  // namespace topfland
