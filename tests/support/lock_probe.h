// A look at the database lock from outside, for tests that start another instance and must
// know that it waits before they go on.
#pragma once

#include <string>

namespace topfland::testing {

// Whether anybody holds the turnstile of the database in the folder, that is: waits for the
// database lock now.
bool someoneWaitsForTheLock(const std::string& folder);

// Waits until somebody waits for the lock in the folder, or until the process has ended.
// False when it has ended first (it did not wait).
bool untilItWaitsForTheLock(const std::string& folder, int process);

}  // namespace topfland::testing
