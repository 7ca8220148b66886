/*
 * Three beams that cast a ray in each frame while they are on and act on the first thing it meets.
 * Two push its body directly, and `lasermangemntlami` starts a blast there through `DelayForce`.
 * All of them use `showAt` to move their effect objects along with the beam and to hide them,
 * though the last class spawns its effects itself while the others are given theirs.
 */
#include "weapons/beams/push_beams.h"

#include "platform/input/input.h"
#include "platform/scene/type.h"
#include "weapons/beams/beam_line.h"

namespace kb {
namespace {

/// Shows the object at the point, or with none hides it.
void showAt(const Ref<Object>& effect, std::optional<Vec2> where) {
    // Lets callers pass effects that were not set.
    if (!effect) return;
    // Moved before it is shown, so that it does not appear at its old place first.
    if (where) effect->setPosition3({*where, 0});
    effect->setActive(where.has_value());
}

}  // namespace

void ContinuousLaser2D::describe(Type<ContinuousLaser2D>& type) {
    using T = ContinuousLaser2D;
    type.field("firePoint", &T::firePoint).field("targetPoint", &T::targetPoint).field("hitMask", &T::hitMask);
    type.field("laserBeams", &T::laserBeams).field("rb", &T::rb).field("range", &T::range);
    type.field("recoilPerSecond", &T::recoilPerSecond).field("pushForcePerSecond", &T::pushForcePerSecond);
    type.field("muzzleFlashPrefab", &T::muzzleFlashPrefab).field("hitEffectPrefab", &T::hitEffectPrefab);
    type.method("ButtonDown", &T::ButtonDown).method("ButtonUp", &T::ButtonUp);
    // The second pair of names leads to the same two methods, so callers may use either.
    type.method("StartLaser", &T::ButtonDown).method("StopLaser", &T::ButtonUp).field("firing", &T::firing);
}

void ContinuousLaser2D::setFiring(bool on) {
    firing = on;
    for (const Ref<LineRenderer>& beam : laserBeams) {
        if (beam) beam->setEnabled(on);
    }
    // Switching on leaves the effects alone, because only `onFrame` knows where they belong. It
    // places them in the next frame that fires.
    if (on) return;
    showAt(muzzleFlashPrefab, {});
    showAt(hitEffectPrefab, {});
}

void ContinuousLaser2D::onFrame() {
    if (!firing) return;
    const Vec2 start = firePoint->position();
    const Vec2 way = targetPoint ? unit(targetPoint->position() - start) : firePoint->right();
    const auto hit = physics().rayCast(start, way, range, hitMask);
    // The push is shared out over the frames: 18 a second makes 0.36 in a frame of 0.02 seconds,
    // and the sum over a second is the same at any frame rate.
    if (const auto body = hit ? hit->get<Body>() : nullptr)
        body->addImpulse(way * (pushForcePerSecond * clock().delta));
    if (rb) rb->addForce(-way * (recoilPerSecond * clock().delta));

    for (const Ref<LineRenderer>& beam : laserBeams) {
        if (beam) layLine(*beam, {start, hit ? hit->point : start + way * range});
    }
    // The beam may leave its target while still firing, and then the effect must go.
    showAt(hitEffectPrefab, hit ? std::optional(hit->point) : std::nullopt);
    showAt(muzzleFlashPrefab, start);
}

void lasermangemntlami::describe(Type<lasermangemntlami>& type) {
    using T = lasermangemntlami;
    type.base<RayFan>().field("dir", &T::dir).field("fireRate", &T::fireRate).field("pow_hit", &T::pow_hit);
    type.field("a", &T::a).field("b", &T::b).field("lin", &T::lin).field("lin2", &T::lin2);
    type.method("on", &T::on).method("shoot", &T::shoot);
}

void lasermangemntlami::onFrame() {
    // Set anew in every frame, since `pow_hit` is a public field that can change without a call to
    // `on`.
    a->setActive(pow_hit);
    lin->setEnabled(pow_hit);
    lin2->setEnabled(pow_hit);
    // `shoot` places or hides `b` itself, so it needs hiding here only while the beam is off.
    pow_hit ? shoot() : showAt(b, {});
}

void lasermangemntlami::shoot() {
    const auto hit = physics().rayCast(position(), dir->position() - position(), 100, Mask);
    if (!hit) return showAt(b, {});
    showAt(b, hit->point);
    layLine(*lin, {a->position(), hit->point});
    layLine(*lin2, {a->position(), hit->point});
    // Just off the surface: from inside, every ray would end at once on the same body, and the pushes would cancel out.
    if (clock().time > lastshot + fireRate) run(DelayForce(hit->point + hit->normal * 0.05F));
    // Moves on with every step that touches something, after the test above. With a `fireRate` of
    // 0.5, a beam that touches without a break blasts once; if it loses touch at 3.0 and finds it
    // again at 3.6, it blasts again, but not at 3.3. With 0 it blasts in each frame.
    lastshot = clock().time;
}

void LaserPushContinuous_NoLine::describe(Type<LaserPushContinuous_NoLine>& type) {
    using T = LaserPushContinuous_NoLine;
    type.field("laserRange", &T::laserRange).field("pushForce", &T::pushForce).field("pressed", &T::pressed);
    type.field("laserDirection", &T::laserDirection).field("startEffect", &T::startEffect);
    type.field("hitEffect", &T::hitEffect);
}

void LaserPushContinuous_NoLine::onFrame() {
    // Runs in every idle frame, so `removeEffects` has to cope with there being nothing to remove.
    if (!pressed && !input().key("K").held) return removeEffects();
    // Only the direction of `laserDirection` counts; its length does not stretch the beam.
    const Vec2 origin = position(), way = unit(laserDirection);
    const auto hit = physics().rayCast(origin, way, laserRange);
    if (const auto body = hit ? hit->get<Body>() : nullptr)
        body->addForce(unit(hit->point - origin) * (pushForce * clock().delta));
    keepAt(liveStart_, startEffect, origin);
    // Unlike the beam with lines, this one keeps its end effect after a miss and shows it at the
    // full range.
    keepAt(liveHit_, hitEffect, hit ? hit->point : origin + way * laserRange);
}

void LaserPushContinuous_NoLine::keepAt(Ref<Object>& live, const Template& effect, Vec2 where) const {
    // Spawned once and then only moved. `live` is a reference, so the new object ends up in the
    // member that `removeEffects` reads.
    if (!live) live = spawn(effect, where);
    showAt(live, where);
}

void LaserPushContinuous_NoLine::removeEffects() {
    if (liveStart_) liveStart_->destroy();
    if (liveHit_) liveHit_->destroy();
}

}  // namespace kb
