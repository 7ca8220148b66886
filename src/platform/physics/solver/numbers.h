#pragma once

#include <utility>

#include <box2d/box2d.h>

#include "platform/core/math.h"

// Box2D aborts on numbers that are not finite, so all that reaches it is kept far from overflow.
namespace kb {

inline constexpr float farthest = 1e5F;  ///< From the origin, along either axis.
inline constexpr float fastest = 1e4F;   ///< Units or radians a second.
inline constexpr float strongest = 1e9F;

inline b2Vec2 toBox(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 fromBox(b2Vec2 v) {
    return {v.x, v.y};
}

/// False for NaN too.
inline bool inReach(Vec2 point) {
    return std::abs(point.x) <= farthest && std::abs(point.y) <= farthest;
}

inline float capped(float x, float most) {
    return std::isnan(x) ? 0 : std::clamp(x, -most, most);
}
inline Vec2 capped(Vec2 v, float most) {
    return {capped(v.x, most), capped(v.y, most)};
}

/// Stores the value, clamped, unless it is NaN. Returns whether that changed the setting.
inline bool change(float& setting, float value, float least, float most) {
    if (std::isnan(value)) return false;
    value = std::clamp(value, least, most);
    return std::exchange(setting, value) != value;
}
inline bool change(Vec2& setting, Vec2 value) {
    return inReach(value) && std::exchange(setting, value) != value;
}
inline bool change(bool& setting, bool value) {
    return std::exchange(setting, value) != value;
}

/// Where an object is, as Box2D can take it.
inline b2Transform transformOf(const Pose& pose) {
    return {toBox(capped(Vec2(pose.position), farthest)), b2Rot(toRadians(capped(angleOf(pose.rotation), 360)))};
}

}  // namespace kb
