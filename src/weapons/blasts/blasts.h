#pragma once

#include "platform/cutting/stamp.h"
#include "weapons/blasts/ray_fan.h"

namespace kb {

class CuttableSprite;

/// Blasts when its body hits something fast, and throws everything but the bodies that share its parent.
class SuperPowerManger final : public RayFan {
public:
    float threshold = 1;  ///< The least speed of a contact, in units a second.
    float delay = 1;      ///< Above 0 it blasts once in its life; otherwise at every contact point.
    Template prefab;      ///< The effect of a blast,
    float offset = 0.1F;  ///< which is set this deep into what was hit.

    static void describe(Type<SuperPowerManger>& type);

private:
    void onContactBegin(const Contact& contact) override;
    void onRay(const FanHit& hit) override;

    float cooldown = 0;
};

/// When it is enabled, cuts a hole into the cuttable sprites round it, then throws and damages what its rays reach.
class StampBlast final : public RayFan {
public:
    bool Stamp = true;
    Ref<CuttableSprite> StampExclude;
    PaintMode StampPaint = PaintMode::Cut;
    TexturePtr StampShape;
    Color StampColor;
    Vec2 StampSize{1};  ///< Units.
    bool StampRandomDirection = true;

    bool Raycast = true;
    bool blood = false;         ///< The first four rays wound ragdolls.
    float DamagePerRay = 1;     ///< Added to a damage holder at the origin.
    bool DamageFalloff = true;  ///< Force and damage fall twice as fast: past half a ray's length they are negative.
    /// The push, in place of `ForcePerRay`, on what would be driven into a moving body off the mask that lies no
    /// further than `PressedWithin` beyond it, such as a leg that hangs under a machine. Below 0 it is `ForcePerRay`.
    float PressedForcePerRay = -1;
    float PressedWithin = 3;  ///< Units beyond the point that a ray reaches: about a creature's height.

    static void describe(Type<StampBlast>& type);

private:
    void onEnable() override;
    void onRay(const FanHit& hit) override;
    /// Whether the ray would drive what it reached into a moving body off the mask that lies close beyond it.
    bool presses(const FanHit& hit) const;
};

/// Blasts once, shortly after its creation, and is gone: it wounds or tears up to three alien parts and breaks terrain,
/// but pushes nothing.
class expgreen final : public RayFan {
public:
    bool breck = true;      ///< Parts are torn off, not wounded.
    bool dmg = true;        ///< A wound costs health.
    float fireRate = 0.3F;  ///< Seconds until the blast.
    Template effct;

    static void describe(Type<expgreen>& type);

    /// Blasts at a world point without waiting, and without the effect.
    void exp(Vec2 PO) { run(blastAt(PO)); }

private:
    void onStart() override { run(blastLater()); }
    void onRay(const FanHit& hit) override;
    Routine blastLater();
    Routine blastAt(Vec2 point);

    int partsLeft_ = 3;
};

/// The power of setting off an effect on the spot.
class explotionpower final : public Component {
public:
    Template effect;

    static void describe(Type<explotionpower>& type);

    void exp() { spawn(effect, position()); }
};

}  // namespace kb
