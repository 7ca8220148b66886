/*
 * Turns the parts and torso of a living ragdoll toward their target angles at each step. Parts
 * copy a bone's angle, and the torso goes by the mode and footing of `XXXX`; with `DMG` at 0 both
 * go limp.
 */
#include "bodies/ragdoll/ragdoll_muscles.h"

#include "bodies/muscles/muscles.h"
#include "bodies/ragdoll/locomotion.h"
#include "bodies/ragdoll/ragdoll.h"
#include "platform/scene/type.h"

namespace kb {

void conectpoint::describe(Type<conectpoint>& type) {
    type.base<Muscle>().field("pont", &conectpoint::pont);
}

void conectpoint::onStart() {
    ragdoll_ = above<RagdollManag>();
    aiming_ = get<ROBMECH>();
}

void conectpoint::onStep() {
    if (aiming_ && aiming_->enabled()) return;
    if (ragdoll_->DMG > 0 && pont) pullToward(pont->angle());
}

void Backbone::onStart() {
    ragdoll_ = above<RagdollManag>();
}

void Backbone::onStep() {
    using enum KINETOR::Mode;
    const KINETOR& legs = *ragdoll_->XXXX;
    const KINETOR::Mode mode = legs.currentMode;
    if (ragdoll_->DMG <= 0 || !legs.working()) return;
    if (mode == Tatter || (legs.grounded() && (mode == Stand || mode == Walk))) {
        pullToward(0);
    } else if (legs.grounded() && (mode == Fall || mode == Sleep)) {
        // Which way it tips follows its facing. In the air neither branch applies to lying or
        // standing, so the torso swings freely.
        pullToward(object().localScale().x < 0 ? 90 : -90);
    }
}

}  // namespace kb
