#include "platform/core/blocks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>
#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace kb {
namespace {

constexpr std::size_t grain = alignof(std::max_align_t);
constexpr std::size_t largest = 1024;  ///< Larger sizes come from the general heap.

/// Cuts chunks from huge pages, and knows its pages.
class Chunks {
public:
    void* take() {
        if (left_ < chunkSize) {
            next_ = static_cast<std::byte*>(takeHugePages(hugePage));
            left_ = hugePage;
            pages_.push_back(next_);
        }
        left_ -= chunkSize;
        return std::exchange(next_, next_ + chunkSize);
    }

    bool holds(const void* memory) const {
        const auto page = reinterpret_cast<std::uintptr_t>(memory) / hugePage * hugePage;
        return std::ranges::find(pages_, reinterpret_cast<std::byte*>(page)) != pages_.end();
    }

private:
    std::byte* next_ = nullptr;
    std::size_t left_ = 0;
    std::vector<std::byte*> pages_;
};

/// Never destroyed, as the pools below.
Chunks& chunks() {
    static Chunks& all = *new Chunks;
    return all;
}

class Pools {
public:
    void* take(std::size_t size) {
        Pool& pool = pools_[(size - 1) / grain];
        if (pool.free) return std::exchange(pool.free, pool.free->next);
        const std::size_t rounded = (size + grain - 1) / grain * grain;
        if (pool.left < rounded) {
            // On a line of its own, so that blocks of a size that fills whole lines stay on lines of their own.
            pool.next = static_cast<std::byte*>(takeChunk());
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

void* takeBlock(std::size_t size) {
    if (!pooledMemory || size == 0 || size > largest) return ::operator new(size);
    return pools().take(size);
}

void returnBlock(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!pooledMemory || size == 0 || size > largest) return ::operator delete(block, size);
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

void* takeChunk() {
    return chunks().take();
}

bool inChunk(const void* memory) {
    return chunks().holds(memory);
}

}  // namespace kb
