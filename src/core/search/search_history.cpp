/*
 * Maintains the list of recent search texts in memory and carries it and the dialog's position to
 * and from the profile.
 */
#include "core/search/search_history.h"

namespace topfland {
namespace {

// Slots count from 0 and keys from 1: slot 9 is HIST10.
std::string historyKey(int slot) {
    return "HIST" + std::to_string(slot + 1);
}

}  // namespace

void enterIntoHistory(SearchHistory& history, std::string_view text) {
    // Cut before the comparison, so that a longer text matches the form it was stored in.
    const std::string entry(text.substr(0, kHistorySlotSize - 1));
    for (std::string& slot : history.slots) {
        // An empty text stops here too and changes nothing.
        if (slot.empty()) {
            slot = entry;
            return;
        }
        if (slot == entry)
            return;
    }
    // Moving from the front drops the oldest text first and frees the last slot for the new one.
    for (int i = 0; i + 1 < kHistorySlots; ++i)
        history.slots[i] = std::move(history.slots[i + 1]);
    history.slots[kHistorySlots - 1] = entry;
}

SearchHistory readSearchHistory(Profile& profile) {
    SearchHistory history;
    for (int i = 0; i < kHistorySlots; ++i)
        history.slots[i] =
            profile.read("SEARCH", historyKey(i).c_str(), kHistorySlotSize).value_or(std::string());
    return history;
}

void writeSearchHistory(Profile& profile, const SearchHistory& history) {
    for (int i = 0; i < kHistorySlots; ++i) {
        if (!history.slots[i].empty())
            profile.write("SEARCH", historyKey(i).c_str(), history.slots[i]);
    }
}

ScreenPoint readSearchPosition(Profile& profile) {
    return {readProfileInt(profile, "WINDOWS", "SEARCHX", 0),
            readProfileInt(profile, "WINDOWS", "SEARCHY", 0)};
}

void writeSearchPosition(Profile& profile, ScreenPoint point) {
    profile.write("WINDOWS", "SEARCHX", std::to_string(point.x));
    profile.write("WINDOWS", "SEARCHY", std::to_string(point.y));
}

}  // namespace topfland
