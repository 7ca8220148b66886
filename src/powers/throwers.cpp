/*
 * Creates shots and sets them going in two ways. The Thrower family adds an impulse to the shot's
 * Body, while builttrans hands the course to gojobulit::Launch. Either way the shot is spawned
 * under the owner first, and only then is ign called, so that the shot is there to be included.
 */
#include "powers/throwers.h"

#include "bodies/shared/self_collision.h"
#include "platform/physics/body.h"
#include "platform/scene/type.h"
#include "powers/projectiles.h"

namespace kb {

void Thrower::describe(Type<Thrower>& type) {
    type.field("_blu", &Thrower::_blu).field("dir", &Thrower::dir).field("_forc", &Thrower::_forc);
}

void Thrower::throwFrom(Vec2 start) const {
    const auto shot = spawn(_blu, start, 0, object().grandparent());
    const auto body = shot ? shot->get<Body>() : nullptr;
    // The aim is measured from this object, not from start, which gives icepowr a direction
    // although its shot starts at dir itself. With _forc 2 and dir 3 units away, the impulse is 6.
    if (body && dir) body->addImpulse((dir->position() - position()) * _forc);
}

void BOLTOPER::describe(Type<BOLTOPER>& type) {
    type.base<Thrower>().field("fireRate", &BOLTOPER::fireRate).field("lastshot", &BOLTOPER::lastshot);
    type.field("ign", &BOLTOPER::ign).method("shoot", &BOLTOPER::shoot);
}

void BOLTOPER::shoot() {
    if (!object().active() || !clock().claim(lastshot, fireRate)) return;
    throwFrom(position());
    if (ign) ign->ign();
}

void icepowr::describe(Type<icepowr>& type) {
    type.base<Thrower>().field("bolpower", &icepowr::bolpower);
    type.method("activ", &icepowr::activ).method("shoot", &icepowr::shoot);
}

void icepowr::activ() {
    if (!object().active() || pow) return;
    log().info("rasing");
    pow = spawn(bolpower, dir->position(), 0, &object());
    run(charge());
}

Routine icepowr::charge() {
    co_await seconds(5);
    // Emptying pow lets activ charge again. The shot follows even if the charge has already gone.
    if (const auto spent = std::exchange(pow, nullptr)) spent->destroy();
    shoot();
}

void icepowr::shoot() {
    throwFrom(dir->position());
}

void builttrans::describe(Type<builttrans>& type) {
    using T = builttrans;
    type.field("rocketPrefab", &T::rocketPrefab).field("firePoint", &T::firePoint).field("dirap", &T::dirap);
    type.field("p", &T::p).field("launchSpeed", &T::launchSpeed).field("fireRate", &T::fireRate);
    type.method("Attack", &T::Attack);
}

void builttrans::Attack() {
    // At 2 shots a second the wait is 0.5 seconds. The timer starts at zero, so the first shot
    // waits too.
    if (shootTimer < 1 / fireRate) return;
    shootTimer = 0;
    const auto bullet = spawn(rocketPrefab, position(), 0, p);
    if (const auto owner = p->get<IGNORCOLEDER>()) owner->ign();
    // Launch moves the bullet to firePoint and uses only the direction of the aim, not its
    // distance. The prefab has to carry a gojobulit, as the result is not tested.
    bullet->get<gojobulit>()->Launch(firePoint->position(), dirap->position() - firePoint->position(), launchSpeed);
}

void newprojectailpower::describe(Type<newprojectailpower>& type) {
    using T = newprojectailpower;
    type.field("FirePoint", &T::FirePoint).field("Prefab", &T::Prefab).method("shoot", &T::shoot);
}

}  // namespace kb
