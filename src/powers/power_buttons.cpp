/*
 * Turns a button's on and off into calls on the powers of the selected character. A selected part
 * leads to its whole alien or dinosaur through the part's own reference, and the beams found under
 * that object are then switched together.
 */
#include "powers/power_buttons.h"

#include "bodies/alien/alien.h"
#include "bodies/alien/alien_part.h"
#include "bodies/dinosaur/dinosaur.h"
#include "bodies/dinosaur/dinosaur_limb.h"
#include "platform/scene/type.h"
#include "powers/beams.h"
#include "powers/throwers.h"
#include "weapons/blasts/blasts.h"

namespace kb {
namespace {

template <class Beam>
void switchAll(const Object& root, bool beaming) {
    // The call is virtual, so a litningpower on an inactive object ignores the switch.
    for (const Ref<Beam>& beam : root.allUnder<Beam>()) beam->on(beaming);
}

}  // namespace

void powermanger::describe(Type<powermanger>& type) {
    type.base<PopupButton>().method("on", &powermanger::on).method("of", &powermanger::of);
}

void powermanger::on() {
    if (!target()) return;
    switchDinosaur(true);
    switchAll<litningpower>(*target(), true);
    if (const auto part = selected<AlineParts>()) {
        // Starts from the whole alien rather than the selected part, so powers on its other parts
        // go off too.
        const Object& alien = part->_alin->object();
        switchAll<BeamPower>(alien, true);
        for (const auto& burst : alien.allUnder<explotionpower>()) burst->exp();
        for (const auto& thrower : alien.allUnder<BOLTOPER>()) thrower->shoot();
    }
    if (const auto burst = target()->under<explotionpower>()) burst->exp();
}

void powermanger::of() {
    switchDinosaur(false);
    if (const auto part = selected<AlineParts>()) {
        log().info("offf");
        switchAll<BeamPower>(part->_alin->object(), false);
    }
}

bool powermanger::suits(const Object& selection) const {
    // Aline is sought upward, so any part of an alien will do, while danoani must be on the
    // selection itself. Beams and bursts are sought below it.
    return selection.above<Aline>() || selection.get<danoani>() || selection.under<litningpower>() ||
           selection.under<explotionpower>();
}

void powermanger::switchDinosaur(bool beaming) const {
    // A dinosaur has only its superpowwr beams switched here, not every kind of BeamPower.
    if (const auto limb = selected<danoani>()) switchAll<superpowwr>(limb->_daino->object(), beaming);
}

}  // namespace kb
