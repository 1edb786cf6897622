// Clearing a large buffer of which an input uses only the beginning.
#pragma once

#include <cstddef>

namespace topfland::fuzzing {

// Sets the bytes to zero. The whole pages among them are handed back to the kernel (which
// maps a page of zeros again where one is next touched) and only the parts of pages at the
// two ends are written: a table of a megabyte costs a few page faults instead of a
// megabyte of writes and of the sanitiser's checks. For heap memory only.
void zeroPages(void* data, std::size_t size);

}  // namespace topfland::fuzzing
