/*
 * Checks the bounds of random numbers by drawing a thousand and collecting the distinct results.
 */
#include "platform/core/random.h"

#include <gmock/gmock.h>

#include <set>

namespace kb {
namespace {

TEST(Random, StaysInItsRangeAndCoversIt) {
    Random random(7);
    std::set<int> wholes, tenths;
    for (int i = 0; i < 1000; ++i) {
        wholes.insert(random.whole(-2, 2));
        // The bounds may come in either order; tenfold and truncated, 0.2 to 0.5 gives 2, 3 and 4.
        tenths.insert(static_cast<int>(random.real(0.5F, 0.2F) * 10));
    }
    EXPECT_THAT(wholes, testing::ElementsAre(-2, -1, 0, 1));
    EXPECT_THAT(tenths, testing::ElementsAre(2, 3, 4));
    EXPECT_EQ(random.whole(3, 3), 3);
    EXPECT_THROW(random.pick(std::vector<int>()), MissingReference);
}

}  // namespace
}  // namespace kb
