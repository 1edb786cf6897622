// Turbo mode for the length of a bulk operation: while it is on, the index lives in memory
// and the operation writes it once at its end. The scope puts the previous mode back on
// every way out.
#pragma once

#include "core/db/database.h"

namespace topfland {

class TurboModeScope {
  public:
    TurboModeScope(Database& db, bool on) : db_(db), previous_(db.turboMode) { db.turboMode = on; }
    ~TurboModeScope() { db_.turboMode = previous_; }
    TurboModeScope(const TurboModeScope&) = delete;
    TurboModeScope& operator=(const TurboModeScope&) = delete;

  private:
    Database& db_;
    bool previous_;
};

}  // namespace topfland
