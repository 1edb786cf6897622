// When a turbo import's checkpoint is due by its stores: after the policy's stores, or after
// stores of one indexShare-th of the index when that is more, so that rewriting a large index
// stays rare.
#include <gtest/gtest.h>

#include "core/db/turbo_index.h"
#include "support/test_database.h"

namespace topfland {
namespace {

TEST(TurboCheckpoint, IsSpacedByTheIndexSize) {
    struct Case {
        const char* what;
        std::int32_t indexShare;
        int firstDueAfter;  // stores
    } cases[] = {
        {"a sixteenth of 64 entries: 4 stores", 16, 4},
        {"a sixty-fourth: the policy's 2 stores", 64, 2},
        {"no spacing", 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TestDatabase base;
        for (int i = 0; i < 64; ++i)
            base.add("Rezept " + std::to_string(100 + i));
        base.db.checkpointPolicy = {.stores = 2, .milliseconds = 0, .indexShare = c.indexShare};
        for (int store = 1; store <= c.firstDueAfter; ++store) {
            noteTurboAddition(base.db, IndexEntry{});
            EXPECT_EQ(turboCheckpointDue(base.db), store == c.firstDueAfter) << store;
        }
    }
}

}  // namespace
}  // namespace topfland
