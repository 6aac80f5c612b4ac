#pragma once
// What the process holds in memory, read at a moment the caller chooses.
//
// Contract: residentKiB() is the resident set from /proc/self/status (0 where it cannot be read);
// heapBytesInUse() is what the C library's allocator has handed out and not taken back (0 where
// the allocator cannot tell). The resident set only grows with what the allocator could not
// serve from memory it already holds, so growth in a process that freed a lot before is
// understated; the heap figure has no such blind spot.
#include <cstddef>

namespace velkor::bench {

std::size_t residentKiB();
std::size_t heapBytesInUse();

}  // namespace velkor::bench
