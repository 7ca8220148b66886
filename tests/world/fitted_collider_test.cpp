/*
 * Checks which points of a line simplified keeps at a tolerance of 1.
 */
#include "world/helpers/fitted_collider.h"

#include <gtest/gtest.h>

namespace kb {
namespace {

TEST(Simplified, KeepsTheEndsAndWhatStraysBeyondTheTolerance) {
    using Points = std::vector<Vec2>;
    // In the second case (4, 2) and (5, 2) both stray by 2. Once the first is kept, the other lies
    // only 0.37 from the line to (9, 0).
    const struct {
        const char* name;
        Points points, kept;
    } cases[] = {
        {"exactly at the tolerance", {{0, 0}, {2, 1}, {4, 0}}, {{0, 0}, {4, 0}}},
        {"of equals the first", {{0, 0}, {4, 2}, {5, 2}, {9, 0}}, {{0, 0}, {4, 2}, {9, 0}}},
        {"ends that coincide", {{0, 0}, {4, 0}, {4, 4}, {2, 2}, {0, 0}}, {{0, 0}, {4, 0}, {4, 4}, {0, 0}}},
    };
    for (const auto& [name, points, kept] : cases) EXPECT_EQ(simplified(points, 1), kept) << name;
}

}  // namespace
}  // namespace kb
