#pragma once

#include "platform/scene/component.h"

namespace kb {

class Animator;

/// A vortex that pulls bodies in and spins them, once for each of their colliders in reach.
class Tornado2D final : public Component {
public:
    float radius = 5;
    float force = 10;           ///< Toward the centre.
    float rotationSpeed = 200;  ///< The torque is this times the length of a step.

    static void describe(Type<Tornado2D>& type);

private:
    void onStep() override;
};

/// Switches an object on for a moment at regular intervals.
class ToggleObject final : public Component {
public:
    Ref<Object> dmg;     ///< What it switches.
    float fireRate = 0;  ///< Seconds between pulses.
    float o = 0;         ///< Seconds that each lasts.

    static void describe(Type<ToggleObject>& type);

private:
    void onFrame() override;
    Routine pulse();

    float lastshot = 0;
};

/// Eases its object's scale toward a goal, from its creation on.
class SpiralMovement final : public Component {
public:
    Vec3 targetScale{2};
    float scaleSpeed = 0.5F;  ///< The goal is met exactly after 1 / this seconds, and nearly much sooner.

    static void describe(Type<SpiralMovement>& type);

private:
    void onCreate() override { startTime = clock().time; }
    void onFrame() override;

    float startTime = 0;
};

/// Plays an animation when anything enters its trigger.
class strgpower final : public Component {
public:
    Ref<Animator> _anime;
    std::string _index;  ///< The name of the state.

    static void describe(Type<strgpower>& type);

private:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace kb
