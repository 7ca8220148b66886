/*
 * Small behaviours around joints: a tint under the pointer, an angle limit, markers at a rod's
 * ends, freeing an object, and a hinge made by two taps. They pass nothing to one another. The
 * tint depends on the shared `jont` flag, while the angle limit works on a body that is looked up
 * once at creation and then checked in every step.
 */
#include "controls/joints/joint_helpers.h"

#include "controls/selection/shared_state.h"
#include "platform/engine.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/renderer.h"
#include "platform/input/input.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"

namespace kb {

void CONICTMANGER::describe(Type<CONICTMANGER>& type) {
    type.field("c", &CONICTMANGER::c).field("b", &CONICTMANGER::b);
}

void CONICTMANGER::onPointerEnter() {
    if (engine().shared<SandboxState>().jont) get<SpriteRenderer>()->color = c;
}

void CONICTMANGER::onPointerExit() {
    // Does not ask for `jont`, so no tint stays behind if the flag changes while the pointer is
    // over the sprite.
    get<SpriteRenderer>()->color = b;
}

void fixlimits::describe(Type<fixlimits>& type) {
    type.field("minAngle", &fixlimits::minAngle).field("maxAngle", &fixlimits::maxAngle);
}

void fixlimits::onCreate() {
    // Read only here: a body connected to the joint later goes unnoticed.
    connected_ = get<FixedJoint>()->connectedBody();
    if (!connected_) log().warning("The fixed joint of {} has no connected body.", object().name);
}

void fixlimits::onStep() {
    if (!connected_) return;
    const float own = object().angle(), turn = wrapAngle(connected_->angle() - own);
    if (turn >= minAngle && turn <= maxAngle) return;
    // With this object at 10 degrees and the other at 50, the turn is 40; a limit of 30 puts the
    // other back at 40.
    connected_->object().setAngle(own + (turn < minAngle ? minAngle : maxAngle));
    // Otherwise the body would keep its spin and run past the limit again.
    connected_->setAngularVelocity(0);
}

void autolaiser::describe(Type<autolaiser>& type) {
    type.field("start", &autolaiser::start).field("end", &autolaiser::end).field("_joint", &autolaiser::_joint);
}

void autolaiser::onFrame() {
    if (!_joint) return;
    start->setPosition(_joint->worldAnchor());
    end->setPosition(_joint->connectedAnchor());
}

void colederempact::describe(Type<colederempact>& type) {
    type.method("clear", &colederempact::clear);
}

void colederempact::clear() {
    for (const auto& joint : object().all<Joint>()) joint->remove();
    // A kinematic body keeps its type.
    if (const auto body = get<Body>(); body && body->type() == BodyType::Static) body->setType(BodyType::Dynamic);
}

void chattest::describe(Type<chattest>& type) {
    type.field("hingeJoint", &chattest::hingeJoint).field("isCreatingJoint", &chattest::isCreatingJoint);
}

void chattest::onFrame() {
    if (!input().primary().down) return;
    const auto hit = physics().overlapPoint(camera().pointer());
    const auto body = hit ? hit->get<Body>() : nullptr;
    // Taps on empty space count too. As the first of a pair, such a tap clears the hinge, so the
    // second does nothing.
    isCreatingJoint = !isCreatingJoint;
    if (isCreatingJoint) {
        hingeJoint = body ? body->object().add<HingeJoint>() : nullptr;
    } else if (hingeJoint && body && body != hingeJoint->get<Body>()) {
        hingeJoint->setConnectedBody(body);
    }
}

}  // namespace kb
