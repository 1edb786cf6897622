/*
 * Runs the duplicate scan with a callback in place of the compare dialog, which prints both titles
 * and counts the pair.
 */
#include "cli/duplicate_commands.h"

#include <cstdio>
#include <string>

#include "cli/console_platform.h"
#include "cli/console_text.h"
#include "core/common/fixed_text.h"
#include "core/db/record_store.h"
#include "core/db/title_index.h"
#include "core/dupes/duplicate_scan.h"

namespace topfland::cli {

int runDuplicates(Database& db, bool all) {
    loadIndex(db);
    if (all) {
        for (std::int32_t i = 0; i <= db.lastEntry; ++i)
            db.indexBlock[i].flags |= marked;
    }
    long pairs = 0;
    RecipeCopy second;
    // The first recipe arrives with the call, while the second is read here from its index
    // position into a copy reused for each pair.
    const CompareDialog listPair = [&](CompareKind, RecipeParts first, std::int32_t comparePos) {
        readRecipeCopy(db, comparePos, second);
        std::printf("%s\t%s\n", toConsole(fieldText(first.header.title)).c_str(),
                    toConsole(fieldText(second.header.title)).c_str());
        ++pairs;
        // Skip is the answer that leaves both recipes stored.
        return CompareResult::skip;
    };
    duplicateScan(db, Settings{}, listPair);
    static_cast<ConsoleInteraction&>(db.platform.ui).endProgress();
    std::printf("%s\n", toConsole(std::to_string(pairs) + " ähnliche Paare").c_str());
    return 0;
}

}  // namespace topfland::cli
