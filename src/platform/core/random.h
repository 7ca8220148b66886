#pragma once

#include <cstdint>
#include <iterator>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace kb {

/// Uniform random numbers; the same seed gives the same sequence on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    /// From `from` up to but not including `to`; `from` when the range is empty.
    int whole(int from, int to);
    /// Between the two bounds, given in either order.
    float real(float a, float b);
    /// A whole number of degrees from 0 to 359.
    float turn() { return static_cast<float>(whole(0, 360)); }
    Vec2 insideUnitCircle();

    /// One of the items. An empty list ends the running handler, as a missing reference does.
    template <class List>
    const auto& pick(const List& items) {
        if (std::empty(items)) throwMissing("an item to pick");
        return items[whole(0, static_cast<int>(std::size(items)))];
    }

private:
    std::uint32_t next();

    std::uint64_t state_;
};

/// Smooth noise from 0 to 1.
float perlin(float x, float y);

}  // namespace kb
