/*
 * Samples the kernel's status text and the allocator's own statistics.
 */
#include "bench/process_memory.hpp"

#include <fstream>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace velkor::bench {

std::size_t residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            std::size_t kib = 0;
            status >> kib;
            return kib;
        }
        // Skips the rest of the line so that the next read lands on a key.
        status.ignore(4096, '\n');
    }
    return 0;
}

std::size_t heapBytesInUse() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 info = mallinfo2();
    // Blocks the allocator maps directly are counted only in hblkhd, hence the sum.
    return info.uordblks + info.hblkhd;
#else
    return 0;
#endif
}

}  // namespace velkor::bench
