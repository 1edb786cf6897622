// The sorted title index: TOPFLAND.IDX on disk, indexBlock in memory.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/db/database.h"

namespace topfland {

enum class Direction { forwards, backwards };

// Title keys: a title cut to 67 characters with umlauts and sharp s spelt out, cut again.
inline constexpr int kTitleKeyLength = 67;

// Replaces ä/Ä by "ae", ö/Ö by "oe", ü/Ü by "ue" and ß by "ss" in place. The buffer must
// have room for twice the text and its NUL.
void makeTitleKey(char* text);
// Appends the text with its umlauts and sharp s spelt out as a title key spells them.
void appendKeySpelling(std::string& out, std::string_view text);
// The index key of a title, NUL-terminated in a field of 68 bytes.
void formTitleKey(const char* title, char (&key)[68]);

void ensureIndexCapacity(Database& db);
// Reads the count of the open index file into lastEntry. A count that claims more entries
// than the file holds, or is below -1, is damage: the index keeps the entries that are
// really there, and the user hears about it once. False on a read error.
bool readCount(Database& db, File& file);
bool loadIndex(Database& db);
// Reads the whole index from its file, in turbo mode too, for a change that will be
// written back under the lock. False (and the user is told) when it cannot be read: then
// nothing may be written over it. An empty index is read fine.
bool loadIndexForChange(Database& db);
// Writes the index in memory as the whole new TOPFLAND.IDX, replacing the old one in one
// step (a crash leaves either of them, whole). The caller holds the database lock and
// has read the index under it. Tells the user when it cannot be written.
bool writeIndex(Database& db);
// The same for any entries, without a message.
bool writeIndexFile(Database& db, const IndexEntry* entries, std::int32_t last);
// Renames from over to, trying again for a moment while another instance reads the target.
bool replaceFile(FileSystem& files, const std::string& from, const std::string& to);
bool findTitle(Database& db, const RecipeHeader& header, std::int32_t& position);
// Whether a recipe of the title's key is in the index in memory, the waiting entries
// included. Unlike findTitle it places no waiting entry: a title found costs no merge.
bool titleStored(Database& db, const RecipeHeader& header);
bool findMarked(Database& db, std::int32_t& position, Direction direction);
bool deleteEntry(Database& db, std::int32_t& position);
// Puts a new entry for the title, built in currentEntry from its cookbook and flags, at its
// sorted place in the loaded index and answers that place. dataOffset is where the
// recipe's record lies in TOPFLAND.DAT. The caller writes the index.
std::int32_t insertEntry(Database& db, const char* title, std::int32_t dataOffset);
// For an import in turbo mode (turboChanges.deferPlacement): builds the new entry as
// insertEntry does, in currentEntry, and lets it wait among the unplaced entries instead
// of moving the block for it. Answers the entry.
IndexEntry deferEntry(Database& db, const char* title, std::int32_t dataOffset);
// Puts the waiting entries into the loaded index in one merge. Whatever answers a
// position in the index calls it first; writeIndex too.
void placeUnplacedEntries(Database& db);
// Merges entries sorted by key into the loaded index in place, each moved once: a new
// entry goes behind loaded ones of the same key, equal new keys keep their order.
void mergeSortedEntries(Database& db, const std::vector<IndexEntry>& sorted);
// How many entries the index holds in memory, the waiting ones included.
inline std::int64_t heldEntries(const Database& db) {
    return static_cast<std::int64_t>(db.lastEntry) + 1 +
           static_cast<std::int64_t>(db.turboChanges.unplaced.size());
}
// Removes the entry at the position from the loaded index without writing it.
void removeEntry(Database& db, std::int32_t position);
// Where the entry (the same key and record) is in the loaded index, looking at near
// first; -1 when it is not there.
std::int32_t findEntryOf(const Database& db, const IndexEntry& entry, std::int32_t near);

}  // namespace topfland
