/*
 * Swaps breakable things for their pieces when a contact's impulse exceeds their threshold.
 * DestObjict and EXPWAL reveal a broken version they already carry, while wall spawns its pieces
 * from a template and has postionforc throw them. Each path first checks whether the object is
 * already doomed, so several contacts break it only once.
 */
#include "world/breakables/breakables.h"

#include "platform/physics/contact.h"
#include "platform/scene/type.h"

namespace kb {
namespace {

/// Leaves the broken version in the place of the whole, as a child of the holder.
void swapForPieces(Object& whole, const Ref<Object>& broken, const Ref<Object>& holder) {
    // Without this check, a second hard contact before the object is gone would repeat the swap.
    if (whole.doomed()) return;
    // The broken version is a child of the whole, so it must move out before the whole is
    // destroyed or it would go with it.
    broken->setParent(holder);
    broken->setActive(true);
    whole.destroy();
}

}  // namespace

void DestObjict::describe(Type<DestObjict>& type) {
    type.field("part", &DestObjict::part).field("implus", &DestObjict::implus);
    type.method("exp", &DestObjict::exp).method("starexp", &DestObjict::starexp).method("sat", &DestObjict::starexp);
}

void DestObjict::exp() {
    swapForPieces(object(), part, find("trash"));
}

Routine DestObjict::sat(float delay) {
    co_await seconds(delay);
    exp();
}

void DestObjict::onContactBegin(const Contact& contact) {
    if (contact.impulse() > implus) exp();
}

void EXPWAL::describe(Type<EXPWAL>& type) {
    type.field("powr", &EXPWAL::powr).field("_parts", &EXPWAL::_parts).method("exp", &EXPWAL::exp);
}

void EXPWAL::exp() {
    swapForPieces(object(), _parts, find("world"));
}

void EXPWAL::onContactBegin(const Contact& contact) {
    if (contact.impulse() > powr) exp();
}

void wall::describe(Type<wall>& type) {
    type.field("pwer", &wall::pwer).field("parts", &wall::parts).method("explo", &wall::explo);
}

void wall::explo(Vec2 point, float strength) {
    if (doomed()) return;
    const auto pieces = spawn(parts, position(), object().angle(), find("world"));
    pieces->setLocalScale(object().pose().scale);
    const auto body = get<Body>();
    // A wall without a body counts as standing still; one that was moving hands its velocity on to
    // the pieces.
    pieces->get<postionforc>()->add(body ? body->velocity() : Vec2(0), point, strength);
    object().destroy();
}

void wall::onContactBegin(const Contact& contact) {
    constexpr float rammingStrength = 5;
    // The tank shatters the wall at any impulse, however gentle the touch.
    if (contact.impulse() > pwer || contact.other.object().name == "tank") explo(contact.point(), rammingStrength);
}

void postionforc::describe(Type<postionforc>& type) {
    type.method("add", &postionforc::add);
}

void postionforc::add(Vec2 velocity, Vec2 point, float strength) {
    for (const auto& piece : allUnder<Body>()) {
        piece->setVelocity(velocity);
        if (strength <= 0) continue;
        // The offset from the point gives both direction and size: at strength 6, a piece 2 units
        // to the right gets a push to the right of 4 to 12. With strength 0 or less, the pieces
        // just keep the velocity.
        piece->addImpulse((piece->position() - point) * random().real(strength / 3, strength));
        piece->addTorque(static_cast<float>(random().whole(0, 70)));
    }
}

}  // namespace kb
