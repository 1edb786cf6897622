// The category, keyword and cookbook name tables (RUBRIK.DAT, STICHW.DAT, BUCH.DAT).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace topfland {

#pragma pack(push, 1)
// One name slot: a NUL-terminated name of at most 30 characters and, at byte 31, the low
// byte of the cookbook the name was collected for.
struct NameSlot {
    char bytes[32];
};
#pragma pack(pop)
static_assert(sizeof(NameSlot) == 32);

inline constexpr int kCategorySlots = 15002;
inline constexpr int kKeywordSlots = 30002;
inline constexpr int kCookbookSlots = 102;
inline constexpr int kCookbooks = 100;

// Highest count fields the tables may reach: 14,999 categories and 29,999 keywords.
inline constexpr std::int32_t kLastCategoryLimit = 14998;
inline constexpr std::int32_t kLastKeywordLimit = 29998;
inline constexpr int kMaxNameLength = 30;

struct NameTables {
    NameTables();

    std::vector<NameSlot> categoryTable;
    std::vector<NameSlot> keywordTable;
    std::vector<NameSlot> cookbookTable;
    std::int32_t lastCategory = -1;
    std::int32_t lastKeyword = -1;
    std::int16_t cookbookCount = kCookbooks;
};

inline constexpr const char* kCategoryFileName = "RUBRIK.DAT";
inline constexpr const char* kKeywordFileName = "STICHW.DAT";
inline constexpr const char* kCookbookFileName = "BUCH.DAT";

// The name in a category or keyword slot, without its cookbook byte.
std::string_view slotName(const NameSlot& slot);
// The name of a cookbook slot.
std::string_view cookbookName(const NameSlot& slot);
void setCookbookName(NameSlot& slot, std::string_view name);

}  // namespace topfland

namespace topfland {

struct Database;

// Adds the name (leading blanks skipped, cut to 30 characters) unless it is already there
// for that cookbook; a full table is refused with a message.
void addCategory(Database& db, NameTables& tables, const char* name, int cookbook);
void addKeyword(Database& db, NameTables& tables, const char* name, int cookbook);
// Adds every comma-separated piece of a recipe's category or keyword text.
void addCategories(Database& db, NameTables& tables, std::string_view text, int cookbook);
void addKeywords(Database& db, NameTables& tables, std::string_view text, int cookbook);
// Refills the category and keyword tables from scratch, as the reorganisation does. It
// empties them and remembers every name it has stored, so that a name met again costs one
// lookup instead of a pass over a table of thousands; a full table is announced only once.
class NameCollector {
  public:
    NameCollector(Database& db, NameTables& tables);
    void addCategories(std::string_view text, int cookbook);
    void addKeywords(std::string_view text, int cookbook);

    struct TableRef;

  private:
    struct Seen {
        std::unordered_set<std::string> names;  // cookbook byte and name without case
        bool full = false;
    };
    void collect(TableRef table, Seen& seen, std::string_view name, int cookbook);

    Database& db_;
    NameTables& tables_;
    Seen categories_;
    Seen keywords_;
};

// Writes RUBRIK.DAT and STICHW.DAT; a file that does not open is skipped.
void saveNameTables(Database& db, const NameTables& tables);

// Reads RUBRIK.DAT and STICHW.DAT back into memory; false (and that table left as it was)
// for a file that cannot be read.
bool loadCategoryTable(Database& db, NameTables& tables);
bool loadKeywordTable(Database& db, NameTables& tables);
// Writes BUCH.DAT: the count and the 101 slots; false when the file does not open or the
// write falls short.
bool saveCookbookTable(Database& db, const NameTables& tables);

}  // namespace topfland
