#include "engine/platform/heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <condition_variable>
#include <mutex>
#include <new>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

/// Where the system has pages of 2 MiB, a large picture on them is first touched in a few faults instead of
/// thousands, which matters for one the size of the window.
constexpr std::size_t kSmallestPictureOnLargePages = 2 << 20;
#ifdef __GLIBC__
constexpr int kSmallestBlockWithOwnPages = 1280 << 10;
#endif

/// Unmapping pages waits until every core that runs one of the process's threads has forgotten them, which
/// takes a tenth of a millisecond beside the rasteriser's threads. So it is done here, out of the way.
class PageReturner final {
public:
    PageReturner() : thread_([this](std::stop_token stop) { work(stop); }) {}
    ~PageReturner() {
        thread_.request_stop();
        wake_.notify_one();
    }

    void giveBack(void* block, std::size_t bytes) {
        {
            const std::scoped_lock lock(mutex_);
            blocks_.emplace_back(block, bytes);
        }
        wake_.notify_one();
    }

private:
    void work(const std::stop_token& stop) {
        std::vector<std::pair<void*, std::size_t>> taken;
        while (true) {
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stop.stop_requested() || !blocks_.empty(); });
                if (blocks_.empty()) return;
                taken.swap(blocks_);
            }
            for (const auto& [block, bytes] : taken) munmap(block, bytes);
            taken.clear();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::pair<void*, std::size_t>> blocks_;
    std::jthread thread_;
};

PageReturner& pageReturner() {
    // Never destroyed: pictures may still be freed while the program ends.
    static auto* returner = new PageReturner;
    return *returner;
}

}  // namespace

void keepHeapLean() {
#ifdef __GLIBC__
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

void* allocatePicture(std::size_t bytes) {
    if (bytes < kSmallestPictureWithOwnPages) return ::operator new(bytes);
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) throw std::bad_alloc();
    if (bytes >= kSmallestPictureOnLargePages) madvise(block, bytes, MADV_HUGEPAGE);
    return block;
}

void freePicture(void* block, std::size_t bytes) noexcept {
    if (bytes < kSmallestPictureWithOwnPages) {
        ::operator delete(block);
        return;
    }
    try {
        pageReturner().giveBack(block, bytes);
    } catch (...) {
        munmap(block, bytes);
    }
}

// Other threads may allocate meanwhile; that only costs them a little time.
PictureOnOwnPages::PictureOnOwnPages() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kSmallestPictureWithOwnPages);
#endif
}

PictureOnOwnPages::~PictureOnOwnPages() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, kSmallestBlockWithOwnPages);
#endif
}

}  // namespace engine
