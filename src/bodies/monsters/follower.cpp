/*
 * Steers an alien by the offset to its target: distance decides between walking and idling, and
 * the horizontal part sets the speed. Nothing runs once `aline` is no longer alive.
 */
#include "bodies/monsters/follower.h"

#include "bodies/alien/alien.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/scene/type.h"

namespace kb {

namespace {

constexpr float turningSpeed = 3;  ///< Units a second above which the alien faces the way it goes.

}  // namespace

void ENMYMANGER::describe(Type<ENMYMANGER>& type) {
    type.field("target", &ENMYMANGER::target).field("rb", &ENMYMANGER::rb).field("aline", &ENMYMANGER::aline);
    type.field("anim", &ENMYMANGER::anim).field("moveSpeed", &ENMYMANGER::moveSpeed);
    type.field("fireRate", &ENMYMANGER::fireRate).field("stoppingDistance", &ENMYMANGER::stoppingDistance);
    type.field("flowdis", &ENMYMANGER::flowdis);
}

void ENMYMANGER::onFrame() {
    if (!aline->live) return;
    // Without a target the offset is zero, which is not beyond a stopping distance of 1, so the
    // alien idles.
    const Vec2 way = target ? target->position() - position() : Vec2(0);
    const bool following = length(way) > stoppingDistance && length(way) <= flowdis;
    anim->play(following ? "wolking" : "idel");
    // A target 4 units to the right at a `moveSpeed` of 3 gives 12, and one to the left gives a
    // negative speed.
    if (following && clock().claim(lastshot, fireRate)) push(way.x * moveSpeed);
}

void ENMYMANGER::push(float speed) {
    for (const Ref<Body>& body : rb) {
        // The vertical velocity is kept so that a push does not cancel a fall or a jump.
        if (body) body->setVelocity({speed, body->velocity().y});
    }
    if (speed > turningSpeed) aline->shengfaceA();
    if (speed < -turningSpeed) aline->shengfaceb();
}

}  // namespace kb
