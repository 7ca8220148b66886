/*
 * Launches projectiles by spawning a template and giving its body one impulse, so the template
 * must carry a `Body`. The bazooka and `shotgunscript` first claim a turn from the clock;
 * `boomeffectmanger` has no such limit and switches its object off instead. `INCIDEBOOM` spawns on
 * a timer, without a push.
 */
#include "weapons/launchers/launchers.h"

#include "bodies/shared/self_collision.h"
#include "platform/audio/audio.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/type.h"
#include "weapons/explosives/bombs.h"

namespace kb {

void bazokamanger::describe(Type<bazokamanger>& type) {
    using T = bazokamanger;
    type.field("bulit", &T::bulit).field("point", &T::point).field("dir", &T::dir).field("forc", &T::forc);
    type.field("fireRate", &T::fireRate).field("_audio", &T::_audio).field("ign", &T::ign).method("shoot", &T::shoot);
}

void bazokamanger::shoot() {
    if (!clock().claim(lastshot, fireRate)) return;
    if (_audio) _audio->play();
    // The rocket takes the launcher's angle, while its push below follows the line from `point` to
    // `dir`.
    const auto rocket = spawn(bulit, point->position(), object().angle());
    if (ign) ign->ignone(rocket->get<Collider>());
    rocket->get<Body>()->addImpulse((dir->position() - point->position()) * forc);
}

void bazokabolit::describe(Type<bazokabolit>& type) {
    type.field("exp", &bazokabolit::exp);
}

void bazokabolit::onContactBegin(const Contact& /*contact*/) {
    exp->explod();
}

void shotgunscript::describe(Type<shotgunscript>& type) {
    using T = shotgunscript;
    type.field("_blu", &T::_blu).field("po", &T::po).field("dir", &T::dir).field("_forc", &T::_forc);
    type.field("fireRate", &T::fireRate).field("lastshot", &T::lastshot);
    type.method("shoot", &T::shoot).method("lookat", &T::lookat);
}

void shotgunscript::shoot() {
    if (!clock().claim(lastshot, fireRate)) return;
    const auto projectile = spawn(_blu, po->position(), lookat(dir->position(), po->position()));
    // The angle is taken from the muzzle but the push from the launcher's origin. With the origin
    // at (0, 0), the muzzle at (1, 0), the aim point at (3, 0) and a `_forc` of 2, the impulse is
    // (6, 0), not (4, 0).
    projectile->get<Body>()->addImpulse((dir->position() - position()) * _forc);
}

void boomeffectmanger::describe(Type<boomeffectmanger>& type) {
    using T = boomeffectmanger;
    type.field("bulit", &T::bulit).field("p", &T::p).field("forc", &T::forc).field("dir", &T::dir);
    type.method("shoot", &T::shoot);
}

void boomeffectmanger::shoot() {
    dir = p->position() - position();
    spawn(bulit, position())->get<Body>()->addImpulse(dir * forc);
    object().setActive(false);
}

void INCIDEBOOM::describe(Type<INCIDEBOOM>& type) {
    type.field("objectToSpawn", &INCIDEBOOM::objectToSpawn).field("spawnInterval", &INCIDEBOOM::spawnInterval);
    type.method("SpawnObject", &INCIDEBOOM::SpawnObject);
}

void INCIDEBOOM::onFrame() {
    timer += clock().delta;
    if (timer < spawnInterval) return;
    SpawnObject();
    // Time beyond the interval is dropped: with an interval of 1 and frames of 0.4 seconds, a copy
    // comes every 1.2 seconds. A long frame still leaves just one.
    timer = 0;
}

}  // namespace kb
