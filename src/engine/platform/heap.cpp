#include "engine/platform/heap.h"

#include <malloc.h>

namespace engine {

void keepHeapLean() {
#ifdef __GLIBC__
    constexpr int kSmallestBlockWithOwnPages = 1 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kSmallestBlockWithOwnPages);
    mallopt(M_TRIM_THRESHOLD, 2 * kSmallestBlockWithOwnPages);
#endif
}

void trimHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace engine
