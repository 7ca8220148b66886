#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace kb {

/// A rigid body of the 3D world, which never meets the 2D one. Fields: `mass`, `kinematic`, `gravityScale`, `damping`.
class Body3D final : public Component {
public:
    static void describe(Type<Body3D>& type);

    bool kinematic() const;
    void setKinematic(bool kinematic);
};

/// The convex hull of its `points`, or a box of its `size`. Without a `Body3D` on its object it is static.
class MeshCollider3D final : public Component {
public:
    static void describe(Type<MeshCollider3D>& type);
};

/// A sprung hinge to `connectedBody` or the world. Fields: `anchor`, `axis`, `spring`, `damper`, `targetAngle`,
/// `limits`.
class HingeJoint3D final : public Component {
public:
    Vec2 limits{-180, 180};  ///< Lower and upper, in degrees.
    float spring = 0, damper = 0;
    float targetAngle = 0;

    static void describe(Type<HingeJoint3D>& type);
};

/// The 3D world. It costs nothing until a scene puts something into it.
class Physics3D {
public:
    explicit Physics3D(Engine& engine);
    ~Physics3D();

    /// The first point hit.
    std::optional<Vec3> rayCast(Vec3 from, Vec3 direction, float range);
    void step(float seconds);
};

void addPhysics3DComponents(Registry& registry);

}  // namespace kb
