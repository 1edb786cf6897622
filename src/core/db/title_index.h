// The sorted title index: TOPFLAND.IDX on disk, indexBlock in memory.
#pragma once

#include <cstdint>

#include "core/db/database.h"

namespace topfland {

enum class Direction { forwards, backwards };

// Title keys: a title cut to 67 characters with umlauts and sharp s spelt out, cut again.
inline constexpr int kTitleKeyLength = 67;

// Replaces ä/Ä by "ae", ö/Ö by "oe", ü/Ü by "ue" and ß by "ss" in place. The buffer must
// have room for twice the text and its NUL.
void makeTitleKey(char* text);
// The index key of a title, NUL-terminated in a field of 68 bytes.
void formTitleKey(const char* title, char (&key)[68]);

void ensureIndexCapacity(Database& db);
// Reads the count of the open index file into lastEntry. A count that claims more entries
// than the file holds, or is below -1, is damage: the index keeps the entries that are
// really there, and the user hears about it.
bool readCount(Database& db, File& file);
bool loadIndex(Database& db);
// Reads the index from TOPFLAND.IDX even while turbo mode keeps it in memory, for the
// operations that must start from what another instance may have written.
bool loadIndexFromFile(Database& db);
bool writeIndex(Database& db);
bool findTitle(Database& db, const RecipeHeader& header, std::int32_t& position);
bool findMarked(Database& db, std::int32_t& position, Direction direction);
bool deleteEntry(Database& db, std::int32_t& position);
// Puts a new entry for the title, built in currentEntry from its cookbook and flags, at its
// sorted place in the loaded index and answers that place. dataOffset is where the
// recipe's record lies in TOPFLAND.DAT. The caller writes the index.
std::int32_t insertEntry(Database& db, const char* title, std::int32_t dataOffset);
// Removes the entry at the position from the loaded index without writing it.
void removeEntry(Database& db, std::int32_t position);

}  // namespace topfland
