/*
 * Fills the category and keyword tables and reads and writes the text in their fixed 32-byte
 * slots. A comma-separated text is split into pieces, and each piece loses its leading blanks, is
 * checked for a duplicate within its cookbook and is appended in its cut form. The free functions
 * find duplicates by walking the filled slots, NameCollector by a hash set. Both end in
 * appendName, which keeps to the table's limit. The last fields hold the index of the last filled
 * slot, so -1 means an empty table.
 */
#include "core/db/name_tables.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "core/common/letter_case.h"
#include "core/db/database.h"

namespace topfland {

// Lets one set of functions serve both tables. The slots and the last index are references, so a
// copy passed by value still changes the table it was made from.
struct NameCollector::TableRef {
    std::vector<NameSlot>& slots;
    std::int32_t& last;
    std::int32_t limit;
    const char* fullMessage;
};

namespace {

using TableRef = NameCollector::TableRef;

// Also the greatest length slotName returns and comparedForm keeps, as the name may only use the
// bytes before this one.
constexpr int kCookbookByte = 31;

std::string_view withoutLeadingBlanks(std::string_view name) {
    while (!name.empty() && name.front() == ' ')
        name.remove_prefix(1);
    return name;
}

// What a new name is compared with the slots by: its first 31 characters, the room of a
// slot with its NUL. A name longer than 30 characters thus never equals its own cut slot
// and is added again each time it comes.
std::string_view comparedForm(std::string_view name) {
    return name.substr(0, std::min<std::size_t>(name.size(), kCookbookByte));
}

// A name as it is stored: cut to 30 characters.
std::string_view storedForm(std::string_view name) {
    return name.size() > kMaxNameLength ? name.substr(0, kMaxNameLength) : name;
}

// Cookbooks that differ by a multiple of 256 share a byte: 256 is stored as 0, just like cookbook
// 0.
unsigned char cookbookByteOf(int cookbook) {
    return static_cast<unsigned char>(cookbook & 0xFF);
}

bool holdsName(const TableRef& table, std::string_view name, unsigned char cookbookByte) {
    // The bound is inclusive because last is an index; with -1 the loop does not run.
    for (std::int32_t i = 0; i <= table.last; ++i) {
        const NameSlot& slot = table.slots[static_cast<std::size_t>(i)];
        // The byte is tested first, which spares the text comparison for other cookbooks. The same
        // name may thus stand once for each cookbook byte.
        if (static_cast<unsigned char>(slot.bytes[kCookbookByte]) == cookbookByte &&
            compareNoCase(slotName(slot), name) == 0) {
            return true;
        }
    }
    return false;
}

// Appends the stored form of a name; a full table refuses it with its message.
bool appendName(Interaction& ui, TableRef table, std::string_view name,
                unsigned char cookbookByte) {
    // With a limit of 14998 the last name goes into slot 14998, the 14,999th, well inside the
    // 15,002 slots allocated.
    if (table.last >= table.limit) {
        ui.showMessage(table.fullMessage, MessageKind::warning);
        return false;
    }
    // Needs a name of at most 30 characters, which storedForm ensures. Clearing the slot first
    // provides the NUL behind the name, and the cookbook byte has to be set after that.
    NameSlot& slot = table.slots[static_cast<std::size_t>(++table.last)];
    std::memset(slot.bytes, 0, sizeof slot.bytes);
    std::memcpy(slot.bytes, name.data(), name.size());
    slot.bytes[kCookbookByte] = static_cast<char>(cookbookByte);
    return true;
}

void addName(Interaction& ui, TableRef table, std::string_view name, int cookbook) {
    name = withoutLeadingBlanks(name);
    // An empty piece (no keywords, ",," in a list) names nothing.
    if (name.empty())
        return;
    // The outcome of appendName is not kept, so with a full table each further new name shows the
    // message again.
    if (!holdsName(table, comparedForm(name), cookbookByteOf(cookbook))) {
        appendName(ui, table, storedForm(name), cookbookByteOf(cookbook));
    }
}

// "Suppe, Salat" yields "Suppe" and " Salat"; the blank is left for the callee to strip. A text
// without a comma is one piece, and an empty text is one empty piece.
template <typename AddOne>
void addEachPiece(std::string_view text, AddOne addOne) {
    for (;;) {
        const std::size_t comma = text.find(',');
        // Without a comma the length is npos, and substr then takes the rest of the text.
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

// All slots are allocated here, zeroed, because appendName indexes into the table and does not
// grow it.
NameTables::NameTables()
    : categoryTable(kCategorySlots), keywordTable(kKeywordSlots), cookbookTable(kCookbookSlots) {}

std::string_view slotName(const NameSlot& slot) {
    // The search stops before byte 31, so the cookbook byte is not taken for part of the name.
    // Without a NUL the name is 31 characters long.
    const void* end = std::memchr(slot.bytes, 0, kCookbookByte);
    return {slot.bytes, end ? static_cast<std::size_t>(static_cast<const char*>(end) - slot.bytes)
                            : static_cast<std::size_t>(kCookbookByte)};
}

std::string_view cookbookName(const NameSlot& slot) {
    // A cookbook slot has no cookbook byte, so all 32 bytes may hold text.
    const void* end = std::memchr(slot.bytes, 0, sizeof slot.bytes);
    return {slot.bytes, end ? static_cast<std::size_t>(static_cast<const char*>(end) - slot.bytes)
                            : sizeof slot.bytes};
}

void setCookbookName(NameSlot& slot, std::string_view name) {
    if (name.size() > kMaxNameLength)
        name = name.substr(0, kMaxNameLength);
    // The slot is wiped before the copy, so name must not be a view into this same slot.
    std::memset(slot.bytes, 0, sizeof slot.bytes);
    std::memcpy(slot.bytes, name.data(), name.size());
}

// Takes the name as one piece: a comma in it is stored, not split at. The name must not be null,
// since it becomes a string_view.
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

// Only the counts are reset; old slot contents stay until overwritten. The sets start empty to
// match, so names added past the collector while it is in use would be unknown to it.
NameCollector::NameCollector(Database& db, NameTables& tables) : db_(db), tables_(tables) {
    tables.lastCategory = -1;
    tables.lastKeyword = -1;
}

void NameCollector::addCategories(std::string_view text, int cookbook) {
    addEachPiece(text, [&](std::string_view piece) {
        collect(categories(tables_), categories_, piece, cookbook);
    });
}

void NameCollector::addKeywords(std::string_view text, int cookbook) {
    addEachPiece(text, [&](std::string_view piece) {
        collect(keywords(tables_), keywords_, piece, cookbook);
    });
}

void NameCollector::collect(TableRef table, Seen& seen, std::string_view name, int cookbook) {
    name = withoutLeadingBlanks(name);
    if (name.empty())
        return;
    // The cookbook byte leads the key, so "Suppe" in cookbooks 1 and 2 gives two keys, while
    // "SUPPE" and "suppe" in one cookbook give the same.
    const auto keyOf = [&](std::string_view form) {
        std::string key(1, static_cast<char>(cookbookByteOf(cookbook)));
        for (const char c : form)
            key += static_cast<char>(toLowerAscii(static_cast<unsigned char>(c)));
        return key;
    };
    // Looked up by its compared form, remembered by the form its slot holds: the same rule
    // as addName's walk over the slots.
    if (seen.full || seen.names.contains(keyOf(comparedForm(name))))
        return;
    // A 40-character name is looked up by 31 characters but remembered by 30, so a later name
    // equal to those 30 is found as a duplicate.
    seen.names.insert(keyOf(storedForm(name)));
    // Once set, full ends all further work for this table, which keeps the message to a single
    // showing.
    seen.full = !appendName(db_.platform.ui, table, storedForm(name), cookbookByteOf(cookbook));
}

void addKeywords(Database& db, NameTables& tables, std::string_view text, int cookbook) {
    addEachPiece(text, [&](std::string_view piece) {
        addName(db.platform.ui, keywords(tables), piece, cookbook);
    });
}

}  // namespace topfland
