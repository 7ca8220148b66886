/*
 * Works with fixed joints on contact: one component replaces a struck car panel with a dented one
 * on the same weld, the other welds itself to characters that bump into it.
 */
#include "world/breakables/welded_parts.h"

#include "bodies/shared/self_collision.h"
#include "platform/physics/contact.h"
#include "platform/physics/joint.h"
#include "platform/scene/type.h"

namespace kb {

void carmanger::describe(Type<carmanger>& type) {
    type.field("ins", &carmanger::ins);
}

void carmanger::onContactBegin(const Contact& contact) {
    constexpr float dentingImpulse = 20;
    // The doomed check keeps a second blow from spawning another dented panel before this one is
    // gone.
    if (contact.impulse() <= dentingImpulse || doomed()) return;
    const auto car = object().parent();
    const auto dented = spawn(ins, position(), object().angle(), car);
    const auto oldWeld = get<FixedJoint>(), newWeld = dented->get<FixedJoint>();
    newWeld->setConnectedBody(oldWeld->connectedBody());
    newWeld->setConnectedAnchor(oldWeld->connectedAnchor());  // The blow may have knocked the panel out of place.
    // Comes after the spawn, so that the new panel is already under the car when this runs.
    car->get<IGNORCOLEDER>()->ign();
    object().destroy();
}

void Vbons::onContactBegin(const Contact& contact) {
    constexpr float stickingImpulse = 3, grip = 200;
    if (contact.other.object().tag != "Player" || contact.impulse() <= stickingImpulse) return;
    // Each hard enough bump adds a joint of its own, so several can hold at once.
    const auto weld = object().add<FixedJoint>();
    weld->setConnectedBody(contact.other.body());
    weld->setBreakForce(grip);
}

}  // namespace kb
