/*
 * Governs shots once they exist: how they fly, what they do on impact and when they go. gojobulit
 * steers its own object each frame after Launch has set its course, and finds obstacles with an
 * overlap query. The others react to trigger or contact callbacks. PowerBulet and nijapower
 * recognise their owner by comparing parents, so a shot has to be placed under its owner's root
 * before it touches anything.
 */
#include "powers/projectiles.h"

#include "bodies/alien/alien.h"
#include "bodies/alien/alien_part.h"
#include "bodies/ragdoll/ragdoll_part.h"
#include "platform/audio/audio.h"
#include "platform/cutting/cuttable_sprite.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"
#include "world/terrain/terrain.h"

namespace kb {

void gojobulit::describe(Type<gojobulit>& type) {
    using T = gojobulit;
    type.field("speed", &T::speed).field("faceDirection", &T::faceDirection).field("gravity", &T::gravity);
    type.field("collisionRadius", &T::collisionRadius).field("collisionMask", &T::collisionMask);
    type.field("lifetime", &T::lifetime).field("isLaunched", &T::isLaunched).method("Launch", &T::Launch);
}

void gojobulit::Launch(Vec2 startPosition, Vec2 dir, float spd) {
    direction = unit(dir);
    isLaunched = true;
    lifeTimer = 0;
    // A speed of zero or less falls back to the field, so 0 flies at the default 10 and 12 flies
    // at 12.
    currentSpeed = spd > 0 ? spd : speed;
    place(startPosition);
}

void gojobulit::onFrame() {
    if (!isLaunched) return;
    const float delta = clock().delta;
    // Gravity gathers in the unnormalised direction and only the step is normalised, so the course
    // turns but the speed holds. With gravity 1, a flat (1, 0) becomes (1, -1) after a second, 45
    // degrees down.
    direction.y -= gravity * delta;
    place(position() + unit(direction) * (currentSpeed * delta));
    lifeTimer += delta;
    if (lifeTimer >= lifetime || physics().overlapCircle(position(), collisionRadius, collisionMask))
        object().setActive(false);
}

void gojobulit::place(Vec2 point) {
    object().setPosition3({point, 0});
    // A direction of almost no length has no useful angle, so the object keeps its last one.
    if (faceDirection && length(direction) > 0.01F) object().setAngle(angleOf(direction));
}

void PowerBulet::describe(Type<PowerBulet>& type) {
    type.field("smock", &PowerBulet::smock).field("ex", &PowerBulet::ex);
}

void PowerBulet::onTriggerEnter(Collider& other) {
    // This comes before the parent test, so a bullet with no hits left is ended even by its
    // owner's colliders.
    if (ex <= 0) return object().destroy();
    if (other.object().parent() == object().parent()) return;
    --ex;
    spawn(smock, position());
    if (const auto part = other.get<AlineParts>()) strike(*part);
    if (const auto terrain = other.get<tilemapexp>()) terrain->exptile(other.closestPoint(position()), 2, 2);
}

void PowerBulet::strike(AlineParts& part) const {
    Aline& alien = *part._alin;
    if (alien.titen) {
        // HP has to fall below zero: with 3 left, the fourth hit clears live.
        if (--alien.HP < 0) alien.live = false;
        part.hit(position(), 10, 1);
    } else if (const auto joint = part.get<Joint>()) {
        // A joint that bears no force gives way under the slightest load, so the physics does the
        // tearing.
        joint->setBreakForce(0);
    }
}

void nijapower::describe(Type<nijapower>& type) {
    type.field("splash", &nijapower::splash).field("triler", &nijapower::triler).field("sez", &nijapower::sez);
}

void nijapower::onCreate() {
    rb = get<Body>();
    object().destroy(20);
    onFrame();
}

void nijapower::onFrame() {
    if (rb && sez == 1) object().setAngle(angleOf(rb->velocity()));
}

void nijapower::onTriggerEnter(Collider& other) {
    if (sez != 1 || other.object().parent() == object().parent() || !other.get<CuttableSprite>()) return;
    // Cleared first, so that later triggers return early and onFrame stops turning the star.
    sez = 0;
    if (const auto sound = get<AudioSource>()) sound->play();
    if (triler) triler->setActive(false);
    // Without its body the star is no longer moved by the physics and can follow its new parent.
    if (rb) rb->remove();
    object().setParent(&other.object());
    if (const auto part = other.get<damgeparts>()) part->hit(other.closestPoint(position()));
    spawn(splash, position());
    get<CircleCollider>()->remove();
}

void colliderhitpower::describe(Type<colliderhitpower>& type) {
    type.field("exp", &colliderhitpower::exp);
}

void colliderhitpower::onContactBegin(const Contact&) {
    // Several contacts may arrive before the object is really gone; only the first may spawn the
    // effect.
    if (doomed()) return;
    spawn(exp, position());
    object().destroy();
}

void RACING::describe(Type<RACING>& type) {
    type.field("ind", &RACING::ind).method("Destroy", &RACING::Destroy);
}

Routine RACING::armLater() {
    const Ref<Collider> sp = get<Collider>();
    sp->setEnabled(false);
    co_await seconds(ind);
    sp->setEnabled(true);
}

}  // namespace kb
