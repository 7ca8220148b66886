#pragma once

#include "platform/core/in_place.h"
#include "platform/physics/body.h"

namespace kb {

struct JointRest;
struct JointState;

/// Ties the body on its object to another body, or to the world. Anchors are local to their bodies' objects. Changes
/// take effect by the next step, so a joint can be added and then set up. Fields: `connectedBody`, `anchor`,
/// `connectedAnchor`, `collide`, `breakForce`.
class Joint : public Component {
public:
    ~Joint() override;
    static void describe(Type<Joint>& type);

    /// None for the world, or once that body is destroyed; the joint then holds nothing.
    const Ref<Body>& connectedBody() const;
    /// Asks the processor for what `connectedBody` reads of this.
    void fetchConnected() const;
    void setConnectedBody(const Ref<Body>& body);
    Vec2 anchor() const;
    void setAnchor(Vec2 local);
    Vec2 worldAnchor() const { return object().toWorld(anchor()); }
    /// Until it is set, the point of the connected body (or the world) that lies at the anchor when the joint is made.
    Vec2 connectedAnchor() const;
    void setConnectedAnchor(Vec2 local);
    Vec2 connectedWorldAnchor() const;
    bool collide() const;  ///< The joined bodies collide; false unless set.
    void setCollide(bool collide);
    /// Infinite unless set. 0 always breaks at the next step.
    float breakForce() const;
    void setBreakForce(float force);
    /// The force it exerted in the last step.
    float force() const;

    JointState& state() const { return *state_; }  ///< For the solver.

protected:
    Joint();

private:
    // What loading and copying see.
    std::optional<Vec2> givenAnchor() const;
    void giveAnchor(std::optional<Vec2> local);
    bool severed() const;
    void setSevered(bool severed);
    JointRest restToCopy() const;
    void setRest(JointRest rest);

    void onAttach() override;
    void onDetach() override;

    InPlace<JointState, 192> state_;  ///< The room is checked where it is made.
};

/// In degrees or units; a reversed pair counts as the right way round. Content: `limits: [lower, upper]`.
struct Limits {
    float lower = 0, upper = 0;
};

/// A joint with one driven axis. Fields: `useMotor`, `motorSpeed`, `motorForce`.
class MotorJoint : public Joint {
public:
    static void describe(Type<MotorJoint>& type);

    bool useMotor() const;
    void setUseMotor(bool on);
    float motorSpeed() const;  ///< Degrees or units a second.
    void setMotorSpeed(float speed);
    float motorForce() const;  ///< The most force or torque it uses; 10000 unless set.
    void setMotorForce(float force);
};

/// A motor joint whose travel can be limited. Giving `limits` in content also sets `useLimits`.
class LimitedJoint : public MotorJoint {
public:
    static void describe(Type<LimitedJoint>& type);

    bool useLimits() const;
    void setUseLimits(bool on);
    Limits limits() const;
    void setLimits(Limits limits);
    /// The hinge's angle or the slider's translation.
    float travel() const;

private:
    Vec2 range() const;
    void limitTo(Vec2 range);
};

/// A pivot. Its angle is how far its own body has turned anticlockwise against the connected one since the joint was
/// first made. Limits and motor are in the world's sense: mirroring does not swap them.
class HingeJoint final : public LimitedJoint {
public:
    HingeJoint();
    static void describe(Type<HingeJoint>& type);

    /// The limits are those of the unmirrored object, and mirror with it: for a knee that bends one way.
    bool mirrorLimits() const;
    void setMirrorLimits(bool on);
};

/// Its own body slides along an axis without turning; the translation is that of its anchor from the connected anchor.
class SliderJoint final : public LimitedJoint {
public:
    SliderJoint();
    static void describe(Type<SliderJoint>& type);

    float angle() const;  ///< Of the axis in its own object's local space, so it mirrors with the object.
    void setAngle(float degrees);
};

/// A sprung axle, on the chassis; the connected body is the wheel, which a positive motor speed turns anticlockwise.
/// Fields: `angle` of the suspension (90), `frequency` (2), `dampingRatio` (0.7).
class WheelJoint final : public MotorJoint {
public:
    WheelJoint();
    static void describe(Type<WheelJoint>& type);

    float angle() const;
    void setAngle(float degrees);
    float frequency() const;
    void setFrequency(float hertz);
    float dampingRatio() const;
    void setDampingRatio(float ratio);
};

/// A joint that gives like a spring. Fields: `frequency` in Hz, `dampingRatio`.
class SoftJoint : public Joint {
public:
    static void describe(Type<SoftJoint>& type);

    float frequency() const;
    void setFrequency(float hertz);
    float dampingRatio() const;
    void setDampingRatio(float ratio);
};

/// A weld; rigid at its default frequency 0.
class FixedJoint final : public SoftJoint {
public:
    FixedJoint();
};

/// Keeps its anchors at a distance, by default the one they have when it is made; rigid at its default frequency 0.
class DistanceJoint : public SoftJoint {
public:
    DistanceJoint();
    static void describe(Type<DistanceJoint>& type);

    float distance() const;
    void setDistance(float distance);
    bool maxDistanceOnly() const;  ///< Like a rope.
    void setMaxDistanceOnly(bool slack);

private:
    std::optional<float> givenDistance() const;
    void giveDistance(std::optional<float> distance);
};

/// A distance joint that starts at frequency 1 and damping ratio 0.1.
class SpringJoint final : public DistanceJoint {
public:
    SpringJoint();
};

/// Brakes the motion between two bodies, with no force or torque until they are set.
class FrictionJoint final : public Joint {
public:
    FrictionJoint();
    static void describe(Type<FrictionJoint>& type);

    float maxForce() const;
    void setMaxForce(float force);
    float maxTorque() const;
    void setMaxTorque(float torque);
};

/// Pulls its anchor toward a world point, at frequency 5 and damping ratio 1 unless set. At frequency 0 it is slack.
/// Switching it on and off every frame is cheap.
class TargetJoint final : public SoftJoint {
public:
    TargetJoint();
    static void describe(Type<TargetJoint>& type);

    Vec2 target() const;  ///< Where the anchor is, until it is set.
    void setTarget(Vec2 world);
    float maxForce() const;  ///< 1000 unless set.
    void setMaxForce(float force);

private:
    std::optional<Vec2> givenTarget() const;
    void giveTarget(std::optional<Vec2> world);
};

}  // namespace kb
