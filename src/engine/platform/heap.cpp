#include "engine/platform/heap.h"

#include <dlfcn.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <latch>
#include <memory>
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

/// Fresh pages are filled in on first touch, one fault each, at 3 µs a page on a virtual machine. Asked for a
/// whole range at once, the kernel fills it in half that time, and four threads side by side in a fifth.
class PageFiller final {
public:
    /// The block only needs to be of pages that are mapped and may be written.
    void fill(void* block, std::size_t bytes) {
        static const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        const auto start = (reinterpret_cast<std::uintptr_t>(block) + pageSize - 1) & ~(pageSize - 1);
        const auto end = (reinterpret_cast<std::uintptr_t>(block) + bytes) & ~(pageSize - 1);
        if (end <= start) return;

        const std::scoped_lock oneAtATime(filling_);
        auto job = std::make_shared<Job>(start, end);
        {
            const std::scoped_lock lock(mutex_);
            job_ = job;
        }
        wake_.notify_all();
        job->work();
        job->done.wait();
        const std::scoped_lock lock(mutex_);
        job_.reset();
    }

private:
    static constexpr std::uintptr_t kPieceBytes = 1 << 20;
    static constexpr int kHelperCount = 3;

    struct Job {
        Job(std::uintptr_t start, std::uintptr_t end)
            : start(start),
              end(end),
              done(static_cast<std::ptrdiff_t>((end - start + kPieceBytes - 1) / kPieceBytes)) {}

        void work() {
            for (std::uintptr_t piece = start + next.fetch_add(kPieceBytes); piece < end;
                 piece = start + next.fetch_add(kPieceBytes)) {
                // On an older kernel this fails, and the pages are filled as they are touched.
                madvise(reinterpret_cast<void*>(piece), std::min(kPieceBytes, end - piece),
                        MADV_POPULATE_WRITE);
                done.count_down();
            }
        }

        const std::uintptr_t start, end;
        std::atomic<std::uintptr_t> next = 0;
        std::latch done;
    };

    void help(const std::stop_token& stop) {
        std::shared_ptr<Job> helped;
        while (true) {
            std::shared_ptr<Job> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stop.stop_requested() || (job_ && job_ != helped); });
                if (stop.stop_requested()) return;
                job = helped = job_;
            }
            job->work();
        }
    }

    std::mutex filling_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::shared_ptr<Job> job_;
    std::array<std::jthread, kHelperCount> helpers_ = [this] {
        std::array<std::jthread, kHelperCount> helpers;
        for (auto& helper : helpers) helper = std::jthread([this](std::stop_token stop) { help(stop); });
        return helpers;
    }();
};

PageFiller& pageFiller() {
    // Never destroyed, like the returner.
    static auto* filler = new PageFiller;
    return *filler;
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

// The CPU rasteriser takes each texture's block here and clears it at once, which on fresh pages took 14 to
// 21 ms for the largest picture. The executable exports this, so that the driver that SDL loads finds it
// before the C library's. Other large aligned blocks are filled too, and they are few.
extern "C" int posix_memalign(void** block, std::size_t alignment, std::size_t bytes) noexcept {
    using Allocate = int (*)(void**, std::size_t, std::size_t);
    static const auto allocate = reinterpret_cast<Allocate>(dlsym(RTLD_NEXT, "posix_memalign"));
    const int result = allocate(block, alignment, bytes);
    if (result == 0 && bytes >= engine::kSmallestPictureOnLargePages) {
        try {
            engine::pageFiller().fill(*block, bytes);
        } catch (...) {
            // Without threads the pages are filled as they are touched.
        }
    }
    return result;
}
