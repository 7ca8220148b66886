#pragma once

#include "effects/spell.h"
#include "platform/animation/animator.h"
#include "platform/core/curve.h"

namespace kb {
class Body3D;
}

namespace kb::Drumlo::Vantiq {

/// A spell effect that stands at the source, as large as the radius.
class Shield : public BaseVfx {
public:
    float _RadiusFactor = 0;  ///< Scale for each unit of radius.
    Template _HitEffectPrefab;

    static void describe(Type<Shield>& type);

    void Play(const VfxData& data) final;
    void Stop() final;
    /// Shows a burst that faces along the normal.
    void OnHit(Vec3 point, Vec3 normal) { burst(_HitEffectPrefab, point, normal); }

protected:
    void burst(const Template& particles, Vec3 point, Vec3 forward = Vec3(0)) const;

private:
    virtual void PlayImplementation() = 0;
    virtual void StopImplemenation() = 0;
};

/// A shield of particles.
class ParticleSystemShield final : public Shield {
public:
    Ref<ParticleSystem> _ShieldEffect;

    static void describe(Type<ParticleSystemShield>& type);

private:
    void PlayImplementation() override;
    void StopImplemenation() override;
};

/// A shield that comes and goes by animation.
class WaterShield final : public Shield {
public:
    Ref<ClipPlayer> _Anim;
    ClipPtr _SpawnAnimation, _DespawnAnimation;
    Ref<ParticleSystem> _WaterAdditionalParticles;

    static void describe(Type<WaterShield>& type);

private:
    void PlayImplementation() override;
    void StopImplemenation() override;
    void animate(const ClipPtr& clip) const;
};

/// Rock shards that rise from the ground into their places, and drop and dwindle when it stops.
class EarthShield final : public Shield {
public:
    std::vector<Ref<Body3D>> _ShardRigidbodies;  ///< Its children, in their assembled places.
    float _AnimSpeed = 0;                        ///< Share of the rise, or of the dwindling, done in a second.
    Curve _AnimCurve;                            ///< Eases the rise.
    Template _SpawnExplosionEffectPrefab;        ///< Shown where each shard starts.
    Ref<Object> _RotationObjectOuter, _RotationObjectInner;
    float _RotationSpeedOuter = 0, _RotationSpeedInner = 0;  ///< Degrees a second.
    Vec2 _ShardRadiusSpawn{0};                               ///< Least and most distance at which a shard starts.
    float _ShardScale = 0;

    static void describe(Type<EarthShield>& type);

private:
    struct Shard {
        Ref<Body3D> body;
        Pose start, assembled;  ///< Local.
    };

    void PlayImplementation() override;
    void StopImplemenation() override;
    void unearth(Shard& shard) const;
    /// A loose shard falls and collides.
    static void setLoose(const Shard& shard, bool loose);
    Routine spin();
    Routine rise();
    Routine dwindle();

    std::vector<Shard> shards_;  ///< Filled by the first play.
};

}  // namespace kb::Drumlo::Vantiq
