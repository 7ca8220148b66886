#pragma once

#include <memory>
#include <optional>

#include "platform/scene/component.h"

namespace kb {

class World3D;

/// A rigid body of the 3D world, which never meets the 2D one. Fields: `mass`, `kinematic`, `gravityScale`, `damping`.
class Body3D final : public Component {
public:
    static void describe(Type<Body3D>& type);

    bool kinematic() const;
    void setKinematic(bool kinematic);

private:
    friend class Solid3D;

    void onAttach() override;
    void onDetach() override;

    float mass_ = 1, gravityScale_ = 1, damping_ = 0;
    bool kinematic_ = false;
};

/// The convex hull of its `points`, or a box of its `size`. Without a `Body3D` on its object it is static.
class MeshCollider3D final : public Component {
public:
    static void describe(Type<MeshCollider3D>& type);

private:
    friend class Solid3D;

    void onAttach() override;
    void onDetach() override;

    std::vector<Vec3> points_;
    Vec3 size_{1};
};

/// A sprung hinge to `connectedBody` or the world. Fields: `anchor`, `axis`, `spring`, `damper`, `targetAngle`,
/// `limits`.
class HingeJoint3D final : public Component {
public:
    Vec2 limits{-180, 180};        ///< Lower and upper, in degrees.
    float spring = 0, damper = 0;  ///< Torque for each radian, and for each radian a second.
    float targetAngle = 0;         ///< Degrees about the axis, from how it lay when the hinge began.

    static void describe(Type<HingeJoint3D>& type);

private:
    friend class Hinge3D;
    friend class World3D;

    void onAttach() override;

    Ref<Body3D> connectedBody_;
    Vec3 anchor_{0}, axis_{0, 0, 1};  ///< Local.
};

/// The 3D world. It costs nothing until a scene puts something into it.
class Physics3D {
public:
    explicit Physics3D(Engine& engine);
    ~Physics3D();

    /// The first point hit.
    std::optional<Vec3> rayCast(Vec3 from, Vec3 direction, float range);
    void step(float seconds);

private:
    friend class Body3D;
    friend class HingeJoint3D;
    friend class MeshCollider3D;

    World3D& world();

    std::unique_ptr<World3D> world_;
};

void addPhysics3DComponents(Registry& registry);

}  // namespace kb
