/*
 * A gun that hits at once, along a ray. On creation it takes its figures from a table or from the
 * custom fields. `Updateshoot` holds shots to the rate and calls `Shoot`, which casts the ray,
 * pushes the body it meets, kicks back and starts a routine that shows the tracer for a moment.
 */
#include "weapons/beams/preset_gun.h"

#include "platform/physics/physics.h"
#include "platform/scene/type.h"
#include "weapons/beams/beam_line.h"

namespace kb {

void Weapon2D::describe(Type<Weapon2D>& type) {
    using T = Weapon2D;
    type.field("weaponType", &T::weaponType)
        .field("customRange", &T::customRange)
        .field("customForce", &T::customForce);
    type.field("customRecoil", &T::customRecoil).field("customFireRate", &T::customFireRate);
    type.field("firePoint", &T::firePoint).field("aimPoint", &T::aimPoint).field("hitMask", &T::hitMask);
    type.field("rb", &T::rb).field("tracerTime", &T::tracerTime).field("tracerWidth", &T::tracerWidth);
    type.field("muzzleFlashPrefab", &T::muzzleFlashPrefab).field("hitEffectPrefab", &T::hitEffectPrefab);
    type.field("effectLife", &T::effectLife).field("audioSource", &T::audioSource).field("shootSound", &T::shootSound);
    type.field("volume", &T::volume).field("pitchRandom", &T::pitchRandom);
    type.method("Updateshoot", &T::Updateshoot).method("Shoot", &T::Shoot);
    type.field("bulletLine", &T::bulletLine).field("nextShootTime", &T::nextShootTime);
}

void Weapon2D::onCreate() {
    // The figures are copied here, so later changes to the custom fields have no effect on this
    // gun either.
    preset_ = SetupWeapon();
    bulletLine = get<LineRenderer>();
    if (bulletLine) bulletLine->setEnabled(false);
}

Weapon2D::Preset Weapon2D::SetupWeapon() const {
    // The order is range, force, recoil, rate: a shotgun reaches 12 units, pushes with 14, kicks
    // with 5 and fires 1.2 times a second.
    switch (weaponType) {
        case WeaponType::AK47: return {25, 7, 2, 10};
        case WeaponType::Shotgun: return {12, 14, 5, 1.2F};
        case WeaponType::Pistol: return {18, 5, 1.5F, 3.5F};
        case WeaponType::SMG: return {20, 4, 1, 14};
        case WeaponType::Rifle: return {30, 10, 3, 4};
        case WeaponType::Sniper: return {60, 25, 7, 0.8F};
        // Leaves the switch for the custom figures below.
        case WeaponType::Custom: break;
    }
    return {customRange, customForce, customRecoil, customFireRate};
}

void Weapon2D::Updateshoot() {
    if (clock().time < nextShootTime) return;
    // Counted from now and not from the time the shot was due, so a pause does not save up shots.
    // At 10 shots a second the next is due 0.1 seconds later.
    nextShootTime = clock().time + 1 / preset_.fireRate;
    Shoot();
}

void Weapon2D::Shoot() {
    // The shot runs from one point towards the other, so it needs both.
    if (!firePoint || !aimPoint) return;
    const Vec2 from = firePoint->position(), way = unit(aimPoint->position() - from);
    showEffect(muzzleFlashPrefab, from, firePoint->angle());
    if (audioSource && shootSound) {
        audioSource->pitch = random().real(pitchRandom.x, pitchRandom.y);
        audioSource->playOnce(shootSound, volume);
    }

    const auto hit = physics().rayCast(from, way, preset_.range, hitMask);
    if (hit) {
        showEffect(hitEffectPrefab, hit->point, angleOf(hit->normal));
        // Something without a body shows the hit effect but is not pushed. The push follows the
        // shot, not the surface.
        if (const auto body = hit->get<Body>()) body->addImpulse(way * preset_.force);
        log().info("Hit : {}", hit->object().name);
    }
    if (rb) {
        rb->addImpulse(-way * preset_.recoil);
        // The twist goes either way at random: for the sniper's recoil of 7, between -7 and 7.
        rb->addTorque(random().real(-preset_.recoil, preset_.recoil));
    }
    // After a miss the tracer is drawn to the full range.
    if (bulletLine) run(trace(from, hit ? hit->point : from + way * preset_.range));
}

void Weapon2D::showEffect(const Template& effect, Vec2 where, float angle) const {
    if (const auto shown = spawn(effect, where, angle)) shown->destroy(effectLife);
}

Routine Weapon2D::trace(Vec2 from, Vec2 to) {
    // The points are laid before the line is shown, or it would appear where the last shot went.
    layLine(*bulletLine, {from, to});
    bulletLine->startWidth = bulletLine->endWidth = tracerWidth;
    bulletLine->setEnabled(true);
    // All shots share one line, and each routine switches it off at its end, so `tracerTime`
    // should stay below the time between shots. The SMG fires about every 0.071 seconds, which
    // leaves room for 0.04.
    co_await seconds(tracerTime);
    bulletLine->setEnabled(false);
}

}  // namespace kb
