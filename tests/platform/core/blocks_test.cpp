/*
 * Checks how takeBlock and returnBlock place, align and reuse memory. The size is passed again
 * when a block is returned, and it must be the one the block was taken with.
 */
#include "platform/core/blocks.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kb {
namespace {

std::uintptr_t address(const void* block) {
    return reinterpret_cast<std::uintptr_t>(block);
}

#if !defined(__SANITIZE_ADDRESS__)
// Built only without AddressSanitizer, as it depends on exact addresses and immediate reuse.
TEST(Blocks, OfOneSizeLieSideBySideAndAreTakenAgainOnceReturned) {
    std::vector<void*> taken;
    for (int i = 0; i < 8; ++i) taken.push_back(takeBlock(200));
    // 200 bytes are rounded up to the next multiple of 16, which is 208.
    for (int i = 1; i < 8; ++i) EXPECT_EQ(address(taken[i]) - address(taken[i - 1]), 208U) << i;

    // Another size has its own pool, and does not come between them.
    void* other = takeBlock(40);
    void* next = takeBlock(200);
    EXPECT_EQ(address(next) - address(taken.back()), 208U);

    returnBlock(taken[3], 200);
    EXPECT_EQ(takeBlock(200), taken[3]);
    taken.push_back(next);
    for (void* block : taken) returnBlock(block, 200);
    returnBlock(other, 40);
}
#endif

TEST(Blocks, AreAlignedAndWholeAtEverySize) {
    for (const std::size_t size : {1U, 15U, 16U, 17U, 1000U, 1024U, 1025U, 100000U}) {
        std::vector<unsigned char*> blocks;
        for (int i = 0; i < 3; ++i) {
            auto* block = static_cast<unsigned char*>(takeBlock(size));
            EXPECT_EQ(address(block) % alignof(std::max_align_t), 0U) << size;
            std::fill(block, block + size, static_cast<unsigned char>(i));
            blocks.push_back(block);
        }
        // Checked only after all three blocks are filled, so that an overlap would show as another
        // block's number in the first or last byte.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(blocks[i][0], i) << size;
            EXPECT_EQ(blocks[i][size - 1], i) << size;
            returnBlock(blocks[i], size);
        }
    }
}

}  // namespace
}  // namespace kb
