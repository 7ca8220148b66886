#include "bodies/alien/alien_muscle.h"

#include "bodies/alien/alien.h"
#include "bodies/alien/alien_part.h"
#include "platform/physics/joint.h"
#include "platform/scene/type.h"

namespace kb {

void BONANIM::describe(Type<BONANIM>& type) {
    type.base<Muscle>().field("targit", &BONANIM::targit);
    type.field("ani", &BONANIM::ani).field("bons", &BONANIM::bons);
    type.method("on", &BONANIM::on).method("of", &BONANIM::of);
}

void BONANIM::onStart() {
    hinge_ = get<HingeJoint>();
    part_ = get<AlineParts>();
}

void BONANIM::onStep() {
    if (ani || !part_->_alin->live || !hinge_ || !hinge_->connectedBody()) return;
    pullToward(boneAngle(*targit));
}

// Most of what a step of a muscle takes lies in five other places, and a crowd's are out of the cache.
void BONANIM::fetchForHook(int stage) const {
    fetchForPull(stage, targit);
    if (stage == 0) {
        part_.prefetch();
        hinge_.prefetch();
        return;
    }
    if (const AlineParts* part = part_.get()) __builtin_prefetch(&part->_alin);
    if (const HingeJoint* hinge = hinge_.get()) hinge->fetchConnected();
}

void BONANIM::relax(bool relaxed) {
    ani = relaxed;
    for (const Ref<BONANIM>& muscle : bons) {
        if (muscle) muscle->ani = relaxed;
    }
}

}  // namespace kb
