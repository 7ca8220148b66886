/*
 * Moves the particle systems of two spell effects between a source and a target, and pushes the
 * bodies found where they hit. Play hands over to a routine that advances one step a frame and
 * asks _data for the target each time. The beam strikes in Stop, when it ends, but the projectile
 * strikes inside its routine, on arrival. Both use the same search for victims and the same
 * impulse, which grows with the distance from source to target.
 */
#include "effects/striking_spells.h"

#include "platform/graphics/particles.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"
#include "world/terrain/terrain.h"

namespace kb::Drumlo::Vantiq {

void StrikingVfx::describe(Type<StrikingVfx>& type) {
    using T = StrikingVfx;
    type.base<BaseVfx>().field("_CastEffect", &T::_CastEffect).field("_HitEffect", &T::_HitEffect);
    type.field("forc", &T::forc).field("perant", &T::perant);
}

std::vector<Ref<Collider>> StrikingVfx::victims(Vec2 center, float radius) const {
    auto found = physics().overlapCircleAll(center, radius);
    std::erase_if(found, [this](const Ref<Collider>& collider) { return collider->object().isWithin(perant); });
    return found;
}

void StrikingVfx::show(ParticleSystem& piece, Vec3 point, Vec3 forward) {
    // Placed first, so that the piece is already at its point when it becomes active and starts to
    // play.
    put(piece, point, forward);
    piece.object().setActive(true);
    piece.play();
}

void BeamVfx::describe(Type<BeamVfx>& type) {
    using T = BeamVfx;
    type.base<StrikingVfx>().field("_BeamBodyEffect", &T::_BeamBodyEffect).field("_BodyTip", &T::_BodyTip);
    type.field("_ScaleSpeed", &T::_ScaleSpeed).field("larg", &T::larg);
}

void BeamVfx::Play(const VfxData& data) {
    BaseVfx::Play(data);
    // Has to be set before the routine runs, which takes the duration of the growth from it. A
    // length of 10 at a _ScaleSpeed of 20 grows for half a second.
    _Length = length(data.span());
    run(shine());
}

Routine BeamVfx::shine() {
    // Stop ends only the emission, so the object may still be active from an earlier cast.
    _HitEffect->object().setActive(false);
    for (const auto& piece : {_CastEffect, _BeamBodyEffect, _BodyTip}) show(*piece, _data.Source(), _data.span());

    // Needs a _ScaleSpeed above 0 to finish. A length of 0 skips the growth.
    for (float grown = 0; grown < _Length; grown += clock().delta * _ScaleSpeed) {
        stretch(clamp01(grown / _Length));
        co_await nextFrame();
    }
    show(*_HitEffect, _data.Target(), -_data.span());
    // Has no end of its own: it keeps the full beam laid between source and target, frame after
    // frame.
    while (true) {
        stretch(1);
        put(*_HitEffect, _data.Target(), -_data.span());
        co_await nextFrame();
    }
}

void BeamVfx::stretch(float share) const {
    const Vec3 source = _data.Source(), span = _data.span();
    put(*_CastEffect, source, span);
    put(*_BeamBodyEffect, source, span);
    Object& body = _BeamBodyEffect->object();
    // Only the depth changes. The body is one unit long, so a span of 8 at a share of 0.25 gives a
    // depth of 2, and the tip goes to the same point.
    body.setLocalScale({Vec2(body.localScale()), length(span) * share});
    _BodyTip->object().setPosition3(source + span * share);
}

void BeamVfx::Stop() {
    BaseVfx::Stop();
    for (const auto& piece : {_BeamBodyEffect, _CastEffect, _HitEffect, _BodyTip}) piece->stopEmitting();
    log().info("bolimazssx");
    for (const Ref<Collider>& victim : victims(_HitEffect->position(), larg)) {
        // The two checks are independent: a victim with both components is handled by both.
        if (const auto terrain = victim->get<tilemapexp>()) terrain->exptile(_data.Target(), 7, 5);
        if (const auto body = victim->get<Body>()) {
            log().info("{}", body->object().name);
            body->addImpulse(impulse());
        }
    }
}

void ProjectileVfx::describe(Type<ProjectileVfx>& type) {
    using T = ProjectileVfx;
    type.base<StrikingVfx>().field("_ProjectileEffect", &T::_ProjectileEffect).field("_FlySpeed", &T::_FlySpeed);
    type.field("_FlyCurve", &T::_FlyCurve).field("_FlyCurveStrength", &T::_FlyCurveStrength);
    type.field("_FlyCurveDirection", &T::_FlyCurveDirection);
    type.field("_RandomizeFlyCurveDirection", &T::_RandomizeFlyCurveDirection);
    type.field("_ProjectileFlyDelay", &T::_ProjectileFlyDelay);
    type.field("_ProjectileDeactivateDelay", &T::_ProjectileDeactivateDelay);
}

void ProjectileVfx::Play(const VfxData& data) {
    BaseVfx::Play(data);
    run(fly());
}

Routine ProjectileVfx::fly() {
    show(*_CastEffect, _data.Source(), _data.span());
    co_await seconds(_ProjectileFlyDelay);

    // Read once, after the delay, from where the cast effect is by then. The path keeps this
    // start, though its end follows the target.
    const Vec3 start = _CastEffect->object().position3();
    show(*_ProjectileEffect, start, _data.span());
    if (_RandomizeFlyCurveDirection) _FlyCurveDirection = {random().real(-1, 1), random().real(-1, 1)};
    // Brought to unit length so that the curve and its strength alone set the size of the bulge.
    _FlyCurveDirection = unit(_FlyCurveDirection);
    // With a _FlySpeed of 2, the share after half a second is 0.25. It stays below 1, so strike
    // does the last step onto the target. A _FlySpeed of 0 skips the loop and its division.
    for (float flown = 0; flown < _FlySpeed; flown += clock().delta) {
        const float share = flown / _FlySpeed;
        const Vec3 bulge{_FlyCurveDirection * _FlyCurve.at(share) * _FlyCurveStrength, 0};
        const Vec3 point = lerp(start, _data.Target(), share) + bulge;
        // Faces along the step from the last frame's position. The first frame has no step yet.
        put(*_ProjectileEffect, point, flown > 0 ? point - _ProjectileEffect->object().position3() : Vec3(0));
        co_await nextFrame();
    }

    strike();
    co_await seconds(_ProjectileDeactivateDelay);
    _ProjectileEffect->object().setActive(false);
}

void ProjectileVfx::strike() const {
    const Vec3 target = _data.Target();
    // Must come before the projectile is moved to the target, since the direction back along the
    // flight is taken from its position.
    show(*_HitEffect, target, _ProjectileEffect->object().position3() - target);
    _ProjectileEffect->object().setPosition3(target);
    _ProjectileEffect->stopEmitting();
    for (const Ref<Collider>& victim : victims(target, 0.3F)) {
        if (const auto body = victim->get<Body>()) {
            log().info("{}", _data.span());
            body->addImpulse(impulse());
        }
    }
}

void ProjectileVfx::Stop() {
    BaseVfx::Stop();
    // No strike here, unlike the beam's: that belongs to the arrival.
    for (const auto& piece : {_HitEffect, _ProjectileEffect, _CastEffect}) piece->stopEmitting();
}

}  // namespace kb::Drumlo::Vantiq
