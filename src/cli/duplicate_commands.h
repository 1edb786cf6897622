// The duplicate scan from the command line: the similar pairs listed, nothing deleted.
#pragma once

#include "core/db/database.h"

namespace topfland::cli {

// Scans the marked recipes (all of them when `all` is set, marked in memory only) and prints
// each similar pair as a line "first<TAB>second", then their number; both recipes are kept.
int runDuplicates(Database& db, bool all);

}  // namespace topfland::cli
