#include "engine/platform/heap.h"

#include <malloc.h>

namespace engine {

void keepHeapLean() {
#ifdef __GLIBC__
    constexpr int kSmallestBlockWithOwnPages = 1280 << 10;
    // The CPU rasteriser takes and frees megabytes in every frame, which must not go back and forth to the
    // system.
    constexpr int kMostSpareBytes = 16 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kSmallestBlockWithOwnPages);
    mallopt(M_TRIM_THRESHOLD, kMostSpareBytes);
#endif
}

void trimHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace engine
