#pragma once

#include "platform/physics3d/bullet.h"
#include "platform/physics3d/physics3d.h"

namespace kb {

/// Bullet's body for the `Body3D` and the colliders on one object.
class Solid3D {
public:
    Solid3D(btDynamicsWorld& world, Object& object);
    Solid3D(const Solid3D&) = delete;
    Solid3D& operator=(const Solid3D&) = delete;
    ~Solid3D();

    const Ref<Object>& object() const { return object_; }
    btRigidBody& body() { return body_; }
    /// Its object is gone, or runs neither a body nor a collider.
    bool abandoned() const;

    void invalidate() { stale_ = true; }
    /// Catches up with whatever has changed or moved the object.
    void readObject();
    void writeObject();

private:
    void rebuild();
    void addShape(const MeshCollider3D& collider, Vec3 scale);

    btDynamicsWorld& world_;
    Ref<Object> object_;
    std::vector<std::unique_ptr<btConvexShape>> parts_;
    btCompoundShape shape_{false};
    btRigidBody body_{0, nullptr, &shape_};
    Pose known_;  ///< The object's pose when the two last agreed.
    bool stale_ = true;
};

}  // namespace kb
