/*
 * Shared help for blades: the push that carries one on into what it struck, and the overlap test
 * by which holds decide when to let go.
 */
#include "weapons/blades/blade.h"

#include "platform/physics/contact.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"

namespace kb {

void Blade::describe(Type<Blade>& type) {
    type.field("struck", &Blade::struck);
}

void Blade::followThrough(const Contact& contact) const {
    constexpr float share = 0.5F;
    // Needs at least one contact point. An impulse of 10 gives a blow of 5 along the normal,
    // applied in opposite directions to the two bodies.
    const Vec2 blow = contact.points.front().normal * (contact.impulse() * share);
    if (const auto own = contact.own.body()) own->addImpulseAt(-blow, contact.point());
    if (const auto other = contact.other.body()) other->addImpulseAt(blow, contact.point());
}

bool touches(const Ref<Collider>& collider, const Ref<Body>& body) {
    if (!collider || !body) return false;
    // Bodies are compared, not colliders, so touching any collider of a body made of several is
    // enough.
    return std::ranges::any_of(collider->overlaps(), [&](const Ref<Collider>& other) { return other->body() == body; });
}

void swords::describe(Type<swords>& type) {
    type.field("a", &swords::a).field("x", &swords::x);
}

void swords::onFrame() {
    if (const auto found = physics().overlapCircle(a->position(), x)) log().info("{}", found->object().name);
}

}  // namespace kb
