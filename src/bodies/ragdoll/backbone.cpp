/*
 * Pulls a ragdoll's torso to upright or lying, chosen each step from the mode and footing of its
 * KINETOR.
 */
#include "bodies/ragdoll/backbone.h"

#include "bodies/ragdoll/locomotion.h"
#include "bodies/ragdoll/ragdoll.h"

namespace kb {

void Backbone::onStart() {
    ragdoll_ = above<RagdollManag>();
}

void Backbone::onStep() {
    using enum KINETOR::Mode;
    const KINETOR& legs = *ragdoll_->XXXX;
    const KINETOR::Mode mode = legs.currentMode;
    if (ragdoll_->DMG <= 0 || !legs.working()) return;
    // Tatter needs no ground; in the air the other modes leave the torso free.
    if (mode == Tatter || (legs.grounded() && (mode == Stand || mode == Walk))) {
        pullToward(0);
    } else if (legs.grounded() && (mode == Fall || mode == Sleep)) {
        pullToward(object().localScale().x < 0 ? 90 : -90);
    }
}

}  // namespace kb
