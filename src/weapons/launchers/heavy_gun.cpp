/*
 * Fires a heavy bullet and handles what it runs into. `BIGwap::shoot()` spawns the bullet, gives
 * it the gun's own hit effect and pushes it through `bmng::add()`; from then on `onTriggerEnter()`
 * counts its entries in `hp` and wounds, digs or ends the bullet.
 */
#include "weapons/launchers/heavy_gun.h"

#include "bodies/alien/alien.h"
#include "bodies/alien/alien_part.h"
#include "platform/graphics/camera.h"
#include "platform/physics/collider.h"
#include "platform/scene/type.h"
#include "world/terrain/terrain.h"

namespace kb {
namespace {

constexpr int woundSize = 10;  // Texels.

}  // namespace

void BIGwap::describe(Type<BIGwap>& type) {
    type.field("_bulet", &BIGwap::_bulet).field("shell", &BIGwap::shell).field("particel", &BIGwap::particel);
    type.field("pa", &BIGwap::pa).field("pb", &BIGwap::pb).field("forc", &BIGwap::forc);
    type.field("fireRate", &BIGwap::fireRate).field("lastshot", &BIGwap::lastshot);
    type.field("magn", &BIGwap::magn).field("rou", &BIGwap::rou);
    type.field("fedin", &BIGwap::fedin).field("fedout", &BIGwap::fedout).method("shoot", &BIGwap::shoot);
}

void BIGwap::shoot() {
    if (!clock().claim(lastshot, fireRate)) return;
    spawn(shell, pa->position(), pa->angle());
    camera().shake(magn, rou, fedin, fedout);
    const Vec2 aim = pb->position() - pa->position();
    log().info("{}", aim);
    const auto bullet = spawn(_bulet, pa->position())->get<bmng>();
    bullet->partecl = particel;
    // Aim points 2 units away with a `forc` of 3 give an impulse of 6.
    bullet->add(aim * forc);
}

void bmng::describe(Type<bmng>& type) {
    type.field("rb", &bmng::rb).field("partecl", &bmng::partecl).field("hp", &bmng::hp).method("add", &bmng::add);
}

void bmng::add(Vec2 dir) {
    rb->addImpulse(dir);
}

void bmng::onTriggerEnter(Collider& other) {
    if (--hp <= 0) object().destroy();
    // `destroy()` does not leave this method, so this test does. From an `hp` of 5, four entries
    // take effect and the fifth brings it to 0 and stops here.
    if (doomed()) return;
    spawn(partecl, position());
    if (const auto part = other.get<AlineParts>(); part && !part->_alin->titen) {
        // An alien at 0 still lives: from an `HP` of 1 it takes two hits, to 0 and then to -1.
        if (--part->_alin->HP < 0) part->_alin->live = false;
        part->hit(position(), woundSize, 1);
    }
    if (const auto terrain = other.get<tilemapexp>()) {
        terrain->exptile(other.closestPoint(position()), 2, 2);
        object().destroy();
    }
}

}  // namespace kb
