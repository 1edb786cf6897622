// What the database tells the user when its files are damaged or cannot be written.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/db/database.h"

namespace topfland {

void reportDamagedIndex(Database& db, std::int32_t claimedLast, std::int32_t keptLast);
void reportUnreadableIndex(Database& db);
void reportUnwritableIndex(Database& db);
void reportDamagedRecord(Database& db, std::string_view titleKey);
void reportUnwritableRecord(Database& db, std::string_view title);
void reportShortenedRecord(Database& db, std::string_view title);
// TOPFLAND.DAT has reached the 2 GB that 32-bit record offsets reach.
void reportFullDatabase(Database& db, std::string_view title);
// TOPFLAND.DAT holds 90 % of those 2 GB or more.
void reportNearlyFullDatabase(Database& db);

}  // namespace topfland
