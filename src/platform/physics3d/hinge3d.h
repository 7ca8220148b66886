#pragma once

#include "platform/physics3d/bullet.h"
#include "platform/physics3d/physics3d.h"

namespace kb {

/// Bullet's constraint for a `HingeJoint3D`.
class Hinge3D {
public:
    Hinge3D(btDynamicsWorld& world, HingeJoint3D& joint, btRigidBody& own, btRigidBody& other);
    Hinge3D(const Hinge3D&) = delete;
    Hinge3D& operator=(const Hinge3D&) = delete;
    ~Hinge3D();

    const Ref<HingeJoint3D>& joint() const { return joint_; }
    bool holds(const btRigidBody& body) const;
    /// Takes over the joint's limits and works its spring for the coming step.
    void drive(float seconds);

private:
    Hinge3D(btDynamicsWorld& world, HingeJoint3D& joint, btRigidBody& own, btRigidBody& other,
            const btTransform& frame);
    /// In the world, at the anchor and with z along the axis.
    static btTransform frameOf(const HingeJoint3D& joint);

    btDynamicsWorld& world_;
    Ref<HingeJoint3D> joint_;
    btHingeConstraint hinge_;
};

}  // namespace kb
