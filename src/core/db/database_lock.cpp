/*
 * Grants this instance its access to the database by locking single bytes of one file and gives it
 * back when the returned object is destroyed. An access is turned into a list of bytes, the bytes
 * are polled for in that order, and the DatabaseLock remembers how many were held before, so that
 * its destructor pops what was added since. The bytes in db.lock form a stack shared by all nested
 * locks, which therefore have to end in the reverse order of their start. The import hold is kept
 * outside that stack and outlives single stores.
 */
#include "core/db/database_lock.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace topfland {
namespace {

using LockClock = std::chrono::steady_clock;

struct WantedByte {
    std::int64_t byte;
    LockKind kind;
};

enum class Wait { taken, timedOut, failed };

// Tries the byte until it is ours or the deadline has passed. A lock asked for without
// waiting joins no queue: the order of the waiters is kept by the turnstile, which the
// caller holds while it polls here for anything else.
Wait waitForByte(Database& db, WantedByte wanted, LockClock::time_point deadline,
                 std::unique_ptr<FileLock>& lock) {
    FileSystem& files = db.platform.files;
    int pause = 1;
    for (;;) {
        OpenStatus status;
        // The try comes before the look at the clock, so even a wait of 0 ms makes one attempt.
        lock = files.tryLockByte(*db.lock.file, wanted.byte, wanted.kind, status);
        if (lock)
            return Wait::taken;
        // A sharing conflict means that somebody else has the byte and may let go of it; waiting
        // would not help with another status.
        if (status != OpenStatus::sharingConflict)
            return Wait::failed;
        if (LockClock::now() >= deadline)
            return Wait::timedOut;
        files.sleepMilliseconds(pause);
        // The pauses run 1, 2, 4, 8, 8 ms and so on: quick for a short hold, without spinning
        // through a long one.
        pause = std::min(pause * 2, 8);
    }
}

void warn(Database& db, const std::string& text) {
    db.platform.ui.showMessage(text, MessageKind::warning);
}

void reportWaitFailure(Database& db, Wait wait, std::int64_t byte) {
    if (wait == Wait::failed) {
        warn(db, "Die Sperrdatei " + db.pathOf(kLockFileName) +
                     " kann nicht angelegt oder gesperrt werden.\n"
                     "Ist der Ordner schreibgeschützt? Der Vorgang wurde abgebrochen.");
    } else if (byte == kImportsByte) {
        warn(db,
             "Ein anderes Topfland liest gerade ein.\nDie Datenbank kann erst danach "
             "reorganisiert oder ihr Index neu aufgebaut werden; bitte später noch einmal "
             "versuchen.");
    } else {
        warn(db,
             "Die Datenbank ist zu lange von einem anderen Topfland belegt (es reorganisiert "
             "sie, baut ihren Index neu auf oder liest ein).\nDer Vorgang wurde abgebrochen; "
             "bitte später noch einmal versuchen.");
    }
}

// TOPFLAND.LCK is opened once and kept: every lock of the instance lies on this one open.
bool openLockFile(Database& db) {
    if (!db.lock.file)
        db.lock.file =
            openShared(db.platform.files, db.pathOf(kLockFileName), OpenMode::openAlways);
    return db.lock.file != nullptr;
}

std::vector<WantedByte> bytesFor(DatabaseAccess access, bool importing) {
    switch (access) {
        case DatabaseAccess::read:
            return {{kReadersByte, LockKind::shared}};
        case DatabaseAccess::change:
            return {{kChangesByte, LockKind::exclusive}};
        case DatabaseAccess::exclusive:
            break;
    }
    // An instance's own import hold is no running import of another.
    std::vector<WantedByte> all = {{kReadersByte, LockKind::exclusive},
                                   {kChangesByte, LockKind::exclusive}};
    // The import hold is not listed in byteOffsets, so holds() would not find it and its byte is
    // left out here. Inserting at the front keeps the order imports, readers, changes.
    if (!importing)
        all.insert(all.begin(), {kImportsByte, LockKind::exclusive});
    return all;
}

// Compares the offset and not the kind of lock, relying on the rule that exclusive access is not
// asked for within a weaker lock.
bool holds(const Database::LockState& state, std::int64_t byte) {
    return std::find(state.byteOffsets.begin(), state.byteOffsets.end(), byte) !=
           state.byteOffsets.end();
}

// bytes and byteOffsets run in parallel and must shrink together; the newest lock goes first.
void releaseBytesDownTo(Database::LockState& state, std::size_t count) {
    while (state.bytes.size() > count) {
        state.bytes.pop_back();
        state.byteOffsets.pop_back();
    }
}

// Takes the bytes in order, through the turnstile when the instance holds nothing yet.
// False (and the user is told) when one of them could not be had; nothing is taken then.
bool takeBytes(Database& db, const std::vector<WantedByte>& wanted) {
    Database::LockState& state = db.lock;
    // One deadline covers the turnstile and all the bytes, so a long wait for the first leaves
    // less time for the rest.
    const auto deadline = LockClock::now() + std::chrono::milliseconds(state.waitMilliseconds);
    const std::size_t before = state.bytes.size();
    std::unique_ptr<FileLock> turnstile;
    Wait wait = Wait::taken;
    std::int64_t failedByte = kTurnstileByte;
    // The import hold counts as holding something although depth is 0 between the stores of an
    // import.
    if (state.depth == 0 && !state.importHold)
        wait = waitForByte(db, {kTurnstileByte, LockKind::exclusive}, deadline, turnstile);
    for (const WantedByte& byte : wanted) {
        if (wait != Wait::taken)
            break;
        // A byte an outer lock already took is not pushed again, so the inner lock does not
        // release it.
        if (holds(state, byte.byte))
            continue;
        std::unique_ptr<FileLock> lock;
        wait = waitForByte(db, byte, deadline, lock);
        failedByte = byte.byte;
        if (wait == Wait::taken) {
            state.bytes.push_back(std::move(lock));
            state.byteOffsets.push_back(byte.byte);
        }
    }
    if (wait == Wait::taken)
        return true;
    releaseBytesDownTo(state, before);
    reportWaitFailure(db, wait, failedByte);
    return false;
}

}  // namespace

