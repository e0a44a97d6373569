#pragma once

namespace engine {

/// Pictures are decoded on one thread and freed on another. Left to itself, the C library would keep the most
/// that each thread has ever held.
void keepHeapLean();
/// Hands the memory that has been freed back to the system.
void trimHeap();

}  // namespace engine
