/*
 * Converts rotations to and from angles, and poses between a parent's space and the world.
 * Mirroring a rotation twice gives it back, which lets the two pose conversions undo each other.
 */
#include "platform/core/math.h"

#include <glm/gtc/quaternion.hpp>

namespace kb {
namespace {

/// The rotation as it looks in the mirror of a scale's negative axes.
Quat mirrored(const Quat& q, Vec3 scale) {
    // With a scale of (-1, 1, 1) a turn of 30 degrees about z becomes -30, and one about x stays.
    const Vec3 s(scale.x < 0 ? -1 : 1, scale.y < 0 ? -1 : 1, scale.z < 0 ? -1 : 1);
    return {q.w, q.x * s.y * s.z, q.y * s.x * s.z, q.z * s.x * s.y};
}

Vec3 divided(Vec3 v, Vec3 scale) {
    const auto part = [](float a, float b) { return std::abs(b) > 1e-12F ? a / b : 0; };
    return {part(v.x, scale.x), part(v.y, scale.y), part(v.z, scale.z)};
}

}  // namespace

Quat rotationOf(Vec3 degrees) {
    return glm::angleAxis(toRadians(degrees.y), Vec3(0, 1, 0)) * glm::angleAxis(toRadians(degrees.x), Vec3(1, 0, 0)) *
           rotationOf(degrees.z);
}

Vec3 anglesOf(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine just past 1, where asin gives NaN.
    const float sinX = std::clamp(-m[2][1], -1.F, 1.F);
    // Near 90 degrees y and z turn about the same axis, so y takes the whole turn and z is 0.
    if (std::abs(sinX) > 0.99999F) return {std::copysign(90.F, sinX), angleOf(Vec2(m[0][0], -m[0][2])), 0};
    return {toDegrees(std::asin(sinX)), angleOf(Vec2(m[2][2], m[2][0])), angleOf(Vec2(m[1][1], m[0][1]))};
}

Quat facing(Vec3 forward) {
    const float pitch = angleOf(Vec2(length(Vec2(forward.x, forward.z)), -forward.y));
    return rotationOf(Vec3(pitch, angleOf(Vec2(forward.z, forward.x)), 0));
}

Quat blend(const Quat& a, const Quat& b, float t) {
    return glm::slerp(a, b, clamp01(t));
}

Vec3 Pose::toLocal(Vec3 world) const {
    // Undoes toWorld in reverse order; the conjugate is the inverse only for a unit quaternion.
    return divided(glm::conjugate(rotation) * (world - position), scale);
}

Pose Pose::toWorld(const Pose& local) const {
    return {toWorld(local.position), rotation * mirrored(local.rotation, scale), scale * local.scale};
}

Pose Pose::toLocal(const Pose& world) const {
    return {toLocal(world.position), mirrored(glm::conjugate(rotation) * world.rotation, scale),
            divided(world.scale, scale)};
}

}  // namespace kb
