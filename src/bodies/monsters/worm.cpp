/*
 * Lets a worm bleed, go limp and bite. Switching a segment off does the killing, because
 * `onDisable` then makes it heavier, while the bite is a joint that stays off until prey is found.
 */
#include "bodies/monsters/worm.h"

#include "platform/physics/contact.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"

namespace kb {

void WORM::describe(Type<WORM>& type) {
    type.base<Muscle>().field("pont", &WORM::pont).field("worm", &WORM::worm).field("blood", &WORM::blood);
    type.field("wtrblod", &WORM::wtrblod);
    type.method("splash", &WORM::splash).method("enabelworm", &WORM::enabelworm);
}

void WORM::splash(Vec2 pos) {
    spawn(blood, pos);
    // The effect above shows for any hit, but a decal needs a point inside the collider and room
    // left, so a segment takes three at most.
    if (indexblood == 0 || !get<Collider>()->contains(pos)) return;
    spawn(wtrblod, pos, 0, &object());
    --indexblood;
}

void WORM::enabelworm() {
    for (const Ref<WORM>& segment : worm) {
        if (segment) segment->setEnabled(false);
    }
}

void WORM::onDisable() {
    if (const auto segment = get<Body>()) segment->setGravityScale(3);
}

void addworm::describe(Type<addworm>& type) {
    type.field("pointA", &addworm::pointA).field("pointB", &addworm::pointB).field("_fix", &addworm::_fix);
    type.field("onBite", &addworm::onBite);
}

void addworm::onContactBegin(const Contact& contact) {
    // A bite into something that has since been destroyed holds nothing.
    if (!enabled() || (_fix->enabled() && _fix->connectedBody())) return;
    const auto prey = contact.other.body();
    // Touching is not enough: the prey needs a body, and something must cross the line between the
    // jaws.
    if (!prey || !physics().lineCast(pointA->position(), pointB->position())) return;
    // The prey is connected before the joint is switched on, so the joint never acts without it.
    _fix->setConnectedBody(prey);
    _fix->setEnabled(true);
    onBite.raise();
}

}  // namespace kb
