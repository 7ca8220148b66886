/*
 * Converts vectors, poses and rotations between the engine's types and Bullet's. Bullet's
 * quaternion constructor takes w last and the engine's takes it first, so the orders differ on
 * purpose.
 */
#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/core/math.h"

namespace kb {

inline btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
/// Without the scale, which is baked into shapes.
inline btTransform toBullet(const Pose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), toBullet(pose.position));
}
inline Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat fromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace kb
