/*
 * Clears a buffer in three pieces: the whole pages inside it go back to the kernel, and the
 * partial pages at both ends are overwritten.
 */
#include "support/zeroed_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace topfland::fuzzing {

void zeroPages(void* data, std::size_t size) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t end = begin + size;
    // Rounded inwards, so no neighbour's bytes are dropped: with 4096-byte pages, 5000 to 20000
    // gives up 8192 to 16384.
    const std::uintptr_t firstPage = (begin + page - 1) / page * page;
    const std::uintptr_t endPage = end / page * page;
    // Heap memory is private and anonymous: a page given back reads as zeros.
    if (endPage <= firstPage ||
        madvise(reinterpret_cast<void*>(firstPage), endPage - firstPage, MADV_DONTNEED) != 0) {
        std::memset(data, 0, size);
        return;
    }
    std::memset(data, 0, firstPage - begin);
    std::memset(reinterpret_cast<void*>(endPage), 0, end - endPage);
}

}  // namespace topfland::fuzzing
