#include "bodies/ragdoll/backbone.h"

#include "bodies/ragdoll/locomotion.h"
#include "bodies/ragdoll/ragdoll.h"

namespace kb {

void Backbone::onStart() {
    ragdoll_ = above<RagdollManag>();
}

void Backbone::onStep() {
    const KINETOR& legs = *ragdoll_->XXXX;
    if (ragdoll_->DMG <= 0 || !legs.grounded()) return;
    const float onItsBack = object().localScale().x < 0 ? 90 : -90;
    if (legs.upright()) {
        pullToward(0);
    } else if (legs.currentMode == KINETOR::Mode::Fall) {
        pullToward(onItsBack);
    }
}

}  // namespace kb
