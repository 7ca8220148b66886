#include "platform/core/blocks.h"

#include <array>
#include <new>
#include <utility>
#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace kb {
namespace {

constexpr std::size_t grain = alignof(std::max_align_t);
constexpr std::size_t largest = 1024;  ///< Larger sizes come from the general heap.
constexpr std::size_t chunkSize = 16 * 1024;

class Pools {
public:
    void* take(std::size_t size) {
        Pool& pool = pools_[(size - 1) / grain];
        if (pool.free) return std::exchange(pool.free, pool.free->next);
        const std::size_t rounded = (size + grain - 1) / grain * grain;
        if (pool.left < rounded) {
            // On a line of its own, so that blocks of a size that fills whole lines stay on lines of their own.
            pool.next = newChunk();
            pool.left = chunkSize;
        }
        pool.left -= rounded;
        return std::exchange(pool.next, pool.next + rounded);
    }

    void give(void* block, std::size_t size) noexcept {
        Pool& pool = pools_[(size - 1) / grain];
        pool.free = new (block) Free{pool.free};
    }

private:
    /// Chunks are cut from huge pages.
    std::byte* newChunk() {
        if (regionLeft_ < chunkSize) {
            regionNext_ = static_cast<std::byte*>(takeHugePages(hugePage));
            regionLeft_ = hugePage;
        }
        regionLeft_ -= chunkSize;
        return std::exchange(regionNext_, regionNext_ + chunkSize);
    }

    std::byte* regionNext_ = nullptr;
    std::size_t regionLeft_ = 0;

    struct Free {
        Free* next;
    };
    struct Pool {
        Free* free = nullptr;
        std::byte* next = nullptr;
        std::size_t left = 0;
    };

    std::array<Pool, largest / grain> pools_;  ///< Their chunks are never given back.
};

/// Never destroyed: what is made at exit may still give its block back.
Pools& pools() {
    static Pools& all = *new Pools;
    return all;
}

}  // namespace

// Under the address sanitizer every block comes from the heap, so that a use after its end is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool pooled = false;
#else
constexpr bool pooled = true;
#endif

void* takeBlock(std::size_t size) {
    if (!pooled || size == 0 || size > largest) return ::operator new(size);
    return pools().take(size);
}

void returnBlock(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!pooled || size == 0 || size > largest) return ::operator delete(block, size);
    pools().give(block, size);
}

void* takeHugePages(std::size_t size) {
    size = (size + hugePage - 1) / hugePage * hugePage;
    void* pages = ::operator new (size, std::align_val_t{hugePage});
#if defined(MADV_HUGEPAGE)
    madvise(pages, size, MADV_HUGEPAGE);
#endif
    return pages;
}

void returnHugePages(void* pages, std::size_t size) noexcept {
    ::operator delete (pages, (size + hugePage - 1) / hugePage * hugePage, std::align_val_t{hugePage});
}

}  // namespace kb
