/*
 * Steadies creatures frame by frame. LaserDetection2D holds the ground flag that BoolChangeTrigger
 * and targetups act on, ROBOTSTAND probes under its own feet, and STANDBOD and animeManer go by
 * lean alone.
 */
#include "bodies/muscles/stance.h"

#include "bodies/shared/easing.h"
#include "platform/animation/animator.h"
#include "platform/physics/joint.h"
#include "platform/scene/type.h"

namespace kb {

void LaserDetection2D::describe(Type<LaserDetection2D>& type) {
    type.base<GroundSensor>().field("isTouchingGround", &LaserDetection2D::isTouchingGround);
}

void BoolChangeTrigger::describe(Type<BoolChangeTrigger>& type) {
    type.field("isground", &BoolChangeTrigger::isground).field("bodies", &BoolChangeTrigger::bodies);
    type.field("fors", &BoolChangeTrigger::fors);
}

void BoolChangeTrigger::onFrame() {
    // Acts on changes alone: onStart copies the sensor's flag, so the bodies keep their own
    // damping until the first change.
    if (isground->isTouchingGround == grounded_) return;
    grounded_ = !grounded_;
    for (const Ref<Body>& body : bodies) {
        if (body) body->setAngularDamping(grounded_ ? fors : 0);
    }
}

void targetups::describe(Type<targetups>& type) {
    type.field("chick", &targetups::chick).field("upy", &targetups::upy).field("fr", &targetups::fr);
}

void targetups::onStart() {
    joint_ = get<TargetJoint>();
}

void targetups::onFrame() {
    joint_->setEnabled(chick->isTouchingGround);
    if (!chick->isTouchingGround) return;
    // The target is measured from the anchor's present place, so it climbs with the body: at
    // height 3 with upy 0.5 it is 3.5, and at 3.2 it is 3.7.
    joint_->setTarget(joint_->worldAnchor() + Vec2(0, upy));
    joint_->setFrequency(fr);
}

void targetups::onDisable() {
    // Otherwise the joint would go on pulling at its last target.
    if (joint_) joint_->setEnabled(false);
}

void ROBOTSTAND::describe(Type<ROBOTSTAND>& type) {
    type.field("targ", &ROBOTSTAND::targ).field("fot1", &ROBOTSTAND::fot1).field("foT2", &ROBOTSTAND::foT2);
    type.field("ry", &ROBOTSTAND::ry).field("layer", &ROBOTSTAND::layer).field("up", &ROBOTSTAND::up);
    type.field("f", &ROBOTSTAND::f).field("desredduraction", &ROBOTSTAND::desredduraction);
}

void ROBOTSTAND::onFrame() {
    if (!targ) return;
    if (!fot1 || !foT2) return targ->setEnabled(false);
    const Vec2 first = fot1->position(), second = foT2->position();
    const auto ground = probeGround(*this, underFeet_, std::array{first, second}, ry, layer);
    const bool grounded = ground[0] || ground[1];
    targ->setEnabled(grounded);
    if (grounded) {
        // Feet at (1, 0) and (3, 0) with up at 2 put the target at (2, 2).
        targ->setTarget((first + second) / 2.F + Vec2(0, up));
        targ->setFrequency(rampUp(elapsedtim, clock().delta, desredduraction, 0, f));
    } else {
        // Each landing thus ramps the frequency up from 0 again.
        elapsedtim = 0;
    }
}

void STANDBOD::describe(Type<STANDBOD>& type) {
    type.field("balanceSpeed", &STANDBOD::balanceSpeed).field("balanceAngle", &STANDBOD::balanceAngle);
}

void STANDBOD::onFrame() {
    const float tilt = lean() - initialRotation;
    log().info("{}", tilt);
    if (clock().delta == 0) return;  // In a pause the torques would pile up.
    // A tilt of 0.35 against the default 0.3 brings a torque of -2; one of 0.2 brings none.
    if (std::abs(tilt) > balanceAngle) get<Body>()->addTorque(tilt > 0 ? -balanceSpeed : balanceSpeed);
}

float STANDBOD::lean() const {
    // By way of the wrapped angle, since a whole turn negates a quaternion.
    return rotationOf(object().angle()).z;
}

void animeManer::onFrame() {
    // A lean of 60 degrees to either side, relative to the parent, gives 0.5.
    get<Animator>()->setFloat("rota", std::abs(object().localPose().rotation.z));
}

}  // namespace kb
