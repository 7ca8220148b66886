#pragma once

#include "platform/physics3d/hinge3d.h"
#include "platform/physics3d/solid3d.h"

namespace kb {

/// Bullet's world. Components only announce changes; it catches up with them before each step and ray cast.
class World3D {
public:
    /// The object's body or colliders have begun, ended or changed.
    void changed(Object& object);
    void add(HingeJoint3D& joint);

    std::optional<Vec3> rayCast(Vec3 from, Vec3 to);
    void step(float seconds);

private:
    void catchUp();
    Solid3D* solidOf(const Object& object) const;
    /// Returns false while one of its bodies is not in the world.
    bool connect(HingeJoint3D& joint);

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    btRigidBody ground_{0, nullptr, nullptr};  ///< What a hinge to the world holds on to.
    std::vector<std::unique_ptr<Solid3D>> solids_;
    std::vector<std::unique_ptr<Hinge3D>> hinges_;
    std::vector<Ref<HingeJoint3D>> unconnected_;
};

}  // namespace kb
