// The sorted title index: TOPFLAND.IDX on disk, indexBlock in memory.
#pragma once

#include <cstdint>

#include "db/database.h"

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
bool loadIndex(Database& db);
bool writeIndex(Database& db);
bool findTitle(Database& db, const RecipeHeader& header, std::int32_t& position);
bool findMarked(Database& db, std::int32_t& position, Direction direction);
bool deleteEntry(Database& db, std::int32_t& position);
std::int32_t insertEntry(Database& db, const char* title);

}  // namespace topfland
