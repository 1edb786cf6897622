// A platform for the fuzz targets: files in memory, an interaction that answers every
// question with yes, a fixed date, and a trace that is dropped.
#pragma once

#include <string_view>

#include "seam/platform.h"
#include "support/fake_platform.h"
#include "support/memory_file_system.h"
#include "support/table_codepage.h"
#include "support/yes_interaction.h"

namespace topfland::fuzzing {

// The folder the in-memory database lives in.
inline constexpr const char* kFuzzFolder = "/fuzz/";

class DroppedTrace : public Trace {
  public:
    void write(std::string_view) override {}
};

struct MemoryPlatform {
    MemoryFileSystem files;
    YesInteraction ui;
    testing::FixedClock clock;
    DroppedTrace trace;
    TableCodepage codepage;
    Platform platform{files, ui, clock, trace, codepage};
};

}  // namespace topfland::fuzzing
