/*
 * Draws integers, floats and points from one advancing 64-bit state, so results depend on the
 * order of calls.
 */
#include "platform/core/random.h"

#include <glm/gtc/noise.hpp>

namespace kb {

// SplitMix64.
std::uint32_t Random::next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

int Random::whole(int from, int to) {
    // An empty range uses up no draw.
    if (to <= from) return from;
    // Widened first, since `to - from` can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{to} - from);
    return static_cast<int>(from + static_cast<std::int64_t>((next() * count) >> 32));
}

float Random::real(float a, float b) {
    constexpr float largest = (1 << 24) - 1;
    return lerp(a, b, static_cast<float>(next() >> 8) / largest);
}

Vec2 Random::insideUnitCircle() {
    // Without the square root, points would crowd the centre.
    const float radius = std::sqrt(real(0, 1));
    return direction(real(0, 360)) * radius;
}

float perlin(float x, float y) {
    return clamp01(0.5F + 0.5F * glm::perlin(Vec2(x, y)));
}

}  // namespace kb
