#pragma once

#include "platform/scene/component.h"

namespace kb {
class ClipPlayer;
class ParticleSystem;
}  // namespace kb

namespace kb::Drumlo::Vantiq {

/// A place of a spell: a fixed point, or an object for as long as it exists and then where it first was.
class Place {
public:
    Place(Vec3 point = Vec3(0)) : point_(point) {}
    Place(const Ref<Object>& object) : object_(object), point_(object->position3()) {}

    Vec3 now() const { return object_ ? object_->position3() : point_; }

private:
    friend class VfxData;

    Ref<Object> object_;
    Vec3 point_;
};

/// Where one spell effect starts and ends, where the ground is, how long it lasts and how large it is.
class VfxData {
public:
    VfxData() = default;
    VfxData(const Place& source, const Place& target, float duration, float radius)
        : _source(source), _target(target), _duration(duration), _radius(radius) {}

    void SetGround(const Ref<Object>& ground) { _ground = ground; }
    /// A ground object that was set before keeps precedence.
    void SetGround(Vec3 point) { _ground.point_ = point; }

    Vec3 Source() const { return _source.now(); }
    Vec3 Target() const { return _target.now(); }
    Vec3 Ground() const { return _ground.now(); }
    Vec3 span() const { return Target() - Source(); }
    float Duration() const { return _duration; }
    float Radius() const { return _radius; }

private:
    Place _source, _target, _ground;
    float _duration = 0, _radius = 0;
};

/// A spell effect: it plays for the duration of its data, stops, and removes itself.
class BaseVfx : public Component {
public:
    float _SafetyDestroy = 0;  ///< Most seconds that it lives; when below the duration, that is added to it.
    float _DestoyDelay = 0;    ///< Seconds that it outlives its stop.

    static void describe(Type<BaseVfx>& type);

    virtual void Play(const VfxData& data);
    virtual void Stop();

protected:
    /// Moves a piece of the effect and turns its forward axis.
    static void put(const Component& piece, Vec3 point, Vec3 forward);

    VfxData _data;
};

/// Something that a spell effect can play and stop.
class VfxReference : public Component {
public:
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

/// Particles, as the visual of a spell effect.
class ParticleSystemVfx final : public VfxReference {
public:
    Ref<ParticleSystem> _Vfx;

    static void describe(Type<ParticleSystemVfx>& type);

    void Play() override;
    void Stop() override;
};

/// A timeline, as the visual of a spell effect.
class PlayableVfx final : public VfxReference {
public:
    Ref<ClipPlayer> _Vfx;

    static void describe(Type<PlayableVfx>& type);

    void Play() override;
    void Stop() override;
};

/// An effect that stays at the source and faces the target.
class LocationVfx : public BaseVfx {
public:
    Ref<VfxReference> _LocationEffect;
    float _RadiusFactor = 0;         ///< Scale for each unit of radius.
    bool _IgnoreYDirection = false;  ///< It faces level.

    static void describe(Type<LocationVfx>& type);

    void Play(const VfxData& data) override;
    void Stop() override;
};

/// A location effect with a second visual on the ground.
class WindAoeVfx final : public LocationVfx {
public:
    Ref<Object> _GroundEffect;

    static void describe(Type<WindAoeVfx>& type);

    void Play(const VfxData& data) override;
};

}  // namespace kb::Drumlo::Vantiq
