/*
 * Gives alien hands normal gravity again once a per-frame check or a joint break finds them lost.
 */
#include "bodies/muscles/limp_hands.h"

#include "bodies/alien/alien.h"
#include "bodies/alien/alien_muscle.h"
#include "bodies/alien/alien_part.h"
#include "platform/physics/joint.h"
#include "platform/scene/type.h"

namespace kb {

void handbons::describe(Type<handbons>& type) {
    type.field("aline", &handbons::aline).field("hing", &handbons::hing).field("rb", &handbons::rb);
}

void handbons::onFrame() {
    // An empty hinge counts as a torn wrist; gravity is set again in each frame that this holds.
    if (!hing || !aline->live) rb->setGravityScale(1);
}

void HANDSCONTROLE::describe(Type<HANDSCONTROLE>& type) {
    type.field("aparts", &HANDSCONTROLE::aparts);
}

void HANDSCONTROLE::onStart() {
    part_ = get<AlineParts>();
}

void HANDSCONTROLE::onFrame() {
    if (!part_->_alin->live || (aparts && !aparts->enabled())) goLimp(0);
}

void HANDSCONTROLE::onJointBreak(Joint&) {
    goLimp(0.2F);
}

void HANDSCONTROLE::goLimp(float balanceLeft) {
    // Switching itself off ends the frame checks, so a later death does not replace a torn joint's
    // 0.2 with 0.
    setEnabled(false);
    get<Body>()->setGravityScale(1);
    get<BONANIM>()->setEnabled(false);
    part_->_alin->f = balanceLeft;
}

}  // namespace kb
