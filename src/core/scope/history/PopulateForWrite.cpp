/*
 * Asks the kernel through madvise to back a range's pages ahead of the writes, where the system
 * headers define that request.
 */
#include "scope/history/PopulateForWrite.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace wavetrak {

bool PopulateForWrite(void* begin, std::size_t size) {
#ifdef MADV_POPULATE_WRITE
    if (begin == nullptr || size == 0) return false;
    static const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // madvise wants a page-aligned start: with 4096-byte pages, 0x5010 becomes 0x5000.
    const auto first = reinterpret_cast<std::uintptr_t>(begin) & ~(pageSize - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(begin) + size;
    return madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE) == 0;
#else
    (void)begin;
    (void)size;
    return false;
#endif
}

}  // namespace wavetrak
