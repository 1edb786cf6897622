/*
 * Keeps category, keyword and cookbook names in memory as fixed 32-byte slots. The four add
 * functions wrap the chosen table in a TableRef and meet in addName, which skips duplicates,
 * refuses when the table is full and otherwise appends; the plural ones first split the text at
 * commas. The vectors have their full size from the start, so lastCategory and lastKeyword, not
 * size(), tell how much is in use.
 */
#include "db/name_tables.h"

#include <cstring>

#include "common/letter_case.h"
#include "db/database.h"

namespace topfland {
namespace {

constexpr int kCookbookByte = 31;

// The references let addName append to either table and move its last index, so a TableRef must
// not outlive its NameTables.
struct TableRef {
    std::vector<NameSlot>& slots;
    std::int32_t& last;
    std::int32_t limit;
    const char* fullMessage;
};

void addName(Interaction& ui, TableRef table, std::string_view name, int cookbook) {
    while (!name.empty() && name.front() == ' ')
        name.remove_prefix(1);
    // Compare what would be stored, so that a long name added twice is kept only once.
    if (name.size() > kMaxNameLength)
        name = name.substr(0, kMaxNameLength);
    const auto cookbookByte = static_cast<unsigned char>(cookbook & 0xFF);
    for (std::int32_t i = 0; i <= table.last; ++i) {
        const NameSlot& slot = table.slots[static_cast<std::size_t>(i)];
        // The same name may be kept once per cookbook, told apart by the low byte alone, so 300
        // counts as 44.
        if (static_cast<unsigned char>(slot.bytes[kCookbookByte]) == cookbookByte &&
            compareNoCase(slotName(slot), name) == 0) {
            return;
        }
    }
    // last is the highest used index, -1 when empty, so a table at its limit is refused before the
    // increment below.
    if (table.last >= table.limit) {
        ui.showMessage(table.fullMessage, MessageKind::warning);
        return;
    }
    NameSlot& slot = table.slots[static_cast<std::size_t>(++table.last)];
    std::memset(slot.bytes, 0, sizeof slot.bytes);
    std::memcpy(slot.bytes, name.data(), name.size());
    slot.bytes[kCookbookByte] = static_cast<char>(cookbookByte);
}

template <typename AddOne>
void addEachPiece(std::string_view text, AddOne addOne) {
    for (;;) {
        const std::size_t comma = text.find(',');
        // "Suppe, Fisch" gives "Suppe" and " Fisch", whose blank addName strips; an empty text
        // still gives one call.
        addOne(text.substr(0, comma));
        if (comma == std::string_view::npos)
            return;
        text.remove_prefix(comma + 1);
    }
}

TableRef categories(NameTables& tables) {
    return {tables.categoryTable, tables.lastCategory, kLastCategoryLimit,
            "Maximale Rubrikzahl erreicht!"};
}

TableRef keywords(NameTables& tables) {
    return {tables.keywordTable, tables.lastKeyword, kLastKeywordLimit,
            "Maximale Anzahl von Stichworten erreicht!"};
}

}  // namespace

NameTables::NameTables()
    : categoryTable(kCategorySlots), keywordTable(kKeywordSlots), cookbookTable(kCookbookSlots) {}

std::string_view slotName(const NameSlot& slot) {
    // The search ends before the cookbook byte, which must not be read as part of the name.
    const void* end = std::memchr(slot.bytes, 0, kCookbookByte);
    return {slot.bytes, end ? static_cast<std::size_t>(static_cast<const char*>(end) - slot.bytes)
                            : static_cast<std::size_t>(kCookbookByte)};
}

std::string_view cookbookName(const NameSlot& slot) {
    // Cookbook slots carry no cookbook byte, so the whole slot is searched.
    const void* end = std::memchr(slot.bytes, 0, sizeof slot.bytes);
    return {slot.bytes, end ? static_cast<std::size_t>(static_cast<const char*>(end) - slot.bytes)
                            : sizeof slot.bytes};
}

void setCookbookName(NameSlot& slot, std::string_view name) {
    if (name.size() > kMaxNameLength)
        name = name.substr(0, kMaxNameLength);
    std::memset(slot.bytes, 0, sizeof slot.bytes);
    std::memcpy(slot.bytes, name.data(), name.size());
}

void addCategory(Database& db, NameTables& tables, const char* name, int cookbook) {
    addName(db.platform.ui, categories(tables), name, cookbook);
}

void addKeyword(Database& db, NameTables& tables, const char* name, int cookbook) {
    addName(db.platform.ui, keywords(tables), name, cookbook);
}

void addCategories(Database& db, NameTables& tables, std::string_view text, int cookbook) {
    addEachPiece(text, [&](std::string_view piece) {
        addName(db.platform.ui, categories(tables), piece, cookbook);
    });
}

void addKeywords(Database& db, NameTables& tables, std::string_view text, int cookbook) {
    addEachPiece(text, [&](std::string_view piece) {
        addName(db.platform.ui, keywords(tables), piece, cookbook);
    });
}

}  // namespace topfland
