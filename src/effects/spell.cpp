/*
 * Gives spell effects their life cycle and two ways to show a visual in place. BaseVfx::Play keeps
 * the data and schedules both the stop and the removal; Stop ends the routines and sets the
 * shorter farewell delay. Derived effects call the base version first and then work their visual,
 * which LocationVfx reaches through VfxReference, be it particles or a timeline.
 */
#include "effects/spell.h"

#include "platform/animation/animator.h"
#include "platform/graphics/particles.h"
#include "platform/scene/type.h"

namespace kb::Drumlo::Vantiq {

void BaseVfx::describe(Type<BaseVfx>& type) {
    type.field("_SafetyDestroy", &BaseVfx::_SafetyDestroy).field("_DestoyDelay", &BaseVfx::_DestoyDelay);
    // Play schedules the stop by this name, so the two must match. The call through the pointer is
    // virtual and reaches the override of a derived effect.
    type.method("Stop", &BaseVfx::Stop);
}

void BaseVfx::Play(const VfxData& data) {
    _data = data;
    // With a duration of 5, a limit of 2 becomes 7 and a limit of 6 stays. The field keeps the
    // sum, so a replay of equal length adds nothing.
    if (_SafetyDestroy < data.Duration()) _SafetyDestroy += data.Duration();
    object().destroy(_SafetyDestroy);
    callAfter("Stop", data.Duration());
    // Clears what an earlier play left running. A derived effect must start its own routines after
    // this call.
    stopRoutines();
}

void BaseVfx::Stop() {
    stopRoutines();
    object().destroy(_DestoyDelay);
}

void BaseVfx::put(const Component& piece, Vec3 point, Vec3 forward) {
    piece.object().setPosition3(point);
    piece.object().face(forward);
}

void ParticleSystemVfx::describe(Type<ParticleSystemVfx>& type) {
    type.field("_Vfx", &ParticleSystemVfx::_Vfx);
    type.method("Play", &ParticleSystemVfx::Play).method("Stop", &ParticleSystemVfx::Stop);
}

void ParticleSystemVfx::Play() {
    _Vfx->play();
}

void ParticleSystemVfx::Stop() {
    _Vfx->stopEmitting();
}

void PlayableVfx::describe(Type<PlayableVfx>& type) {
    type.field("_Vfx", &PlayableVfx::_Vfx);
    type.method("Play", &PlayableVfx::Play).method("Stop", &PlayableVfx::Stop);
}

void PlayableVfx::Play() {
    _Vfx->play();
}

void PlayableVfx::Stop() {
    _Vfx->stopPlaying();
}

void LocationVfx::describe(Type<LocationVfx>& type) {
    using T = LocationVfx;
    type.base<BaseVfx>().field("_LocationEffect", &T::_LocationEffect).field("_RadiusFactor", &T::_RadiusFactor);
    type.field("_IgnoreYDirection", &T::_IgnoreYDirection);
}

void LocationVfx::Play(const VfxData& data) {
    BaseVfx::Play(data);
    Vec3 forward = data.span();
    // Dropping the height turns a span of (3, 4, 0) into (3, 0, 0), so the effect does not tilt
    // toward a higher or lower target.
    if (_IgnoreYDirection) forward.y = 0;
    _LocationEffect->object().setLocalScale(Vec3(_RadiusFactor * data.Radius()));
    put(*_LocationEffect, data.Source(), forward);
    _LocationEffect->object().setActive(true);
    _LocationEffect->Play();
}

void LocationVfx::Stop() {
    BaseVfx::Stop();
    _LocationEffect->Stop();
}

void WindAoeVfx::describe(Type<WindAoeVfx>& type) {
    type.base<LocationVfx>().field("_GroundEffect", &WindAoeVfx::_GroundEffect);
}

void WindAoeVfx::Play(const VfxData& data) {
    LocationVfx::Play(data);
    // Read once, at the start. Data without a ground puts the piece at the origin.
    _GroundEffect->setPosition3(data.Ground());
}

}  // namespace kb::Drumlo::Vantiq
