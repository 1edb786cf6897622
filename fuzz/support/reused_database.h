// One in-memory platform, one Database and one set of name tables for the whole fuzz run,
// handed to each input as new: the database's buffers and the name tables (about two
// megabytes, for which the sanitiser maps fresh pages on every allocation) are allocated
// once and only cleared.
#pragma once

#include "core/db/database.h"
#include "core/db/name_tables.h"
#include "support/memory_platform.h"

namespace topfland::fuzzing {

// What one input works on: a platform without files, a Database in
// kFuzzFolder on it and empty name tables, every member as its constructor leaves it.
// They are put back so when the input ends rather than when the next one begins: the input
// then frees every heap block it allocated, and libFuzzer, which runs an input that ends
// holding more blocks than it began with a second time to look for a leak, runs each
// input once.
// What an input may change of the Database: any member, or only the scratch recipe
// (workHeader, workText, currentRows), which a reader's run into a destination of its own
// leaves as it found it.
enum class InputUses { wholeDatabase, scratchRecipe };

class FreshInput {
  public:
    explicit FreshInput(InputUses uses = InputUses::wholeDatabase);
    ~FreshInput();
    FreshInput(const FreshInput&) = delete;
    FreshInput& operator=(const FreshInput&) = delete;

    MemoryPlatform& fake;
    Database& db;
    NameTables& tables;

  private:
    InputUses uses_;
};

}  // namespace topfland::fuzzing
