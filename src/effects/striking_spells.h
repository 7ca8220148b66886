#pragma once

#include "effects/spell.h"
#include "platform/core/curve.h"

namespace kb::Drumlo::Vantiq {

/// A spell effect that goes from the source to the target and throws what it finds there.
class StrikingVfx : public BaseVfx {
public:
    Ref<ParticleSystem> _CastEffect, _HitEffect;  ///< At the source and at the target.
    float forc = 50;                              ///< Impulse for each unit from the source to the target.
    Ref<Object> perant;                           ///< The owner's root, which is spared.

    static void describe(Type<StrikingVfx>& type);

protected:
    /// The colliders in a circle, but for the owner's.
    std::vector<Ref<Collider>> victims(Vec2 center, float radius) const;
    Vec2 impulse() const { return _data.span() * forc; }
    static void show(ParticleSystem& piece, Vec3 point, Vec3 forward);
};

/// A beam that grows to its target and stays on it. It strikes when it stops, and breaks terrain too.
class BeamVfx final : public StrikingVfx {
public:
    Ref<ParticleSystem> _BeamBodyEffect;  ///< One unit long along its forward axis.
    Ref<ParticleSystem> _BodyTip;
    float _ScaleSpeed = 0;  ///< Units a second that it grows.
    float larg = 0.3F;      ///< Radius of the strike.

    static void describe(Type<BeamVfx>& type);

    void Play(const VfxData& data) override;
    void Stop() override;

private:
    Routine shine();
    /// Lays the beam over that share of the way to the target.
    void stretch(float share) const;

    float _Length = 0;  ///< When it was cast.
};

/// A projectile that flies along a curve and strikes on arrival.
class ProjectileVfx final : public StrikingVfx {
public:
    Ref<ParticleSystem> _ProjectileEffect;
    float _FlySpeed = 1;  ///< Seconds that the flight takes.
    Curve _FlyCurve;      ///< The bulge of the path, over the flight.
    float _FlyCurveStrength = 0;
    Vec2 _FlyCurveDirection{0};
    bool _RandomizeFlyCurveDirection = false;
    float _ProjectileFlyDelay = 0;         ///< Seconds from the cast to the launch.
    float _ProjectileDeactivateDelay = 0;  ///< Seconds from the strike until the projectile is hidden.

    static void describe(Type<ProjectileVfx>& type);

    void Play(const VfxData& data) override;
    void Stop() override;

private:
    Routine fly();
    void strike() const;
};

}  // namespace kb::Drumlo::Vantiq
