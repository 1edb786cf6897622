// One search over the title index: examines the entries in index order, marks the hits and
// clears every other mark (unless the search is restricted to the marked recipes), and
// writes the index with the marks at the end.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/db/database.h"
#include "core/search/search_criteria.h"

namespace topfland {

inline constexpr const char* kNoRecipeFound = "Kein Rezept gefunden!";
inline constexpr const char* kHashWarning =
    "Die Suchfunktion wurde geändert!\n'#' wird nicht mehr zur Trennung verwendet.\n"
    "Bitte Details in der Onlinehilfe nachlesen.";

struct SearchOutcome {
    std::int32_t hits = 0;
    std::int32_t damaged = 0;  // records that could not be read, skipped
    bool cancelled = false;
    std::uint32_t elapsedMilliseconds = 0;
};

// Called for every hit, in index order, with its position and the title of its record.
using HitFound = std::function<void(std::int32_t position, std::string_view title)>;

// Runs the search described by the criteria. The progress goes through the platform's
// progressTick, and Esc ends the run early with the hits found so far. Damaged records are
// skipped and reported once at the end.
SearchOutcome runSearch(Database& db, const SearchCriteria& criteria, const HitFound& hitFound);

// Writes the marks and pick-list bits of the index in memory to the index file. The file is
// read again under the database lock first, so recipes other instances stored are kept.
void storeMarks(Database& db);

// "%d Rezepte gefunden (%.2fs)".
std::string searchResultLine(const SearchOutcome& outcome);

}  // namespace topfland
