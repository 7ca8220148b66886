#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace kb {
namespace {

// Box2D's memory comes from three places by its size: its own chunks, whole huge pages, or the heap.
TEST(BoxMemory, GivesEachBlockRoomOfItsOwnAndTakesBackAnyMix) {
    const std::vector<int> sizes{16, 16 * 1024, 300 * 1024, 16 * 1024, 3 * 1024 * 1024, 1000, 16 * 1024};
    for (int round = 0; round < 2; ++round) {
        std::vector<void*> blocks;
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            blocks.push_back(b2Alloc(sizes[i]));
            std::memset(blocks.back(), static_cast<int>(i + 1), static_cast<std::size_t>(sizes[i]));
        }
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const auto* bytes = static_cast<const unsigned char*>(blocks[i]);
            EXPECT_EQ(bytes[0], i + 1) << "block " << i;
            EXPECT_EQ(bytes[sizes[i] - 1], i + 1) << "block " << i;
        }
        for (const std::size_t i : {3, 0, 4, 6, 1, 5, 2}) b2Free(blocks[i]);
    }
}

}  // namespace
}  // namespace kb
