#pragma once

#include "platform/physics/joint.h"
#include "platform/physics/solver/numbers.h"
#include "platform/physics/solver/roster.h"

namespace kb {

class Simulation;

enum class JointKind { Hinge, Slider, Wheel, Fixed, Distance, Friction, Target };

/// What a joint takes from the poses of its bodies when it is first made.
struct JointRest {
    std::optional<Vec2> anchor;  ///< On the connected body.
    std::optional<float> distance;
    std::optional<float> angle;                       ///< Of its own body against the connected one, in degrees.
    bool ownMirrored = false, otherMirrored = false;  ///< When the angle was taken.

    static void describe(Type<JointRest>& type);
};

/// The settings of a joint of any kind, and its Box2D joint while that holds.
struct JointState {
    explicit JointState(Joint& joint) : owner(joint) {}
    ~JointState();

    void attach(Simulation& world);
    void detach();
    /// Has `refresh` called before the next step.
    void invalidate();
    /// The same, after a change that takes a new Box2D joint.
    void remake();
    /// One of its bodies has changed its scale.
    void rescale();
    /// One of its Box2D bodies is about to be destroyed.
    void loseBody();
    /// Makes, adjusts or destroys the Box2D joint.
    void refresh();

    bool severed() const { return hasConnected && !connected; }
    /// The given value, else that of the rest, else what the poses say now.
    Vec2 otherAnchor() const;
    float restLength() const;
    Vec2 otherWorldAnchor() const;
    /// In degrees, and mirrored when both bodies are.
    float restAngle() const;
    /// The axis of a slider or suspension in its own body's unscaled space.
    Vec2 axis() const;
    Limits worldLimits() const;  ///< In order, and mirrored if they should be.
    float travel() const;

    float force() const;
    bool overloaded() const;
    /// For `overloaded`, a few joints ahead: its own line, then, once that has arrived, Box2D's joint if it may break.
    [[gnu::always_inline]] void fetchForCheck() const { __builtin_prefetch(&breakForce); }
    [[gnu::always_inline]] void fetchHandleForCheck() const {
        if (breakForce == infinity) return;  // A null handle is harmless to ask for.
        const auto* bytes = reinterpret_cast<const char*>(handle);
        __builtin_prefetch(bytes);
        __builtin_prefetch(bytes + 64);
        __builtin_prefetch(bytes + 128);
    }
    /// How hard the solver finds it: the length of its levers and of the gap between its anchors.
    float strain() const;
    /// Lets go for good, tells its object and removes the component.
    void snap();

    Joint& owner;
    Simulation* simulation = nullptr;  ///< From the first time it runs.
    b2Joint* handle = nullptr;
    float breakForce = infinity;
    bool running = false, broken = false;

    JointKind kind = JointKind::Fixed;
    Ref<Body> connected;
    bool hasConnected = false;
    bool authored = false;  ///< It got its connected body while its tree was being built.
    bool collide = false, useMotor = false, useLimits = false, mirrorLimits = false, slack = false;
    Vec2 anchor{0};
    std::optional<Vec2> givenAnchor, target;
    std::optional<float> givenDistance;
    JointRest rest;
    Limits limits;
    float motorSpeed = 0, motorForce = 10000;
    float axisAngle = 0;
    float frequency = 0, dampingRatio = 1;
    float maxForce = 0, maxTorque = 0;

    int slot = -1, staleSlot = -1, idleSlot = -1;

private:
    void takeRest();
    float relativeAngle() const;
    void drop();

    // What differs by kind, in joint_kinds.cpp.
    void make(const BodyState& own, const BodyState* other);
    void tune();
    /// The angle about which its bodies are held, in radians from the rest; none when they turn freely.
    std::optional<float> heldAngle() const;
    /// Whether a body has gone round by a whole turn that the joint would now try to undo.
    bool woundUp() const;

    bool outdated_ = false;
    float reference_ = 0;  ///< The rest angle in radians, plus the whole turns that the bodies had made.
    float breakingForce_ = 0;
};

inline JointState& jointOf(b2Joint& joint) {
    return *reinterpret_cast<JointState*>(joint.GetUserData().pointer);
}

}  // namespace kb
