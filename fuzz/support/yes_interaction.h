// The user of the fuzz targets: answers every question with yes and every other message
// with OK, and keeps nothing of what it is shown (no input needs it, and keeping it would
// cost allocations at every line of an import).
#pragma once

#include <string_view>

#include "seam/interaction.h"

namespace topfland::fuzzing {

class YesInteraction : public Interaction {
  public:
    MessageAnswer showMessage(std::string_view, MessageKind kind) override {
        return kind == MessageKind::question || kind == MessageKind::destructiveQuestion
                   ? MessageAnswer::yes
                   : MessageAnswer::ok;
    }
    void beep() override {}
    bool progressTick(int) override { return false; }
    void showCounter(long) override {}
    void setBusy(bool) override {}
};

}  // namespace topfland::fuzzing
