// The database lock, shared by all instances of the program on one database. It lies on
// TOPFLAND.LCK beside the database, a file that nothing ever replaces, moves or deletes, as
// byte-range locks through the file seam:
//
//   turnstile  taken exclusively, for a moment, by everyone who starts waiting for the lock
//   imports    shared by every running turbo import, from its first store to its end
//   readers    shared by readers, exclusive for replacing or rebuilding the files
//   changes    exclusive for whoever appends records and writes the index, and for replacing
//
// read access takes readers shared, change access takes changes, exclusive access takes all
// three exclusively (imports, readers, changes, in that order). Whoever waits holds the
// turnstile while waiting, so nobody who comes later overtakes: a store waiting while one
// reorganisation runs gets in before the next one, a reorganisation waiting for readers is
// not starved by new readers. An instance that already holds a part of the lock (a turbo
// import between its stores, a command reading throughout) does not pass the turnstile
// again, so that it cannot wait for a waiter that waits for it.
#pragma once

#include <cstdint>

#include "core/db/database.h"

namespace topfland {

// The bytes of TOPFLAND.LCK, for the tests that watch the lock.
inline constexpr std::int64_t kTurnstileByte = 0;
inline constexpr std::int64_t kImportsByte = 1;
inline constexpr std::int64_t kReadersByte = 2;
inline constexpr std::int64_t kChangesByte = 3;

// Held while alive. Nested locks of one instance give at least what the outer ones give;
// each lets go only of what it took itself. Exclusive access is never asked for within a
// weaker lock of the same instance: it would not keep out the readers already in, and
// could wait for a waiter that waits for it.
class DatabaseLock {
  public:
    DatabaseLock() = default;
    DatabaseLock(Database& db, std::size_t bytesBefore, DatabaseAccess accessBefore);
    DatabaseLock(DatabaseLock&& other) noexcept;
    DatabaseLock& operator=(DatabaseLock&&) = delete;
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;
    ~DatabaseLock();

    explicit operator bool() const { return db_ != nullptr; }

  private:
    Database* db_ = nullptr;
    std::size_t bytesBefore_ = 0;
    DatabaseAccess accessBefore_ = DatabaseAccess::read;
};

// Waits for the access, at most db.lock.waitMilliseconds. When the time runs out, or the
// lock file cannot be opened or locked, the user is told why and the result holds nothing.
DatabaseLock lockDatabase(Database& db, DatabaseAccess access = DatabaseAccess::change);

// Change access for a store in turbo mode: takes the import hold first when there is none
// and opens TOPFLAND.DAT into db.heldDataFile, which stays the data file under its name as
// long as the hold lasts. Holds nothing when the lock or the file cannot be had.
DatabaseLock lockThroughHeldDataFile(Database& db);

// Closes the held data file and lets go of the import hold. Noted changes not yet merged
// into the index are from now on checked before they are (Database::turboChanges).
void letGoOfHeldDataFile(Database& db);

}  // namespace topfland
