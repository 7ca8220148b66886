#pragma once

#include <cstddef>

namespace kb {

/// Memory for the many small things that are made on the game's thread, from pools of one size each. Those of one
/// size made one after another lie side by side, so a pass over every body or every muscle of a crowd reads memory in
/// order rather than a line here and a line there, and its pages stay few. Not shared between threads.
void* takeBlock(std::size_t size);
void returnBlock(void* block, std::size_t size) noexcept;

/// For containers whose contents a pass over a crowd reads, such as the lists of an object's components: from the
/// pools, which lie on huge pages, rather than scattered over the general heap's small ones. The game's thread only.
template <class T>
struct BlockAllocator {
    using value_type = T;

    BlockAllocator() = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(takeBlock(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { returnBlock(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const BlockAllocator<U>&) const noexcept {
        return true;
    }
};

/// Whole huge pages of 2 MB, which the system may back as such: a crowd spans many megabytes, and a pass over it then
/// finds the places of its pages in the processor's few entries for them rather than in memory. `size` is rounded up.
void* takeHugePages(std::size_t size);
void returnHugePages(void* pages, std::size_t size) noexcept;
inline constexpr std::size_t hugePage = 2 * 1024 * 1024;

/// Chunks of 16 KB cut from huge pages, for the pools and for Box2D. They are never given back to the system; whoever
/// takes one may keep it for reuse.
inline constexpr std::size_t chunkSize = 16 * 1024;
void* takeChunk();
/// Whether the memory lies on the pages that chunks are cut from.
bool inChunk(const void* memory);

/// Under the address sanitizer every block comes from the heap, so that a use after its end is still caught.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool pooledMemory = false;
#else
inline constexpr bool pooledMemory = true;
#endif

}  // namespace kb
