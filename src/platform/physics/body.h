#pragma once

#include <optional>

#include "platform/core/in_place.h"
#include "platform/scene/component.h"

namespace kb {

struct BodyState;

enum class BodyType { Dynamic, Kinematic, Static };
constexpr auto enumNames(BodyType) {
    return "dynamic kinematic static";
}

/// How a collider's surface grips and bounces.
struct Surface {
    float friction = 0.4F;
    float bounce = 0;

    static void describe(Type<Surface>& type);
    bool operator==(const Surface&) const = default;
};

/// A rigid body. It moves its object; to put it somewhere at once, place the object. Numbers that are not finite are
/// ignored. Fields: `type`, `mass`, `gravityScale`, `damping`, `angularDamping` (0.05), `fixedRotation`, `fast`,
/// `surface`, `velocity`, `angularVelocity`.
class Body final : public Component {
public:
    Body();
    ~Body() override;
    static void describe(Type<Body>& type);

    BodyType type() const;
    void setType(BodyType type);
    float mass() const;  ///< 1 unless set, whatever the shapes.
    void setMass(float mass);
    /// How many times harder it is to turn than its shapes make it. This is also the strength of a rotation move.
    float inertiaScale() const;
    void setInertiaScale(float scale);
    bool balanced() const;  ///< Its centre of mass is its origin, whatever the shapes.
    void setBalanced(bool balanced);
    float gravityScale() const;
    void setGravityScale(float scale);
    float damping() const;
    void setDamping(float damping);
    float angularDamping() const;
    void setAngularDamping(float damping);
    bool fixedRotation() const;
    void setFixedRotation(bool fixed);
    bool fast() const;  ///< Never passes through other moving bodies.
    void setFast(bool fast);
    const std::optional<Surface>& surface() const;
    /// Replaces the surfaces of all its colliders; none gives them their own back.
    void setSurface(const std::optional<Surface>& surface);

    float angle() const;  ///< Not wrapped.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    float angularVelocity() const;  ///< Degrees a second.
    void setAngularVelocity(float speed);
    bool awake() const;
    void wake();

    // Forces and torques act during the next step; impulses at once. Points are in the world.
    void addForce(Vec2 force);
    void addForceAt(Vec2 force, Vec2 point);
    void addImpulse(Vec2 impulse);
    void addImpulseAt(Vec2 impulse, Vec2 point);
    void addTorque(float torque);

    // A move reaches its goal through velocity during the next step, so joints and contacts have their say. It turns
    // the shorter way, and leaves no motion of its kind behind.
    void movePosition(Vec2 goal);
    void moveRotation(float degrees);

    BodyState& state() const { return *state_; }  ///< For the solver.
    /// Asks the processor for what `angle` and `moveRotation` read of this, short of Box2D's body.
    void fetchForTurning() const;

private:
    void onAttach() override;
    void onDetach() override;
    void onPlaced() override;

    InPlace<BodyState, 224> state_;  ///< The room is checked where it is made.
};

}  // namespace kb
