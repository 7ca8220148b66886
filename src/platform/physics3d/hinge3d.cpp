/*
 * Keeps a Bullet hinge in its world for as long as the object lives, and works a joint's limits
 * and spring through it. The constructor fixes one world frame in both bodies, so the angle starts
 * at 0; `drive` must then run before each step, as the motor's impulse is worked out for that
 * step's length.
 */
#include "platform/physics3d/hinge3d.h"

namespace kb {
namespace {

// NaN fails the comparison and gives `low`.
float within(float x, float low, float high) {
    return x > low ? std::min(x, high) : low;
}

}  // namespace

Hinge3D::Hinge3D(btDynamicsWorld& world, HingeJoint3D& joint, btRigidBody& own, btRigidBody& other)
    : Hinge3D(world, joint, own, other, frameOf(joint)) {}

Hinge3D::Hinge3D(btDynamicsWorld& world, HingeJoint3D& joint, btRigidBody& own, btRigidBody& other,
                 const btTransform& frame)
    : world_(world),
      joint_(&joint),
      hinge_(other, own, other.getWorldTransform().inverseTimes(frame), own.getWorldTransform().inverseTimes(frame),
             true) {
    // The flag stops the two joined bodies from colliding with each other.
    world_.addConstraint(&hinge_, true);
}

Hinge3D::~Hinge3D() {
    world_.removeConstraint(&hinge_);
}

btTransform Hinge3D::frameOf(const HingeJoint3D& joint) {
    const Pose& pose = joint.object().pose();
    // Without a usable axis the hinge turns about the object's own z.
    const bool hasAxis = isFinite(joint.axis_) && unit(joint.axis_) != Vec3(0);
    return toBullet(Pose{pose.toWorld(isFinite(joint.anchor_) ? joint.anchor_ : Vec3(0)),
                         hasAxis ? pose.rotation * facing(joint.axis_) : pose.rotation});
}

bool Hinge3D::holds(const btRigidBody& body) const {
    return &hinge_.getRigidBodyA() == &body || &hinge_.getRigidBodyB() == &body;
}

void Hinge3D::drive(float seconds) {
    const btRigidBody &other = hinge_.getRigidBodyA(), &own = hinge_.getRigidBodyB();
    // A hinge between two immovable bodies has nothing to solve.
    hinge_.setEnabled(own.getInvMass() + other.getInvMass() > 0);
    const float a = toRadians(within(joint_->limits.x, -180, 180)), b = toRadians(within(joint_->limits.y, -180, 180));
    hinge_.setLimit(std::min(a, b), std::max(a, b));

    // The spring is a motor that gives its force but never more than the speed at which the damper would cancel it:
    // so it is stable however stiff it is.
    constexpr float stiffest = 1e9F;
    const float spring = within(joint_->spring, 0, stiffest);
    // With spring 10, damper 1 and a step of 0.02, drag is 1.2. Half a radian off gives a pull of
    // 5, so the motor aims at about 4.17 radians a second, with an impulse of at most 0.1 from
    // rest.
    const float drag = within(joint_->damper, 0, stiffest) + spring * seconds;
    const float pull = spring * (toRadians(within(joint_->targetAngle, -180, 180)) - hinge_.getHingeAngle());
    const btVector3 axis = own.getWorldTransform().getBasis() * hinge_.getBFrame().getBasis().getColumn(2);
    const float speed = axis.dot(own.getAngularVelocity() - other.getAngularVelocity());
    hinge_.enableAngularMotor(drag > 0, drag > 0 ? pull / drag : 0, std::abs(pull - drag * speed) * seconds);
}

}  // namespace kb
