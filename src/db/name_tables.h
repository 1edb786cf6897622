// The category, keyword and cookbook name tables (RUBRIK.DAT, STICHW.DAT, BUCH.DAT).
#pragma once

#include <cstdint>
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

}  // namespace topfland

namespace topfland {

struct Database;

// Adds the name (leading blanks skipped, cut to 30 characters) unless it is already there
// for that cookbook; a full table is refused with a message.
void addCategory(Database& db, NameTables& tables, const char* name, int cookbook);
void addKeyword(Database& db, NameTables& tables, const char* name, int cookbook);
// Writes RUBRIK.DAT and STICHW.DAT; a file that does not open is skipped.
void saveNameTables(Database& db, const NameTables& tables);

}  // namespace topfland
