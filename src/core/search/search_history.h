// What the search dialog keeps in TOPFLAND.INI: the last ten search texts (section SEARCH,
// keys HIST1 to HIST10, slot 1 the oldest) and its screen position (WINDOWS/SEARCHX and
// SEARCHY).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/settings/settings_file.h"

namespace topfland {

inline constexpr int kHistorySlots = 10;
inline constexpr std::size_t kHistorySlotSize = 100;

struct SearchHistory {
    std::array<std::string, kHistorySlots> slots;  // slots[0] is HIST1, the oldest
};

// Enters a search text (an empty one too): into the first empty slot; not at all when a
// slot holds it already; otherwise the oldest is dropped and the text becomes the newest.
void enterIntoHistory(SearchHistory& history, std::string_view text);

// Reads HIST1 to HIST10 (at most 99 characters each, missing ones empty).
SearchHistory readSearchHistory(Profile& profile);
// Writes the slots that are not empty; an empty slot leaves its key in the file as it was.
void writeSearchHistory(Profile& profile, const SearchHistory& history);

struct ScreenPoint {
    int x = 0;
    int y = 0;
};
ScreenPoint readSearchPosition(Profile& profile);
void writeSearchPosition(Profile& profile, ScreenPoint point);

}  // namespace topfland
