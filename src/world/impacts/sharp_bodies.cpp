/*
 * Turns contacts and overlaps into wounds on the alien part that the other collider carries. Two
 * of the classes act when a contact begins and weigh its impulse, while the third acts as long as
 * something stays in its trigger and is paced by a timer.
 */
#include "world/impacts/sharp_bodies.h"

#include "bodies/alien/alien.h"
#include "bodies/alien/alien_part.h"
#include "platform/physics/contact.h"
#include "platform/scene/type.h"

namespace kb {
namespace {

constexpr int gashSize = 8, punchSize = 7;  // Texels.

}  // namespace

void aglzim::describe(Type<aglzim>& type) {
    type.field("pow", &aglzim::pow);
}

void aglzim::onContactBegin(const Contact& contact) {
    // The threshold itself is harmless: with `pow` at 5, an impulse of 5 does nothing and 5.1
    // wounds.
    if (contact.impulse() <= pow) return;
    if (const Ref<AlineParts> part = contact.other.get<AlineParts>()) part->hit(contact.point(), gashSize, 1);
}

void LMNCHAR::describe(Type<LMNCHAR>& type) {
    type.field("fireRate", &LMNCHAR::fireRate).field("lastshot", &LMNCHAR::lastshot);
}

void LMNCHAR::onTriggerStay(Collider& other) {
    log().info("nice");
    // The timer belongs to the saw, not to the victim, so all that overlaps it shares one turn.
    if (!clock().claim(lastshot, fireRate)) return;
    if (const Ref<AlineParts> part = other.get<AlineParts>()) {
        // A trigger reports no contact point, so the wound goes where the collider is nearest to
        // the saw.
        part->hit(other.closestPoint(position()), gashSize, 1);
        part->_alin->minesdmeg(1);
    }
}

void TITINPQNCH::describe(Type<TITINPQNCH>& type) {
    type.field("vl", &TITINPQNCH::vl);
}

void TITINPQNCH::onContactBegin(const Contact& contact) {
    if (contact.impulse() <= vl || contact.other.object().tag != "titn") return;
    if (const auto part = contact.other.get<AlineParts>())
        part->hit(contact.other.closestPoint(position()), punchSize, 1);
}

}  // namespace kb
