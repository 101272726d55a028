#include "platform/heap.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kh {

void keepHeapLean() {
#if defined(__GLIBC__)
    // Blocks from 128 KB up get their own mapping, whatever was freed before (setting the
    // threshold at all turns off its growing), and the heaps give back their free top from
    // 128 KB on. A room's picture is 1-6 MB at 1600x960; mapping one costs far less than
    // drawing it.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    // One heap for every thread: the worker that makes pictures ahead would otherwise keep a
    // heap of its own, megabytes of it free at any time.
    mallopt(M_ARENA_MAX, 1);
#endif
}

void releaseFreeHeap() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace kh
