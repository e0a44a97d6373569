#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// A large aligned block, as the CPU rasteriser takes for a texture, comes with its pages in memory, and a
// library loaded later finds this allocator rather than the C library's.
TEST(Heap, ALargeAlignedBlockComesInMemoryFromTheAllocatorThatLibrariesFind) {
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "posix_memalign"), reinterpret_cast<void*>(&posix_memalign));

    constexpr std::size_t kBytes = (8 << 20) + 123;
    void* block = nullptr;
    ASSERT_EQ(posix_memalign(&block, 64, kBytes), 0);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 64, 0u);

    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(block) + pageSize - 1) & ~(pageSize - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(block) + kBytes) & ~(pageSize - 1);
    std::vector<unsigned char> resident((end - start) / pageSize);
    ASSERT_EQ(mincore(reinterpret_cast<void*>(start), end - start, resident.data()), 0);
    EXPECT_EQ(std::count_if(resident.begin(), resident.end(), [](unsigned char page) { return !(page & 1); }),
              0);

    std::memset(block, 7, kBytes);
    std::free(block);
}

}  // namespace