DatabaseLock::DatabaseLock(Database& db, std::size_t bytesBefore, DatabaseAccess accessBefore)
    : db_(&db), bytesBefore_(bytesBefore), accessBefore_(accessBefore) {
    // Counted after the bytes were taken, so takeBytes still sees depth 0 for the outermost lock.
    ++db.lock.depth;
}

DatabaseLock::DatabaseLock(DatabaseLock&& other) noexcept
    : db_(other.db_), bytesBefore_(other.bytesBefore_), accessBefore_(other.accessBefore_) {
    // The emptied source does nothing in its destructor, so depth goes down once for one lock.
    other.db_ = nullptr;
}

DatabaseLock::~DatabaseLock() {
    if (!db_)
        return;
    Database::LockState& state = db_->lock;
    releaseBytesDownTo(state, bytesBefore_);
    state.access = accessBefore_;
    --state.depth;
}

DatabaseLock lockDatabase(Database& db, DatabaseAccess access) {
    Database::LockState& state = db.lock;
    const std::size_t before = state.bytes.size();
    const DatabaseAccess accessBefore = state.access;
    // Relies on the enumerators being ordered from the weakest access to the strongest. Nothing is
    // taken here, so the destructor finds no byte to release and just restores access and depth.
    if (state.depth > 0 && state.access >= access)
        return DatabaseLock(db, before, accessBefore);
    if (!openLockFile(db)) {
        // A folder nobody may write to (a CD, a write-protected share) is read without
        // the lock: nobody can change the files there.
        if (access == DatabaseAccess::read && state.depth == 0)
            return DatabaseLock(db, before, accessBefore);
        reportWaitFailure(db, Wait::failed, kTurnstileByte);
        return {};
    }
    if (!takeBytes(db, bytesFor(access, state.importHold != nullptr)))
        return {};
    state.access = access;
    // The outermost lock leaves read behind, the weakest access, whatever state.access said
    // before.
    return DatabaseLock(db, before, state.depth > 0 ? accessBefore : DatabaseAccess::read);
}

DatabaseLock lockThroughHeldDataFile(Database& db) {
    Database::LockState& state = db.lock;
    if (!state.importHold) {
        if (!openLockFile(db)) {
            reportWaitFailure(db, Wait::failed, kTurnstileByte);
            return {};
        }
        const std::size_t before = state.bytes.size();
        if (!takeBytes(db, {{kImportsByte, LockKind::shared}}))
            return {};
        // Moving the lock out leaves an empty pointer on the stack; popping it drops the entry
        // without unlocking the byte, which importHold now owns.
        state.importHold = std::move(state.bytes.back());
        releaseBytesDownTo(state, before);
    }
    // When this fails the import hold stays, and the next store comes straight here.
    DatabaseLock lock = lockDatabase(db, DatabaseAccess::change);
    if (!lock)
        return lock;
    if (!db.heldDataFile)
        db.heldDataFile = openShared(db.platform.files, db.pathOf(kDataFileName));
    if (!db.heldDataFile) {
        warn(db, "Die Datei " + db.pathOf(kDataFileName) + " kann nicht geöffnet werden.");
        // Returning an empty lock destroys the local one, which releases the change access again.
        return {};
    }
    return lock;
}

void letGoOfHeldDataFile(Database& db) {
    // The file is closed before the import hold goes, since from then on a reorganisation may get
    // in and move the file.
    db.heldDataFile.reset();
    db.lock.importHold.reset();
    if (!db.turboChanges.added.empty())
        db.turboChanges.addedOutsideHeldFile = true;
}

}  // namespace topfland
