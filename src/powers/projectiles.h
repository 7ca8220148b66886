#pragma once

#include "platform/scene/component.h"

namespace kb {

class AlineParts;
class Body;

/// A bullet that moves itself, and switches its object off when it touches something or its time is up.
class gojobulit final : public Component {
public:
    float speed = 10;           ///< Units a second, unless it is launched with another.
    bool faceDirection = true;  ///< Its x points along its flight.
    float gravity = 0;          ///< Bends its course down, at constant speed.
    float collisionRadius = 0.15F;
    LayerMask collisionMask;  ///< What stops it.
    float lifetime = 5;       ///< Seconds.
    bool isLaunched = false;

    static void describe(Type<gojobulit>& type);

    void Launch(Vec2 startPosition, Vec2 dir, float spd);

private:
    void onEnable() override { lifeTimer = 0; }
    void onDisable() override { isLaunched = false; }
    void onFrame() override;
    void place(Vec2 point);

    Vec2 direction{1, 0};
    float currentSpeed = 0, lifeTimer = 0;
};

/// A trigger that tears off the alien parts and breaks the terrain that it enters. It spares what shares its parent.
class PowerBulet final : public Component {
public:
    Template smock;  ///< The effect of a hit.
    float ex = 1;    ///< Hits left; with none, the next thing it enters ends it.

    static void describe(Type<PowerBulet>& type);

private:
    void onTriggerEnter(Collider& other) override;
    void strike(AlineParts& part) const;
};

/// A thrown star, which sticks in the first cuttable sprite that is not its thrower's.
class nijapower final : public Component {
public:
    Template splash;
    Ref<Object> triler;  ///< Its trail, shown while it flies.

    static void describe(Type<nijapower>& type);

private:
    void onCreate() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;

    float sez = 1;  ///< 1 while it flies, 0 once it sticks.
    Ref<Body> rb;
};

/// Is replaced by an effect at its first contact.
class colliderhitpower final : public Component {
public:
    Template exp;

    static void describe(Type<colliderhitpower>& type);

private:
    void onContactBegin(const Contact& contact) override;
};

/// Keeps its collider off for a while after its creation.
class RACING final : public Component {
public:
    float ind = 2;  ///< Seconds.

    static void describe(Type<RACING>& type);

    void Destroy() { object().destroy(); }

private:
    void onCreate() override { run(armLater()); }
    Routine armLater();
};

}  // namespace kb
