#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace kb {

class Body;
class RagdollManag;

/// Leaves in a random direction, swings round, homes on its target and ends there. It points along its up axis.
class Missile final : public Component {
public:
    float speed = 5;               ///< Units a second while it swings round.
    float randomRange = 2;         ///< Spread of its first direction; above 1 it may set off backward.
    float transitionDuration = 3;  ///< Seconds that the swing takes.
    float destroyDistance = 0.2F;  ///< It has arrived when it is this near.
    Template sound;                ///< The effect of its arrival.
    Vec2 spot{0};                  ///< Where it aims, from its target's origin.

    static void describe(Type<Missile>& type);

    /// `randomDuration` has no effect.
    void Initialize(const Ref<Object>& newTarget, float randomDuration, float newHomingSpeed);

private:
    void onCreate() override;
    void onFrame() override;
    Routine MoveWithTransition(Vec2 randomDirection);
    Vec2 toTarget() const { return target->position() + spot - position(); }
    void fly(Vec2 way, float pace);
    void arrive(Vec2 way);

    Ref<Object> target;
    float homingSpeed = 0;
    bool isHoming = false;
    Ref<Body> rb;
};

/// What both launchers of homing missiles share.
class MissileBattery : public Component {
public:
    Template missilePrefab;
    float homingSpeed = 5;  ///< Units a second.

    static void describe(Type<MissileBattery>& type);

protected:
    Missile& launchAt(const Ref<Object>& victim, Vec2 spot = Vec2(0)) const;
};

/// Sends a missile to each of its targets, once, and makes its ragdoll immortal; from then on it shoots bolts. Each
/// missile looks like its target's hidden child "iro", which it reveals on arrival: that is how armour flies on.
class MissileLauncher final : public MissileBattery {
public:
    std::vector<Ref<Object>> target;
    Event bo;  ///< Raised by each call after the first: bind it to the `shoot` of a bolt power.
    Ref<RagdollManag> ragdoll;
    Ref<Object> tile;  ///< Switched on shortly after the salvo begins.

    static void describe(Type<MissileLauncher>& type);

    void hit();

private:
    Routine fireSalvo();
    Routine switchTileOn();

    bool sout = false;  ///< The salvo has been fired.
};

/// Sends a burst of missiles after whatever it is aimed at.
class Missilerocks final : public MissileBattery {
public:
    int missileCount = 5;
    Ref<Object> point;  ///< The muzzle: the aiming ray runs from there, away from the launcher.

    static void describe(Type<Missilerocks>& type);

    void hit();

private:
    Routine fireBurst(Ref<Object> victim, Vec2 spot);
};

}  // namespace kb
