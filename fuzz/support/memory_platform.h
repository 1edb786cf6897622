// A platform for the fuzz targets: files in memory, an interaction that answers every
// question with yes, a fixed date, and a trace kept in memory.
#pragma once

#include <cstring>
#include <vector>

#include "seam/platform.h"
#include "support/fake_platform.h"
#include "support/memory_file_system.h"

namespace topfland::fuzzing {

// The folder the in-memory database lives in.
inline constexpr const char* kFuzzFolder = "/fuzz/";

struct MemoryPlatform {
    MemoryFileSystem files;
    testing::FakeInteraction ui;
    testing::FixedClock clock;
    testing::RecordingTrace trace;
    testing::GermanCodepage codepage;
    Platform platform{files, ui, clock, trace, codepage};
};

}  // namespace topfland::fuzzing

#include "core/db/name_tables.h"

namespace topfland::fuzzing {

// Name tables as a fresh NameTables holds them. One set serves the whole run: its 1.4 MB
// would otherwise be allocated and freed for every input, which costs the sanitised
// fuzzer more than the input itself.
inline NameTables& freshNameTables() {
    static NameTables tables;
    // Cleared with memset: a loop over the slots would be instrumented for coverage at
    // every slot and cost more than the input.
    for (std::vector<NameSlot>* table :
         {&tables.categoryTable, &tables.keywordTable, &tables.cookbookTable})
        std::memset(table->data(), 0, table->size() * sizeof(NameSlot));
    tables.lastCategory = -1;
    tables.lastKeyword = -1;
    tables.cookbookCount = kCookbooks;
    return tables;
}

}  // namespace topfland::fuzzing
