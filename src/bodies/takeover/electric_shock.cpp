/*
 * Shocks a living alien on contact and sets it on fire if that leaves its health too low. The
 * electrode finds the alien through the part it touches, and the alien's own shock component ends
 * the flashing.
 */
#include "bodies/takeover/electric_shock.h"

#include "bodies/alien/alien.h"
#include "bodies/alien/alien_part.h"
#include "platform/animation/animator.h"
#include "platform/physics/contact.h"
#include "platform/scene/type.h"

namespace kb {

void lightelxtrsty::describe(Type<lightelxtrsty>& type) {
    type.field("parts", &lightelxtrsty::parts).field("_alins", &lightelxtrsty::_alins);
    type.method("elx", &lightelxtrsty::elx).method("elxof", &lightelxtrsty::elxof);
}

void lightelxtrsty::elx() {
    for (const Ref<Object>& part : parts) {
        if (part) part->setActive(!part->activeSelf());
    }
}

void lightelxtrsty::elxof() {
    _alins->ignetfire();
    for (const Ref<Object>& part : parts) {
        // Switched off outright, not flipped, since the flashing may have stopped with a part in
        // either state.
        if (part) part->setActive(false);
    }
}

void Electrode::describe(Type<Electrode>& type) {
    type.field("recharge", &Electrode::recharge).field("fatalHealth", &Electrode::fatalHealth);
    type.field("discharged", &Electrode::discharged);
}

void Electrode::onContactStay(const Contact& contact) {
    const Ref<AlineParts> part = contact.other.get<AlineParts>();
    if (!part || !part->_alin->live) return;
    Aline& alien = *part->_alin;
    const bool inShock = alien._animelxtrsty && alien._animelxtrsty->enabled();
    // A shock still under way is tested first, so that such a contact does not use up the
    // recharge.
    if (inShock || !clock().claim(lastShock_, recharge)) return;

    alien.elxtrsty();
    discharged.raise();
    if (alien.up_targ < fatalHealth) alien.get<lightelxtrsty>()->elxof();
}

}  // namespace kb
