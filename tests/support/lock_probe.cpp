/*
 * Detects a waiting instance by trying a shared lock on the turnstile byte: a sharing conflict
 * means somebody holds it.
 */
#include "support/lock_probe.h"

#include <sys/wait.h>
#include <unistd.h>

#include "core/db/database.h"
#include "core/db/database_lock.h"
#include "support/fake_platform.h"

namespace topfland::testing {

bool someoneWaitsForTheLock(const std::string& folder) {
    FakePlatform fake;
    OpenStatus status;
    auto file = fake.files.open(folder + kLockFileName, OpenMode::readWrite, status);
    return file && !fake.files.tryLockByte(*file, kTurnstileByte, LockKind::shared, status) &&
           status == OpenStatus::sharingConflict;
}

bool untilItWaitsForTheLock(const std::string& folder, int process) {
    for (;;) {
        if (someoneWaitsForTheLock(folder))
            return true;
        int status = 0;
        // With WNOHANG this gives 0 while the child runs. Any other answer ends the wait, and an
        // ended child is reaped here, so the caller cannot wait for it again.
        if (waitpid(process, &status, WNOHANG) != 0)
            return false;
        usleep(200);
    }
}

}  // namespace topfland::testing
