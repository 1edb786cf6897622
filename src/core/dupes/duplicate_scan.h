// The duplicate scan over the database: every marked recipe is compared with every later
// recipe by its letter profile, and each similar pair is offered in the compare dialog,
// where the user keeps both or deletes one of them.
#pragma once

#include <cstdint>
#include <span>

#include "core/settings/settings.h"
#include "core/db/database.h"
#include "core/dupes/compare_result.h"
#include "core/dupes/letter_profile.h"

namespace topfland {

inline constexpr const char* kScanFinishedMessage = "Vergleich beendet !";

// Shows the percentage of the scan, drawing only when it changes; Esc stops the scan.
class ScanProgress {
  public:
    explicit ScanProgress(Interaction& ui) : ui_(ui) {}
    // False when the user pressed Esc.
    bool show(std::int64_t done, std::int64_t total);

  private:
    Interaction& ui_;
    int lastPercent_ = -1;
};

// Reads every recipe of the loaded index once and puts what the pair search needs of its
// profile into profileTable[k] for index position k (the table has lastEntry + 1 entries).
// False when the user pressed Esc, or when the database lock or TOPFLAND.DAT could not be had.
bool buildProfileTable(Database& db, bool countPreparationText, ScanProgress& progress,
                       std::span<ScanProfile> profileTable);

// Offers the similar pairs in the compare dialog and deletes what the user chooses to
// delete. False when the user stopped the scan (Esc or "Vergleich abbrechen").
bool offerSimilarPairs(Database& db, const Settings& settings,
                       std::span<const ScanProfile> profileTable, const CompareDialog& compare,
                       ScanProgress& progress);

// The whole scan, ending with the message that it is finished. workHeader is cleared at the
// end, so nothing of the recipes compared stays behind.
void duplicateScan(Database& db, const Settings& settings, const CompareDialog& compare);

}  // namespace topfland
