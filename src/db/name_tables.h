// The category, keyword and cookbook name tables (RUBRIK.DAT, STICHW.DAT, BUCH.DAT).
#pragma once

#include <cstdint>
#include <string_view>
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

// Cookbook 0 always collects the imported recipes, whatever name is stored for it.
inline constexpr const char* kImportCookbookName = "Neu importierte Rezepte";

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
// Writes RUBRIK.DAT and STICHW.DAT; a file that does not open is skipped.
void saveNameTables(Database& db, const NameTables& tables);

// Reads RUBRIK.DAT and STICHW.DAT back into memory; false (and that table left as it was)
// for a file that cannot be read.
bool loadCategoryTable(Database& db, NameTables& tables);
bool loadKeywordTable(Database& db, NameTables& tables);
// Reads BUCH.DAT and names the cookbooks: slot 0 is always the import cookbook, and when the
// file exists every unnamed cookbook i from 1 to 99 is called "Buch i+1". False when the
// file does not exist (then only slot 0 is named).
bool loadCookbookTable(Database& db, NameTables& tables);
// Writes BUCH.DAT: the count and the 101 slots; false when the file does not open or the
// write falls short.
bool saveCookbookTable(Database& db, const NameTables& tables);

}  // namespace topfland
