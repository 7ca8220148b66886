/*
 * Flies homing missiles and launches them in two ways, as one salvo at a list of targets or as a
 * burst at whatever a ray finds. Both launchers go through `launchAt()`, which spawns a missile
 * and calls `Initialize()`. That starts `MoveWithTransition()`, which steers until the swing is
 * over and then sets `isHoming`, the sign for `onFrame()` to take over and, once near enough, to
 * call `arrive()`.
 */
#include "weapons/missiles/homing_missiles.h"

#include "bodies/ragdoll/ragdoll.h"
#include "platform/graphics/renderer.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"

namespace kb {
namespace {

constexpr std::string_view markerName = "iro";

}  // namespace

void Missile::describe(Type<Missile>& type) {
    using T = Missile;
    type.field("speed", &T::speed).field("randomRange", &T::randomRange).field("sound", &T::sound);
    type.field("transitionDuration", &T::transitionDuration).field("destroyDistance", &T::destroyDistance);
    type.method("Initialize", &T::Initialize);
    type.field("target", &T::target).field("homingSpeed", &T::homingSpeed).field("isHoming", &T::isHoming);
}

void Missile::onCreate() {
    rb = get<Body>();
}

void Missile::Initialize(const Ref<Object>& newTarget, float /*randomDuration*/, float newHomingSpeed) {
    target = newTarget;
    homingSpeed = newHomingSpeed;
    // With the target toward (1, 0), a `randomRange` of 2 and a draw of (-0.8, 0), the sum is
    // (-0.6, 0), so the missile sets off straight away from it.
    run(MoveWithTransition(unit(unit(toTarget()) + random().insideUnitCircle() * randomRange)));
}

Routine Missile::MoveWithTransition(Vec2 randomDirection) {
    for (float transitionTimer = 0; transitionTimer < transitionDuration;) {
        // Without its target the missile is no longer steered: `isHoming` stays false, so
        // `onFrame()` does nothing either.
        if (!target) co_return;
        transitionTimer += clock().delta;
        // The blend is not brought back to length 1, so the missile slows while it turns. Halfway
        // between two directions at right angles its length is about 0.71, which makes a `speed`
        // of 5 about 3.5.
        fly(lerp(randomDirection, unit(toTarget()), clamp01(transitionTimer / transitionDuration)), speed);
        co_await nextFrame();
    }
    isHoming = true;
}

void Missile::onFrame() {
    if (!isHoming || !target) return;
    const Vec2 gap = toTarget();
    fly(unit(gap), homingSpeed);
    if (length(gap) <= destroyDistance) arrive(unit(gap));
}

void Missile::fly(Vec2 way, float pace) {
    // The missile points along its up axis, so a way at angle 0 needs a turn to -90.
    object().setAngle(angleOf(way) - 90);
    rb->setVelocity(way * pace);
}

void Missile::arrive(Vec2 way) {
    if (const auto marker = target->child(markerName)) marker->setActive(true);
    if (const auto body = target->above<Body>()) body->addForce(way * 190.F);
    spawn(sound, position());
    object().destroy();
}

void MissileBattery::describe(Type<MissileBattery>& type) {
    type.field("missilePrefab", &MissileBattery::missilePrefab).field("homingSpeed", &MissileBattery::homingSpeed);
}

Missile& MissileBattery::launchAt(const Ref<Object>& victim, Vec2 spot) const {
    Missile& missile = *spawn(missilePrefab, position())->get<Missile>();
    // Must come before `Initialize()`, which already uses `spot` through `toTarget()` to work out
    // the first direction.
    missile.spot = spot;
    missile.Initialize(victim, 0, homingSpeed);
    return missile;
}

void MissileLauncher::describe(Type<MissileLauncher>& type) {
    using T = MissileLauncher;
    type.base<MissileBattery>().field("target", &T::target).field("bo", &T::bo).field("ragdoll", &T::ragdoll);
    type.field("tile", &T::tile).method("hit", &T::hit);
    type.field("sout", &T::sout);
}

void MissileLauncher::hit() {
    // Sets `sout` in the same step as it reads it, so the salvo starts on the first call only.
    if (std::exchange(sout, true)) return bo.raise();
    run(fireSalvo());
    run(switchTileOn());
    if (ragdoll) ragdoll->super = true;
}

Routine MissileLauncher::fireSalvo() {
    // The loop runs over a copy, because the routine pauses between missiles and `target` could
    // change in the meantime. An empty entry is skipped without a pause.
    for (const Ref<Object>& victim : std::vector(target)) {
        if (!victim) continue;
        const Missile& missile = launchAt(victim);
        if (const auto marker = victim->child(markerName)) {
            missile.get<SpriteRenderer>()->sprite = marker->get<SpriteRenderer>()->sprite;
        }
        co_await seconds(0.05F);
    }
}

Routine MissileLauncher::switchTileOn() {
    co_await seconds(1.2F);
    // Tested only after the wait, since the object may have gone by then. Ten targets are served
    // in 0.45 seconds, well before this.
    if (tile) tile->setActive(true);
}

void Missilerocks::describe(Type<Missilerocks>& type) {
    using T = Missilerocks;
    type.base<MissileBattery>().field("missileCount", &T::missileCount, 0, 100).field("point", &T::point);
    type.method("hit", &T::hit);
}

void Missilerocks::hit() {
    const auto found = physics().rayCast(point->position(), point->position() - position());
    if (!found) return;
    // The origin of a stretch of terrain may lie anywhere, so for what cannot move the missiles go where the ray hit.
    const Vec2 spot = found->collider->body() ? Vec2(0) : found->point - found->object().position();
    // `toTarget()` adds `spot` back to the victim's origin: for terrain at (10, 0) struck at (13,
    // 2) it is (3, 2).
    run(fireBurst(&found->object(), spot));
}

Routine Missilerocks::fireBurst(Ref<Object> victim, Vec2 spot) {
    // The victim is tested again before each launch, so the burst ends early once it is gone.
    for (int i = 0; i < missileCount && victim; ++i) {
        launchAt(victim, spot);
        co_await seconds(0.1F);
    }
}

}  // namespace kb
