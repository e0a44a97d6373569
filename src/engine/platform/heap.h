#pragma once

#include <cstddef>

namespace engine {

/// Pictures are decoded on one thread and freed on another. Left to itself, the C library would keep the most
/// that each thread has ever held.
void keepHeapLean();
/// Hands the memory that has been freed back to the system.
void trimHeap();

/// Pictures come and go in any order, and in the heap they would leave holes that it never gives back. Blocks
/// of pixels from this size up get pages of their own, which go back to the system as soon as they are freed.
inline constexpr std::size_t kSmallestPictureWithOwnPages = 64 << 10;

void* allocatePicture(std::size_t bytes);
void freePicture(void* block, std::size_t bytes) noexcept;

/// For the pixels of an image.
template <class T>
struct PictureAllocator {
    using value_type = T;

    PictureAllocator() = default;
    template <class U>
    PictureAllocator(const PictureAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(allocatePicture(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { freePicture(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const PictureAllocator<U>&) const noexcept {
        return true;
    }
};

/// While it lives, a large block that other code allocates for a picture, such as a texture in the driver,
/// gets pages of its own too.
class PictureOnOwnPages final {
public:
    PictureOnOwnPages();
    ~PictureOnOwnPages();
    PictureOnOwnPages(const PictureOnOwnPages&) = delete;
    PictureOnOwnPages& operator=(const PictureOnOwnPages&) = delete;
};

}  // namespace engine
