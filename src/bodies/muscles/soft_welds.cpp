/*
 * Stiffens a part's hinge by adding a fixed joint with the same connected body and anchor; the
 * hinge itself stays, so removing the weld leaves the part hanging from it.
 */
#include "bodies/muscles/soft_welds.h"

#include "bodies/muscles/muscles.h"
#include "platform/physics/joint.h"
#include "platform/scene/type.h"

namespace kb {

namespace {

/// None when the part has no hinge.
Ref<FixedJoint> weldOverHinge(Object& part, float frequency) {
    const auto hinge = part.get<HingeJoint>();
    if (!hinge) return {};
    auto weld = part.add<FixedJoint>();
    weld->setConnectedBody(hinge->connectedBody());
    weld->setAnchor(hinge->anchor());
    weld->setFrequency(frequency);
    return weld;
}

}  // namespace

void kajopart::describe(Type<kajopart>& type) {
    type.field("_kajo", &kajopart::_kajo).field("isfix", &kajopart::isfix);
    type.method("destroyfix", &kajopart::destroyfix);
}

void kajopart::onStart() {
    // _kajo is read just when isfix is on, and may stay empty otherwise.
    if (isfix) weld_ = weldOverHinge(object(), _kajo->fixfrequency);
}

void kajopart::destroyfix() {
    // Empty if isfix was off or the part had no hinge.
    if (weld_) weld_->remove();
}

void adforcc::describe(Type<adforcc>& type) {
    type.field("fr", &adforcc::fr);
}

void adforcc::onStart() {
    weldOverHinge(object(), fr);
}

}  // namespace kb
