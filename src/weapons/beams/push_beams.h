#pragma once

#include "weapons/blasts/ray_fan.h"

namespace kb {

class LineRenderer;

/// A beam that pushes what it touches, for as long as its button is down.
class ContinuousLaser2D final : public Component {
public:
    Ref<Object> firePoint;
    Ref<Object> targetPoint;  ///< What it aims at; without one it fires along the fire point's x axis.
    LayerMask hitMask;
    std::vector<Ref<LineRenderer>> laserBeams;
    Ref<Body> rb;  ///< Takes the recoil.
    float range = 35, recoilPerSecond = 2, pushForcePerSecond = 18;
    Ref<Object> muzzleFlashPrefab, hitEffectPrefab;  ///< Not templates: it shows, moves and hides these very objects.

    static void describe(Type<ContinuousLaser2D>& type);

    void ButtonDown() { setFiring(true); }
    void ButtonUp() { setFiring(false); }

private:
    void onCreate() override { setFiring(false); }
    void onFrame() override;
    void setFiring(bool on);

    bool firing = false;
};

/// A beam that sets off a blast where it lands.
class lasermangemntlami final : public RayFan {
public:
    Ref<Object> dir;       ///< What it aims at.
    float fireRate = 0;    ///< It blasts again only after so many seconds without touching anything.
    bool pow_hit = false;  ///< It is on.
    Ref<Object> a, b;      ///< Shown at the start and the end of the beam.
    Ref<LineRenderer> lin, lin2;

    static void describe(Type<lasermangemntlami>& type);

    void on(bool pra) { pow_hit = pra; }
    /// One step of the beam.
    void shoot();

private:
    void onFrame() override;

    float lastshot = 0;
};

/// A test beam without a line, which pushes while the K key is held.
class LaserPushContinuous_NoLine final : public Component {
public:
    float laserRange = 10, pushForce = 300;
    Vec2 laserDirection{1, 0};  ///< In the world.
    Template startEffect, hitEffect;
    bool pressed = false;  ///< Stands in for the key, where there is none.

    static void describe(Type<LaserPushContinuous_NoLine>& type);

private:
    void onFrame() override;
    void onDisable() override { removeEffects(); }
    void keepAt(Ref<Object>& live, const Template& effect, Vec2 where) const;
    void removeEffects();

    Ref<Object> liveStart_, liveHit_;
};

}  // namespace kb
