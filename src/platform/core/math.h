#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Play is in x and y, y up. Angles are in degrees, anticlockwise.
namespace kb {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Int2 = glm::ivec2;
using Quat = glm::quat;
using glm::distance;
using glm::dot;
using glm::length;

inline constexpr float pi = 3.14159265358979F;
inline constexpr float infinity = std::numeric_limits<float>::infinity();

constexpr float toRadians(float degrees) {
    return degrees * (pi / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / pi);
}

/// Clamps to [0, 1]; NaN gives 0.
constexpr float clamp01(float x) {
    return x > 0 ? std::min(x, 1.F) : 0;
}

/// The S curve 3t² - 2t³ of t clamped to [0, 1].
constexpr float smoothstep(float t) {
    t = clamp01(t);
    return t * t * (3 - 2 * t);
}

/// From a to b by t, not clamped.
template <class T>
constexpr T lerp(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

/// The same angle in (-180, 180].
inline float wrapAngle(float degrees) {
    if (degrees > -180 && degrees <= 180) return degrees;
    degrees -= 360 * std::floor(degrees / 360);
    return degrees > 180 ? degrees - 360 : degrees;
}

inline bool isFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
inline bool isFinite(Vec3 v) {
    return isFinite(Vec2(v)) && std::isfinite(v.z);
}
inline float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float angleOf(Vec2 v) {
    return toDegrees(std::atan2(v.y, v.x));
}
inline Vec2 direction(float degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

inline Vec2 rotated(Vec2 v, float degrees) {
    const Vec2 turn = direction(degrees);
    return {turn.x * v.x - turn.y * v.y, turn.y * v.x + turn.x * v.y};
}

/// The vector at length 1, or zero when it is too short to have a direction.
template <class V>
V unit(V v) {
    const float size = length(v);
    return size > 1e-5F ? v / size : V(0);
}

/// The rotation about the view axis.
inline Quat rotationOf(float degrees) {
    const Vec2 half = direction(degrees / 2);
    return {half.x, 0, 0, half.y};
}

/// The angle of a rotation about the view axis, in (-180, 180].
inline float angleOf(const Quat& q) {
    return angleOf(Vec2(1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.w * q.z + q.x * q.y)));
}

/// The rotation about z, then x, then y by the three angles.
Quat rotationOf(Vec3 degrees);
/// The three angles that `rotationOf` turns back into the rotation.
Vec3 anglesOf(const Quat& rotation);
/// The rotation that turns the forward axis (+z) along a non-zero vector, keeping +y as near up as it can.
Quat facing(Vec3 forward);
/// The shortest turn from a to b, by t clamped to [0, 1].
Quat blend(const Quat& a, const Quat& b, float t);

/// An upright rectangle.
struct Bounds {
    Vec2 min{0}, max{0};

    static Bounds between(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }
    Vec2 center() const { return (min + max) / 2.F; }
    Vec2 size() const { return max - min; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Bounds& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
};

/// A rectangle of texels or cells: its lower left corner and its size.
struct Region {
    int x = 0, y = 0, w = 0, h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    bool operator==(const Region&) const = default;
};

/// A position, rotation and scale. It has no shear: an unevenly scaled parent stretches a child along the child's axes.
struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    Vec3 toWorld(Vec3 local) const { return position + rotation * (local * scale); }
    /// An axis of zero scale maps to 0.
    Vec3 toLocal(Vec3 world) const;
    /// The world pose of a child with the given local pose. Under a mirrored parent its angle is mirrored too.
    Pose toWorld(const Pose& local) const;
    Pose toLocal(const Pose& world) const;
};

}  // namespace kb
