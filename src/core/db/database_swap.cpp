#include "core/db/database_swap.h"

namespace topfland {
namespace {

struct FilePair {
    const char* current;
    const char* copy;
    const char* old;
};

// The data file moves first and comes back last, so that the index never names records of
// a data file that is not there.
constexpr FilePair kPairs[] = {
    {kDataFileName, kCopyDataFileName, kOldDataFileName},
    {kIndexFileName, kCopyIndexFileName, kOldIndexFileName},
};

bool moveFile(Database& db, const char* from, const char* to) {
    return db.platform.files.rename(db.pathOf(from), db.pathOf(to));
}

bool exists(Database& db, const char* name) {
    return db.platform.files.exists(db.pathOf(name));
}

void removeOldFiles(Database& db) {
    for (const FilePair& pair : kPairs)
        db.platform.files.remove(db.pathOf(pair.old));
}

// Undoes as much of a half-done replacement as it can, newest step first.
void rollBack(Database& db) {
    for (auto it = std::rbegin(kPairs); it != std::rend(kPairs); ++it) {
        if (!exists(db, it->old))
            continue;
        if (!exists(db, it->copy) && exists(db, it->current) &&
            !moveFile(db, it->current, it->copy)) {
            return;
        }
        if (!moveFile(db, it->old, it->current))
            return;
    }
}

}  // namespace

bool replaceDatabaseFiles(Database& db) {
    for (const FilePair& pair : kPairs) {
        if (!moveFile(db, pair.current, pair.old)) {
            rollBack(db);
            return false;
        }
    }
    for (const FilePair& pair : kPairs) {
        if (!moveFile(db, pair.copy, pair.current)) {
            rollBack(db);
            return false;
        }
    }
    removeOldFiles(db);
    return true;
}

Recovery recoverInterruptedReorganisation(Database& db) {
    bool interrupted = false;
    for (const FilePair& pair : kPairs)
        interrupted = interrupted || exists(db, pair.old);
    if (!interrupted) {
        // Copies without old files are those of a reorganisation that stopped before the
        // swap; the caller holds the lock that a running one would hold.
        for (const FilePair& pair : kPairs)
            db.platform.files.remove(db.pathOf(pair.copy));
        return Recovery::nothingToDo;
    }

    for (const FilePair& pair : kPairs) {
        if (!exists(db, pair.copy))
            continue;  // this one was already moved in
        if (exists(db, pair.current) && !exists(db, pair.old) &&
            !moveFile(db, pair.current, pair.old)) {
            return Recovery::failed;
        }
        if (!moveFile(db, pair.copy, pair.current))
            return Recovery::failed;
    }
    for (const FilePair& pair : kPairs) {
        if (!exists(db, pair.current))
            return Recovery::failed;
    }
    removeOldFiles(db);
    return Recovery::finished;
}

}  // namespace topfland
