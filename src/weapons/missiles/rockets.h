#pragma once

#include "platform/scene/component.h"

namespace kb {

class Body;
class IGNORCOLEDER;

/// Fires a fan of rockets, each of which later turns onto the launcher's latest aim and keeps to it.
class RocketLauncher final : public Component {
public:
    Template rocketPrefab;  ///< Has a body and a collider, and points along its x.
    int numberOfRockets = 5;
    float minRocketSpeed = 3, maxRocketSpeed = 8;          ///< Units a second.
    float minHomingStartTime = 1, maxHomingStartTime = 3;  ///< Seconds until a rocket turns.
    Vec2 targetDirection{1, 0};                            ///< The aim of the last salvo.
    float maxAngleOffset = 30;                             ///< Degrees to either side.
    Ref<IGNORCOLEDER> ign;                                 ///< The owner's, to let the rockets pass through it.
    Ref<Object> p;                                         ///< The aim point.

    static void describe(Type<RocketLauncher>& type);

    void LaunchRockets();

private:
    Routine HomingAfterDelay(Ref<Body> rocket, float delay, float speed);
};

/// A rocket that flies straight along its up axis, and blasts the terrain round its first contact.
class Rocket2D final : public Component {
public:
    float speed = 10;    ///< Units a second.
    float lifetime = 5;  ///< Seconds.
    Template explosionPrefab;
    float explosionRadius = 2;
    LayerMask affectedLayers;

    static void describe(Type<Rocket2D>& type);

private:
    void onCreate() override;
    void onStart() override;
    void onContactBegin(const Contact& contact) override;

    bool exploded = false;
};

/// A rocket that points along its flight, passes through its own tag and explodes on any other.
class explotonrockit final : public Component {
public:
    Template exp;  ///< The explosion.

    static void describe(Type<explotonrockit>& type);

private:
    void onStart() override;
    void onFrame() override;
    void onContactBegin(const Contact& contact) override;

    Ref<Body> rb;
    float n = 1;  ///< Explosions left.
};

/// Flies along its up axis, and steers toward a spot near its target.
class rock final : public Component {
public:
    float speed = 5;            ///< Units a second.
    float rotationSpeed = 200;  ///< Degrees a second, with the target square to one side.
    Ref<Object> target;

    static void describe(Type<rock>& type);

private:
    void onStart() override;
    void onStep() override;

    Vec2 randomOffset{0};
    Ref<Body> rb;
};

}  // namespace kb
