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

void BONANIM::relax(bool relaxed) {
    ani = relaxed;
    for (const Ref<BONANIM>& muscle : bons) {
        if (muscle) muscle->ani = relaxed;
    }
}

}  // namespace kb
