#pragma once

#include "platform/scene/component.h"

namespace kb {

/// A punch: it throws every body in a small circle away from the puncher.
class Puncher : public Component {
public:
    float punchForce = 1000;  ///< The impulse for each collider.
    Ref<Object> punchPoint;   ///< The middle of the circle.
    float punchRadius = 0.5F;
    LayerMask enemyLayer;
    Ref<Object> aline;   ///< The owner's root; nothing under it is pushed.
    float fireRate = 0;  ///< Least seconds between two punches.
    float lastshot = 0;
    Template eff;  ///< Shown at every punch.

    static void describe(Type<Puncher>& type);

    /// Punches, if a finger is dragging the ragdoll that owns it and its rate allows.
    virtual void Punch();

protected:
    /// Returns the objects that it pushed, once for each push.
    std::vector<Ref<Object>> strike();
};

/// Punches when it is told to.
class onepansh final : public Puncher {};

/// Punches when it hits something fast enough.
class newpounsh final : public Puncher {
public:
    float threshold = 1;  ///< The least speed of a contact, in units a second.
    float delay = 1;      ///< Seconds until it is ready again.
    Template prefab;      ///< The effect of a strike,
    float offset = 0.1F;  ///< which is set this deep into what was hit.

    static void describe(Type<newpounsh>& type);

private:
    void onFrame() override { cooldown -= clock().delta; }
    void onContactBegin(const Contact& contact) override;

    float cooldown = 0;
};

/// Punches whenever it is enabled, whoever owns it. Here `fireRate` and `lastshot` are the magnitude and roughness of
/// the camera's shake.
class gojopower final : public Puncher {
public:
    Ref<Object> power;  ///< Switched off half a second after the punch.

    static void describe(Type<gojopower>& type);

    void Punch() override;

private:
    void onEnable() override { run(flare()); }
    Routine flare();
};

}  // namespace kb
