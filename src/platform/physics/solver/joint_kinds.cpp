/*
 * Does the part of a joint's work that depends on its kind. First make creates the Box2D joint
 * with its bodies, anchors, axis and reference angle; then tune sets limits, motors, springs and
 * forces, and can be repeated on the same joint. Box2D does not wrap the angles of bodies, so
 * heldAngle and woundUp serve to keep a joint from spinning a body back through whole turns it has
 * made.
 */
#include "platform/physics/solver/simulation.h"

// In Box2D's terms the connected body is A and the joint's own is B, except that a wheel joint's own is the chassis, A.
namespace kb {
namespace {

template <class Spring>
void setLinearSpring(Spring& joint, float frequency, float dampingRatio) {
    // Box2D derives both from the masses of the two bodies, so they fit the masses at the time of
    // the call. A frequency of 0 gives 0 for both.
    float stiffness = 0, damping = 0;
    b2LinearStiffness(stiffness, damping, frequency, dampingRatio, joint.GetBodyA(), joint.GetBodyB());
    joint.SetStiffness(stiffness);
    joint.SetDamping(damping);
}

}  // namespace

std::optional<float> JointState::heldAngle() const {
    if (kind == JointKind::Fixed || kind == JointKind::Slider) return 0.F;
    // Limits of 10 and 50 degrees hold the hinge about 30.
    if (kind == JointKind::Hinge && useLimits) return toRadians(worldLimits().lower + worldLimits().upper) / 2;
    return {};
}

bool JointState::woundUp() const {
    const std::optional<float> held = heldAngle();
    if (!held) return false;
    const float angle = handle->GetBodyB()->GetAngle() - handle->GetBodyA()->GetAngle() - reference_;
    // Half of a hinge's range is play: limits of -170 and 170 degrees give 2.97 radians, so it
    // counts as wound up beyond 3.47, not already at pi.
    const float play = kind == JointKind::Hinge ? toRadians(std::abs(limits.upper - limits.lower)) / 2 : 0;
    return std::abs(angle - *held) > std::max(pi, play + 0.5F);
}

void JointState::make(const BodyState& own, const BodyState* other) {
    b2Body *ownBody = own.handle, *otherBody = other ? other->handle : simulation->anchorage;
    const b2Vec2 onOwn = toBox(capped(anchor * own.scale, farthest));
    const b2Vec2 onOther = toBox(capped(otherAnchor() * (other ? other->scale : Vec2(1)), farthest));
    reference_ = toRadians(capped(restAngle(), 360));
    // Adds the whole turns already made: for a fixed joint with a rest angle of 10 degrees and
    // bodies 370 apart, off is one turn and the reference becomes 370, so nothing unwinds.
    const float off = ownBody->GetAngle() - otherBody->GetAngle() - reference_ - heldAngle().value_or(0);
    reference_ += 2 * pi * std::round(off / (2 * pi));

    const auto create = [&](auto definition) {
        const bool wheel = kind == JointKind::Wheel;
        definition.bodyA = wheel ? ownBody : otherBody;
        definition.bodyB = wheel ? otherBody : ownBody;
        definition.collideConnected = collide || !other;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        if constexpr (requires { definition.localAnchorA; }) {
            definition.localAnchorA = wheel ? onOwn : onOther;
            definition.localAnchorB = wheel ? onOther : onOwn;
        }
        if constexpr (requires { definition.referenceAngle; }) definition.referenceAngle = reference_;
        // Box2D wants the axis in A's space. A wheel's own body is A already; a slider's is B, so
        // its axis is turned by the reference angle: at 90 degrees, (1, 0) becomes (0, 1).
        if constexpr (requires { definition.localAxisA; })
            definition.localAxisA = b2Mul(b2Rot(wheel ? 0 : reference_), toBox(axis()));
        if constexpr (requires { definition.target; }) {
            definition.bodyA = simulation->anchorage;
            definition.target = ownBody->GetWorldPoint(onOwn);  // This is how it learns its anchor.
        }
        handle = simulation->world.CreateJoint(&definition);
    };
    switch (kind) {
        case JointKind::Hinge: return create(b2RevoluteJointDef());
        case JointKind::Slider: return create(b2PrismaticJointDef());
        case JointKind::Wheel: return create(b2WheelJointDef());
        case JointKind::Fixed: return create(b2WeldJointDef());
        case JointKind::Distance: return create(b2DistanceJointDef());
        case JointKind::Friction: return create(b2FrictionJointDef());
        case JointKind::Target: return create(b2MouseJointDef());
    }
}

void JointState::tune() {
    // Needs a handle that make created for the same kind, as the casts below go by kind alone.
    // Box2D asserts that a lower limit does not exceed the upper, hence the ordered pair.
    const auto [lower, upper] = worldLimits();
    switch (kind) {
        case JointKind::Hinge: {
            auto& hinge = *static_cast<b2RevoluteJoint*>(handle);
            hinge.EnableLimit(useLimits);
            hinge.SetLimits(toRadians(lower), toRadians(upper));
            hinge.EnableMotor(useMotor);
            hinge.SetMotorSpeed(toRadians(motorSpeed));
            hinge.SetMaxMotorTorque(motorForce);
            break;
        }
        case JointKind::Slider: {
            auto& slider = *static_cast<b2PrismaticJoint*>(handle);
            slider.EnableLimit(useLimits);
            slider.SetLimits(lower, upper);
            slider.EnableMotor(useMotor);
            slider.SetMotorSpeed(motorSpeed);
            slider.SetMaxMotorForce(motorForce);
            break;
        }
        case JointKind::Wheel: {
            auto& wheel = *static_cast<b2WheelJoint*>(handle);
            wheel.EnableMotor(useMotor);
            wheel.SetMotorSpeed(toRadians(motorSpeed));
            wheel.SetMaxMotorTorque(motorForce);
            wheel.EnableLimit(frequency == 0);  // Without a spring the axle is held by its limits of 0.
            setLinearSpring(wheel, frequency, dampingRatio);
            break;
        }
        case JointKind::Fixed: {
            // A stiffness of 0, which follows from a frequency of 0, makes the weld rigid.
            auto& weld = *static_cast<b2WeldJoint*>(handle);
            float stiffness = 0, damping = 0;
            b2AngularStiffness(stiffness, damping, frequency, dampingRatio, weld.GetBodyA(), weld.GetBodyB());
            weld.SetStiffness(stiffness);
            weld.SetDamping(damping);
            break;
        }
        case JointKind::Distance: {
            auto& rod = *static_cast<b2DistanceJoint*>(handle);
            const float length = rod.SetLength(capped(restLength(), farthest));
            const bool springy = frequency > 0 && !slack;
            // Box2D clamps the minimum to the maximum and the reverse, so the minimum is opened
            // first and raised last. Going from a length of 2 to 5, a minimum set first would stop
            // at 2.
            rod.SetMinLength(0);
            // Anchors within farthest on both axes are at most 2.83 times that apart, so this
            // bound does not stop a spring. A slack joint keeps its minimum at 0 and acts as a
            // rope.
            rod.SetMaxLength(springy ? 4 * farthest : length);
            if (!springy && !slack) rod.SetMinLength(length);
            setLinearSpring(rod, springy ? frequency : 0, dampingRatio);
            break;
        }
        case JointKind::Friction: {
            auto& brake = *static_cast<b2FrictionJoint*>(handle);
            brake.SetMaxForce(maxForce);
            brake.SetMaxTorque(maxTorque);
            break;
        }
        case JointKind::Target: {
            auto& pull = *static_cast<b2MouseJoint*>(handle);
            pull.SetTarget(toBox(capped(target.value_or(otherWorldAnchor()), farthest)));
            // Without a frequency there is no pull, whatever maxForce says.
            pull.SetMaxForce(frequency > 0 ? maxForce : 0);
            setLinearSpring(pull, frequency, dampingRatio);
            break;
        }
    }
}

}  // namespace kb
